// Whether a typed answer matches the key of its question: CheckText for answers in words,
// CheckPair for the two answers of a two-answer question, CheckNumber for numeric answers.
// Letter case is ignored; a key lists alternatives; leading articles and punctuation are
// dropped; each of the answer's first words is tried on its own; one character too many or too
// few at the end of a word is accepted (never in a number: a digit more is another number); a
// number is right within one per cent of the answer, followed by nothing or by its unit.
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

// What the matching reads besides the answer: the key entry of the question being marked, the
// question's units text (trimmed; empty for a question without units) and the other words the
// key accepts for that unit after a number, separated by "|" (AnswerKeyTable::UnitWords).
struct MatchKey {
  const KeyEntry& Key;
  std::string Units;
  std::string UnitWords = "";
};

// In a key's alternative "_" stands for a blank: such an alternative is a phrase, matched
// against the whole answer or its first words ("program_counter" accepts "the program counter"
// and "program counter register", not "program"). The answer run together is tried as well
// ("D.M.A." for "DMA"). The answer is normalised in place (upper case, articles and punctuation
// dropped).
bool CheckText(std::string& answer, const MatchKey& key, WordSlots& words);

// A two-answer question. Its key holds two halves separated by ";", each listing its own
// alternatives ("eight|8;both|bidirectional"): right when one box answers one half and the other
// box the other half, in either order, so one answer typed twice or two forms of the same half
// are wrong. A box that matches both halves answers the one it matches as a whole answer
// ("interrupt handler" is the handler, not "interrupt"), and two boxes that each hold both
// answers are wrong. A key without ";" has each answer matched against all alternatives.
bool CheckPair(std::string& first, std::string& second, const MatchKey& key, WordSlots& words);

// binaryKeyFlag: set while the key is one whose digits must match exactly (the BCD key); the
// check then clears the flag and takes only a whole code of the key: one of its "|"-separated
// forms, blanks between groups as the form has them, leading zeros optional. A part of the code
// is wrong.
//
// A numeric key takes a number followed by nothing or by the question's unit: its units text,
// a usual spelling of it (UnitSpellings) or one of the key's unit words. A number followed by
// anything else (another prefix, another unit) is wrong.
bool CheckNumber(std::string& answer, const MatchKey& key, WordSlots& words, bool& binaryKeyFlag);

// The spellings of a units text that are accepted after a number besides the text itself
// ("ohm": "ohms", "Ω"; "%": "percent"), separated by "|"; for a question without units, the
// words that only count ("times"). The units text is looked up without regard to letter case.
std::string UnitSpellings(std::string_view units);

}  // namespace exam
