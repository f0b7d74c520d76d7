/*
 * Reads an answer-key entry (empty, a whole number or a text) as text or as a number: an empty
 * entry is "" as text and 0 as a number.
 */
#include "exam/key_entry.h"

#include "exam/text_values.h"

namespace exam {

std::string KeyText(const KeyEntry& entry) {
  if (const auto* n = std::get_if<std::int64_t>(&entry)) return std::to_string(*n);
  if (const auto* s = std::get_if<std::string>(&entry)) return *s;
  return {};
}

std::optional<double> KeyNumber(const KeyEntry& entry) {
  if (const auto* n = std::get_if<std::int64_t>(&entry)) return static_cast<double>(*n);
  if (const auto* s = std::get_if<std::string>(&entry)) return NumberOf(*s);
  return 0.0;
}

}  // namespace exam
