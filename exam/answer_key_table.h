// The answer key of one module build: one definition per bank number, written as text
//
//   # a comment line
//   12: "(c)"
//   13: fmt(32*A + 16*B + 8*C + 4*D + 2*E + 1, "###0")
//   13 units: "ns|nanoseconds"
//
// (the definitions are the expressions of key_expression.h) and installed by the build's
// program, as the string table is. A units line gives the words that a numeric answer may carry
// after its number when the question names its unit only in its text (or names more than its
// units text says).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exam/key_expression.h"

namespace exam {

class AnswerKeyTable {
 public:
  // Reads a key text. Lines that are not definitions are reported in errors ("line 7: ...");
  // a definition that does not parse is kept as one whose computation always fails.
  static AnswerKeyTable Parse(std::string_view text, std::vector<std::string>* errors = nullptr);

  bool Defines(int bankNumber) const { return defs_.count(bankNumber) != 0; }
  // The definition of a bank number: nullptr when there is none; an empty optional when its
  // text did not parse.
  const std::optional<KeyExpression>* Find(int bankNumber) const;
  // The bank numbers defined, ascending.
  std::vector<int> Numbers() const;
  // The unit words of a bank number's units line, separated by "|"; empty without one.
  std::string UnitWords(int bankNumber) const;

 private:
  std::map<int, std::optional<KeyExpression>> defs_;
  std::map<int, std::string> unitWords_;
};

// The key table of the running build; an empty table until one is installed.
const AnswerKeyTable& CurrentAnswerKeyTable();
void InstallAnswerKeyTable(const AnswerKeyTable* table);

}  // namespace exam
