// The answer record: the text by which the exam window hands the answer of one exam question to
// the marker. Fields are joined by "~": the question's tag first (its kind marker, then "#" and
// one field per variable value when it has values; empty for a question never drawn), then the
// answer fields of one of four forms, the bank number last.
//
//   typed       tag ~ answer ~ bank
//   two-answer  tag ~ first box ~ second box ~ bank
//   choice      tag ~ slot 6 ~ choices at positions 1..5 ~ slot 6 ~ chosen position ~ bank
//   check-all   tag ~ choices at positions 1..5 ~ slot 6 ~ slot 7 ~ picks at positions 1..5 ~ bank
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exam/bank.h"
#include "exam/key_expression.h"

namespace exam {

// The kind of a kind name as the grid keeps it ("FlagMCQ" ...); nullopt for any other text.
std::optional<QuestionKind> KindOfName(std::string_view name);

// The fifteen slots of one exam-grid row as text ("" for an empty slot).
using GridRowText = std::array<std::string, 15>;

// The record of one exam question from its tag and its grid row.
std::string BuildAnswerRecord(const std::string& tag, const GridRowText& row);

// --- Reading, in the marker's order ---

enum class RecordForm { Typed, TwoAnswer, Choice, CheckAll };

// A record split into its fields, with the bank number taken off the end.
struct ParsedRecord {
  std::string Text;                 // the whole record
  std::vector<std::string> Fields;  // without the bank number
  int BankNumber = 0;

  // Field n counted from the end of the whole record (the bank number is the 1st); "" when the
  // record has no such field.
  std::string FromEnd(std::size_t n) const;
};
ParsedRecord ParseRecord(std::string_view record);

// The kind from the record's kind marker; nullopt when it has none (never drawn).
std::optional<QuestionKind> RecordKind(const ParsedRecord& record);

// Which of the four forms the record of a question of this kind has.
RecordForm FormOf(const ParsedRecord& record, QuestionKind kind);

// The answer field (2nd from the end): the typed answer, the second box's answer or the chosen
// display position. Empty means not done.
std::string AnswerField(const ParsedRecord& record);
// The first box's answer of a two-answer record (3rd from the end), trimmed.
std::string FirstBoxAnswer(const ParsedRecord& record);

// The values of the variables: when the record's second character is "#", up to count values
// following the tag marker go into A to E in order (values after the fifth are not read);
// variables without a value keep what they held.
void GetVars(const ParsedRecord& record, QuestionKind kind, int count, KeyVariables& vars);

// The number of variable references in the question's six text lines: the "#" characters, less
// the kind marker of a numeric question.
int ReferenceCount(const std::array<std::string, 6>& textLines, QuestionKind kind);

// The bank choice number at display positions 1 to 5 (index 0 unused).
std::array<float, 6> GetOrder(const ParsedRecord& record, QuestionKind kind);

// The picks of a check-all record at display positions 1 to 5 (index 0 unused): the ChoiceId of
// a ticked row, "" for a clear one. nullopt when the question is not done (no box ticked).
std::optional<std::array<std::string, 6>> GetPicks(const ParsedRecord& record);

// The bank choice number (1 to 5) of a pick, a ChoiceId of the question with this bank number.
int PickedChoice(const std::string& pick, int bankNumber);

// "(a)" to "(e)" for exactly 1 to 5; the not-done text for any other value.
std::string NumToLetter(double value);
// The number at the start of the text, as above.
std::string NumToLetter(std::string_view value);

// "1" to "5" for "(a)" to "(e)" (trimmed, letter case included); "" otherwise.
std::string LetterToNum(std::string_view letter);

// Every group of three characters of the key occurs in the picked letters, ignoring case.
bool CheckAllPicked(std::string_view key, std::string_view pickedLetters);

// The text shown for a question not done: twenty characters and four blanks.
inline constexpr const char* kNotDone = "QUESTION NOT DONE!!!    ";

}  // namespace exam
