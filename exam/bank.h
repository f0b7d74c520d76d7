// The question bank in the build's string table: ids, entries and the kinds of question.
#pragma once

#include <optional>
#include <string>

namespace exam {

constexpr int kModuleNumberId = 1098;   // the module number, two digits
constexpr int kQuestionCountId = 1099;  // N, the number of questions in the bank
constexpr int kTickedBoxBitmap = 1095;
constexpr int kEmptyBoxBitmap = 1096;
constexpr int kCrossBitmap = 1097;
// The face of the exam window's figure button; the button has no picture of its own.
constexpr int kFigureButtonBitmap = 1094;

// Offsets within a question's block of 20 entries.
namespace entry {
constexpr int FirstLine = 0;    // lines 0 to 5
constexpr int FirstChoice = 6;  // choice c: 6 + 2 (c - 1) and the next
constexpr int Units = 16;
constexpr int Vars = 17;     // VarSpec
constexpr int Section = 18;  // SectionRef, "23-2"
constexpr int Figure = 19;   // bitmap id; the only entry that may be missing
}  // namespace entry

// The string id of entry offset of bank question bankNumber (1 to N).
constexpr int EntryId(int bankNumber, int offset) { return 20 * bankNumber + 1080 + offset; }

// The id of the first line of choice k (1 to 5) of a bank question: what the answer area stores.
constexpr int ChoiceId(int bankNumber, int k) { return 20 * bankNumber + 1084 + 2 * k; }

// A string-table entry; nullopt when the build has none with that id.
std::optional<std::string> BankString(int id);
// A string-table entry read without checks: "" when missing.
std::string BankText(int id);

// The kinds of question, by the first non-blank character of the first line.
enum class QuestionKind { Text, Text2, MMCQ, Vars, MCQ };

QuestionKind KindOfFirstLine(const std::string& firstLine);
// "FlagText", "FlagText2", "FlagMMCQ", "FlagVars", "FlagMCQ": the name the grid keeps.
const char* KindName(QuestionKind kind);
// "|", "$", "}", "#", "@": the marker that starts the question's tag.
const char* TagMarker(QuestionKind kind);
// The kind whose tag marker this character is; nullopt for any other character.
std::optional<QuestionKind> KindOfMarker(char marker);
bool IsTypedKind(QuestionKind kind);

}  // namespace exam
