// Whether a typed answer matches the key of its question: CheckText for answers in words,
// CheckNumber for numeric answers. Letter case is ignored; a key lists alternatives; leading
// articles and punctuation are dropped; each of the answer's first words is tried on its own;
// one character too many or too few at the end is accepted; units typed after the answer are
// cut off; a number is right within one per cent of the answer.
#pragma once

#include <string>
#include <string_view>

#include "exam/key_entry.h"

namespace exam {

// The marker's word slots, filled from the answer by CheckText.
struct WordSlots {
  static constexpr const char* kUnset = "Noneflag1";  // before an answer fills them
  static constexpr const char* kEmpty = "zzz";        // a slot the answer left empty
  std::string Word1 = kUnset, Word2 = kUnset, Word3 = kUnset;
};

// What the matching reads besides the answer: the key entry of the question being marked and
// the question's units text (trimmed; empty for a question without units).
struct MatchKey {
  const KeyEntry& Key;
  std::string Units;
};

// The answer is normalised in place (upper case, articles and punctuation dropped).
bool CheckText(std::string& answer, const MatchKey& key, WordSlots& words);

// binaryKeyFlag: set while the key is one whose digits must match exactly (the BCD key); the
// check then matches the answer as text and clears the flag.
bool CheckNumber(std::string& answer, const MatchKey& key, WordSlots& words, bool& binaryKeyFlag);

}  // namespace exam
