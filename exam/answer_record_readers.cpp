// The marker's readings of an answer record.
#include <algorithm>
#include <cmath>

#include "exam/answer_record.h"
#include "exam/text_values.h"

namespace exam {

// For the typed record "|~ans~7", Fields is {"|", "ans"}: n 1 gives "7", n 2 gives "ans", n 3
// gives "|", and n 4 or more gives "".
std::string ParsedRecord::FromEnd(std::size_t n) const {
  if (n == 1) return std::to_string(BankNumber);
  if (n < 2 || n - 1 > Fields.size()) return {};
  return Fields[Fields.size() - (n - 1)];
}

// The text after the last "~" is the bank number, rounded to a whole number and read as 0 at 32768
// or more either way; a record without "~" has no fields.
ParsedRecord ParseRecord(std::string_view record) {
  ParsedRecord out;
  out.Text = std::string(record);
  std::size_t start = 0;
  for (;;) {
    const auto at = record.find('~', start);
    if (at == std::string_view::npos) {
      const double bank = std::nearbyint(LeadingNumber(record.substr(start)));
      out.BankNumber = std::abs(bank) < 32768 ? static_cast<int>(bank) : 0;
      return out;
    }
    out.Fields.emplace_back(record.substr(start, at - start));
    start = at + 1;
  }
}

// A never-drawn question has an empty tag, so its record starts with "~", which is no kind marker.
std::optional<QuestionKind> RecordKind(const ParsedRecord& record) {
  if (record.Text.empty()) return std::nullopt;
  return KindOfMarker(record.Text[0]);
}

RecordForm FormOf(const ParsedRecord& record, QuestionKind kind) {
  switch (kind) {
    case QuestionKind::Text:
    case QuestionKind::Vars:
      // A typed answer stands where the choice form has the chosen position, empty here.
      return record.FromEnd(2).empty() ? RecordForm::Choice : RecordForm::Typed;
    case QuestionKind::Text2:
      return record.FromEnd(3).empty() ? RecordForm::Choice : RecordForm::TwoAnswer;
    case QuestionKind::MMCQ:
      // Slots 6 and 7 stand empty where the choice form has the choices at positions 1 and 2.
      return record.Fields.size() >= 13 && record.FromEnd(7).empty() && record.FromEnd(8).empty()
                 ? RecordForm::CheckAll
                 : RecordForm::Choice;
    case QuestionKind::MCQ:
      break;
  }
  return RecordForm::Choice;
}

std::string AnswerField(const ParsedRecord& record) { return record.FromEnd(2); }

std::string FirstBoxAnswer(const ParsedRecord& record) { return Trim(record.FromEnd(3)); }

// Values sit in fields 1 onward, before the form's trailing answer fields: "|#~2.5~3~ans~7" is
// typed with four fields, so end is 3 and A and B become 2.5 and 3.
void GetVars(const ParsedRecord& record, QuestionKind kind, int count, KeyVariables& vars) {
  if (record.Text.size() < 2 || record.Text[1] != '#') return;
  std::size_t trailing = 0;  // answer fields after the values, bank number not counted
  switch (FormOf(record, kind)) {
    case RecordForm::Typed:
      trailing = 1;
      break;
    case RecordForm::TwoAnswer:
      trailing = 2;
      break;
    case RecordForm::Choice:
      trailing = 8;
      break;
    case RecordForm::CheckAll:
      trailing = 12;
      break;
  }
  const std::size_t end = record.Fields.size() > trailing ? record.Fields.size() - trailing : 0;
  float* slots[] = {&vars.A, &vars.B, &vars.C, &vars.D, &vars.E};
  for (int i = 0; i < std::min(count, 5); ++i) {
    const std::size_t field = 1 + static_cast<std::size_t>(i);
    if (field >= end) break;
    *slots[i] = static_cast<float>(LeadingNumber(record.Fields[field]));
  }
}

int ReferenceCount(const std::array<std::string, 6>& textLines, QuestionKind kind) {
  int n = 0;
  for (const auto& line : textLines) {
    const std::string t = Trim(line);
    n += static_cast<int>(std::count(t.begin(), t.end(), '#'));
  }
  // The "#" marker that starts a numeric question's first line is counted above but is no
  // reference.
  return kind == QuestionKind::Vars ? n - 1 : n;
}

std::array<float, 6> GetOrder(const ParsedRecord& record, QuestionKind kind) {
  std::array<float, 6> order{};
  // Both forms keep the choices in the record's slots 1 to 5: in the nine-field choice form
  // FromEnd(8) down to FromEnd(4), in the thirteen-field check-all form FromEnd(13) down to
  // FromEnd(9).
  const std::size_t first = FormOf(record, kind) == RecordForm::CheckAll ? 13 : 8;
  for (std::size_t i = 1; i <= 5; ++i) {
    order[i] = static_cast<float>(LeadingNumber(record.FromEnd(first + 1 - i)));
  }
  return order;
}

std::optional<std::array<std::string, 6>> GetPicks(const ParsedRecord& record) {
  if (FormOf(record, QuestionKind::MMCQ) != RecordForm::CheckAll) return std::nullopt;
  std::array<std::string, 6> picks;
  bool any = false;
  for (std::size_t i = 1; i <= 5; ++i) {
    // i from 1 to 5 reads FromEnd(6) down to FromEnd(2), the picks in slots 8 to 12; a field whose
    // leading number is 0 is a clear box.
    const std::string field = record.FromEnd(7 - i);
    if (LeadingNumber(field) != 0) {
      picks[i] = field;
      any = true;
    }
  }
  if (!any) return std::nullopt;
  return picks;
}

int PickedChoice(const std::string& pick, int bankNumber) {
  // A ChoiceId is 20 bank + 1084 + 2k, so what is left after subtracting the bank is k / 10, and
  // the 0.05 stops rounding error from flooring one low: bank 3, pick 1148 gives 3.2, less 3, plus
  // 0.05, times 10 is 2.5, floored to 2.
  const double c = std::floor(10 * ((LeadingNumber(pick) - 1084) / 20 - bankNumber + 0.05));
  return std::abs(c) < 1e9 ? static_cast<int>(c) : 0;
}

std::string NumToLetter(double value) {
  static const char* const kLetters[] = {"(a)", "(b)", "(c)", "(d)", "(e)"};
  for (int n = 1; n <= 5; ++n) {
    if (value == n) return kLetters[n - 1];
  }
  return kNotDone;
}

std::string NumToLetter(std::string_view value) { return NumToLetter(LeadingNumber(value)); }

std::string LetterToNum(std::string_view letter) {
  const std::string t = Trim(letter);
  static const char* const kLetters[] = {"(a)", "(b)", "(c)", "(d)", "(e)"};
  for (int n = 1; n <= 5; ++n) {
    if (t == kLetters[n - 1]) return std::to_string(n);
  }
  return {};
}

bool CheckAllPicked(std::string_view key, std::string_view pickedLetters) {
  // The group count is size / 3 rounded half to even: a 7-character key checks 2 groups and
  // ignores its last character, an 8-character one checks 3, the third only two long; an empty key
  // gives true.
  const auto groups = static_cast<std::size_t>(RoundHalfEven(static_cast<double>(key.size()) / 3));
  for (std::size_t i = 0; i < groups; ++i) {
    const std::string_view group = key.substr(3 * i, 3);
    if (FindText(pickedLetters, group) == 0) return false;
  }
  return true;
}

}  // namespace exam
