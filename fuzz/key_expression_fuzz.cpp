// An answer key as a build's key text gives it (a definition per bank number), and every
// definition evaluated for arbitrary values of the variables, NaN and infinities included.
//
// Input fields (NUL between them): the key text; the variables A to E as five floats of four
// bytes each, little-endian (missing bytes are 0).
#include <algorithm>
#include <cstring>

#include "exam/answer_key_table.h"
#include "exam/key_entry.h"
#include "exam/key_expression.h"
#include "fuzz/fuzz_input.h"

namespace {

using fuzz::Expect;

exam::KeyVariables Variables(const std::string& bytes) {
  float values[5] = {};
  std::memcpy(values, bytes.data(), std::min(bytes.size(), sizeof values));
  return {values[0], values[1], values[2], values[3], values[4]};
}

// An evaluation depends on nothing but the definition and the variables, and whatever it gives
// can be written and read as a key entry.
void CheckEvaluation(const exam::KeyExpression& definition, const exam::KeyVariables& vars) {
  const auto entry = definition.Evaluate(vars);
  Expect(entry == definition.Evaluate(vars), "the same variables give the same entry");
  if (!entry) return;
  Expect(!std::holds_alternative<std::monostate>(*entry), "a computed entry is produced");
  if (const auto* whole = std::get_if<std::int64_t>(&*entry))
    Expect(exam::KeyText(*entry) == std::to_string(*whole), "a whole number is its digits");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto in = fuzz::Fields(data, size, 2);
  const exam::KeyVariables vars = Variables(in[1]);

  std::vector<std::string> errors;
  const exam::AnswerKeyTable table = exam::AnswerKeyTable::Parse(in[0], &errors);
  const std::vector<int> numbers = table.Numbers();
  Expect(std::is_sorted(numbers.begin(), numbers.end()), "the bank numbers come ascending");
  for (const int n : numbers) {
    const auto* definition = table.Find(n);
    Expect(definition != nullptr && table.Defines(n), "a listed number has its definition");
    if (*definition) CheckEvaluation(**definition, vars);
  }

  // The whole text as one definition, as a line's text after its number is.
  std::string error;
  if (const auto definition = exam::KeyExpression::Parse(in[0], &error)) {
    CheckEvaluation(*definition, vars);
  } else {
    Expect(!error.empty(), "a text that is not a definition says why");
  }
  return 0;
}
