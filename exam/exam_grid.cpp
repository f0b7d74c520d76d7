/*
 * Reads a grid slot as a number or as text, whatever it holds, so callers need not test its kind.
 */
#include "exam/exam_grid.h"

#include "exam/basic_text.h"

namespace exam {

double GridValue::Number() const {
  if (const auto* n = std::get_if<std::int64_t>(&value_)) return static_cast<double>(*n);
  // A text with no leading number reads as 0.
  if (const auto* s = std::get_if<std::string>(&value_)) return LeadingNumber(*s);
  return 0;
}

std::string GridValue::Text() const {
  if (const auto* n = std::get_if<std::int64_t>(&value_)) return Digits(*n);
  if (const auto* s = std::get_if<std::string>(&value_)) return *s;
  return "";
}

}  // namespace exam
