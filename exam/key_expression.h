// The small expression language of a build's answer key. A definition is a fixed text or
// number, or a value computed from the question's variables A to E. No code is run: a
// definition is parsed into a tree and evaluated here, and only these operations exist:
//
//   literals   12  0.5  1E-3  "text" ("" inside a text is one quote)
//   variables  A B C D E
//   operators  ^ (power), unary -, * /, \ (whole-number division), mod, + -, & (join as text),
//              and, or (bitwise on whole numbers); binding from tightest to loosest in this order
//   functions  int(x)      the whole-number part, rounded down
//              log(x)      the natural logarithm (x > 0)
//              sqrt(x)     the square root (x >= 0)
//              whole(x)    conversion to a whole number, a half to the even neighbour
//              hex(x)      the upper-case hexadecimal digits of whole(x), no leading zeros
//              chr(x)      the character whose code is whole(x) (0 to 255)
//              fmt(x, m)   x written with the format mask m ("###0", "###0.0", "0.000", ...)
//              bcd()       the BCD key of the three-digit number with the digits A, B and C:
//                          the three groups of four bits blank-separated, "|", the twelve bits
//                          without leading zeros, "|", the twelve bits, "|", A's group without
//                          leading zeros, a blank, B's group, a blank, C's group
//
// \, mod, and, or and hex first convert their operands with whole(); a whole number must fit
// in 32 bits. Words are matched without regard to letter case.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "exam/key_entry.h"

namespace exam {

// The values of a question's variables as the marker read them back from the answer record.
struct KeyVariables {
  float A = 0, B = 0, C = 0, D = 0, E = 0;
};

class KeyExpression {
 public:
  // nullopt with a description in error when the text is not a definition.
  static std::optional<KeyExpression> Parse(std::string_view text, std::string* error = nullptr);

  // The entry for these variables: a text, or a whole number when the value is one (other
  // numbers become their decimal text). nullopt when the computation fails: a conversion that is
  // not possible, a value out of range, a division by zero, the logarithm of a number that is
  // not positive.
  std::optional<KeyEntry> Evaluate(const KeyVariables& vars) const;

  // True when the definition builds the BCD key (the matcher then compares digits exactly).
  bool UsesBcd() const { return usesBcd_; }

  struct Node;

 private:
  std::shared_ptr<const Node> root_;
  bool usesBcd_ = false;
};

}  // namespace exam
