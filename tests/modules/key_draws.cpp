/*
 * Turns a VarSpec into the distinct texts each variable is drawn as, combines them into draws, and
 * reads a draw back as the marker would. VariableValues feeds Draws, and each single draw goes to
 * ReadBack.
 */
#include "tests/modules/key_draws.h"

#include <cmath>
#include <random>
#include <set>

#include "exam/number_format.h"
#include "exam/text_values.h"
#include "exam/variables.h"

namespace modules::keytest {

// The draw's own formula over random values R spread across [0, 1), so that a range whose ends
// are not whole steps shows the values the exam really draws.
std::vector<std::vector<std::string>> VariableValues(const std::string& varSpec) {
  std::vector<double> fields;
  // Fields run from comma to comma; ",100,990,10,0" gives 100, 990, 10 and 0.
  std::size_t start = 1;  // after the leading comma
  while (start <= varSpec.size()) {
    auto comma = varSpec.find(',', start);
    if (comma == std::string::npos) comma = varSpec.size();
    fields.push_back(exam::LeadingNumber(varSpec.substr(start, comma - start)));
    start = comma + 1;
  }
  std::vector<std::vector<std::string>> out;
  // Each variable takes four fields: minimum, maximum, step and decimals. A last group of fewer
  // than four is ignored.
  for (std::size_t v = 0; v + 3 < fields.size(); v += 4) {
    const double min = fields[v], max = fields[v + 1], step = fields[v + 2];
    const int decimals = static_cast<int>(fields[v + 3]);
    std::set<std::string> seen;
    std::vector<std::string> values;
    constexpr int kSamples = 1 << 12;
    for (int i = 0; i <= kSamples; ++i) {
      // There are 4097 samples: i / 4096, then 1 - 2^-24, the largest float below 1, so the top of
      // the range is reached.
      const double r = i < kSamples ? double(i) / kSamples : 1 - std::ldexp(1.0, -24);
      const auto text = exam::FormatDecimals(exam::VariableValue(min, max, step, r), decimals);
      if (seen.insert(text).second) values.push_back(text);
    }
    out.push_back(values);
  }
  return out;
}

std::vector<std::vector<std::string>> Draws(const std::vector<std::vector<std::string>>& vars) {
  std::size_t combinations = 1;
  for (const auto& v : vars) combinations *= v.size();
  std::vector<std::vector<std::string>> out;
  // Few combinations are counted out in mixed radix, with the first variable changing fastest: for
  // sizes 3 and 2, c = 4 picks value 1 of each. A variable with no values gives no draws.
  if (combinations <= 5000) {
    for (std::size_t c = 0; c < combinations; ++c) {
      std::vector<std::string> draw;
      std::size_t rest = c;
      for (const auto& v : vars) {
        draw.push_back(v[rest % v.size()]);
        rest /= v.size();
      }
      out.push_back(draw);
    }
    return out;
  }
  // A fixed seed, so the sample is the same on every run.
  std::mt19937 random(23);
  for (int i = 0; i < 5000; ++i) {
    std::vector<std::string> draw;
    for (const auto& v : vars) draw.push_back(v[random() % v.size()]);
    out.push_back(draw);
  }
  return out;
}

exam::KeyVariables ReadBack(const std::vector<std::string>& draw) {
  exam::KeyVariables v;
  float* slots[] = {&v.A, &v.B, &v.C, &v.D, &v.E};
  // Only the first five values fill A to E, each parsed from its rounded text and narrowed to
  // float.
  for (std::size_t i = 0; i < draw.size() && i < 5; ++i) {
    *slots[i] = static_cast<float>(exam::LeadingNumber(draw[i]));
  }
  return v;
}

}  // namespace modules::keytest
