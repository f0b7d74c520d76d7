/*
 * Splits a comma-separated variable spec into per-variable text fields, and maps a fraction r onto
 * a step grid from min to max.
 */
#include "exam/variables.h"

#include <algorithm>
#include <cmath>

#include "exam/basic_text.h"

namespace exam {

int VariableCount(const std::string& spec) {
  const auto commas = std::count(spec.begin(), spec.end(), ',');
  // 11 commas give 12 / 4 = 3 variables; 9 commas give 2.5, rounded to 2.
  return static_cast<int>(RoundHalfEven((static_cast<double>(commas) + 1) / 4));
}

void ReadVarSpec(std::string spec, const VarTables& tables) {
  std::array<std::string, 10>* fields[] = {&tables.Dec, &tables.Step, &tables.Max, &tables.Min};
  for (int j = VariableCount(spec); j >= 1; --j) {
    for (auto* field : fields) {
      const auto comma = spec.rfind(',');
      if (comma == std::string::npos) continue;
      if (j <= 9) (*field)[j] = spec.substr(comma + 1);
      spec.erase(comma);
    }
  }
}

double VariableValue(double min, double max, double step, double r) {
  if (step == 0) return 0;
  // With min 2, max 10, step 2 and r 0.5: floor(1 + 0.5 × 5) = 3, giving 6.
  return step * std::floor(min / step + r * ((max / step - min / step) + 1));
}

}  // namespace exam
