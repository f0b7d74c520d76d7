/*
 * Parses a key text line by line into two maps keyed by bank number, one of definitions and one of
 * unit words, and keeps a process-wide pointer to the installed table. The pointer is stored as
 * given, so the table must outlive every later lookup.
 */
#include "exam/answer_key_table.h"

#include "exam/text_values.h"
#include "platform/ascii.h"

namespace exam {

AnswerKeyTable AnswerKeyTable::Parse(std::string_view text, std::vector<std::string>* errors) {
  AnswerKeyTable table;
  auto report = [&](int line, const std::string& what) {
    if (errors) errors->push_back("line " + std::to_string(line) + ": " + what);
  };
  int lineNo = 0;
  std::size_t start = 0;
  // The <= lets a text ending in a newline give one last empty line, which is skipped.
  while (start <= text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    std::size_t i = 0;
    while (i < trimmed.size() && platform::ascii::IsDigit(trimmed[i])) ++i;
    const std::size_t digits = i;
    // For "13 units: ..." the digits end at 2 and the skip moves i to 8, the ':'.
    const bool unitsLine = trimmed.compare(i, 7, " units:") == 0;
    if (unitsLine) i += 6;
    // At most six digits keep the number within int, and the colon must follow the digits or the
    // units word directly.
    if (digits == 0 || digits > 6 || i >= trimmed.size() || trimmed[i] != ':') {
      report(lineNo, "expected a bank number and \":\"");
      continue;
    }
    const int number = *DigitsValue(trimmed.substr(0, digits));
    if (unitsLine) {
      const auto words = KeyExpression::Parse(trimmed.substr(i + 1));
      // Evaluated with no inputs, so a units line must be a constant text.
      const auto value = words ? words->Evaluate({}) : std::nullopt;
      if (!value || !std::holds_alternative<std::string>(*value)) {
        report(lineNo, "expected the unit words as a text");
      } else if (!table.unitWords_.emplace(number, std::get<std::string>(*value)).second) {
        report(lineNo, "bank number " + std::to_string(number) + " has two units lines");
      }
      continue;
    }
    // On a repeated number the first definition stays; emplace likewise keeps the first units
    // line.
    if (table.defs_.count(number)) {
      report(lineNo, "bank number " + std::to_string(number) + " is defined twice");
      continue;
    }
    std::string error;
    auto expr = KeyExpression::Parse(trimmed.substr(i + 1), &error);
    if (!expr) report(lineNo, error);
    // A failed parse is stored as an empty optional, so Defines still holds for that number.
    table.defs_.emplace(number, std::move(expr));
  }
  return table;
}

const std::optional<KeyExpression>* AnswerKeyTable::Find(int bankNumber) const {
  const auto it = defs_.find(bankNumber);
  return it == defs_.end() ? nullptr : &it->second;
}

std::vector<int> AnswerKeyTable::Numbers() const {
  std::vector<int> out;
  for (const auto& [n, def] : defs_) out.push_back(n);
  return out;
}

std::string AnswerKeyTable::UnitWords(int bankNumber) const {
  const auto it = unitWords_.find(bankNumber);
  return it == unitWords_.end() ? std::string() : it->second;
}

namespace {
const AnswerKeyTable*& Installed() {
  static const AnswerKeyTable* table = nullptr;
  return table;
}
}  // namespace

const AnswerKeyTable& CurrentAnswerKeyTable() {
  static const AnswerKeyTable empty;
  // Without an install, or after installing nullptr, lookups see an empty table.
  return Installed() ? *Installed() : empty;
}

void InstallAnswerKeyTable(const AnswerKeyTable* table) { Installed() = table; }

}  // namespace exam
