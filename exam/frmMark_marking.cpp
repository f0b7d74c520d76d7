// MarkIt: marks one exam question or all of them by the module's answer key.
#include <cmath>

#include "exam/answer_key_table.h"
#include "exam/bank.h"
#include "exam/basic_text.h"
#include "exam/forms.h"
#include "exam/frmMark.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "exam/text_values.h"

namespace exam {
namespace {

// Forty blanks appended to each shown answer; the report trims them off again.
const std::string kForty(40, ' ');

}  // namespace

// PassQ 0 marks questions 1 to QSTOASK, and any other value marks only that question. Right,
// Results and AnswerKey are reset on every call, so a single-question run leaves every other
// question without a bank number, and the report skips it.
void frmMark::MarkIt(int& PassQ) {
  const int questions = forms::frmWelcome().QSTOASK;
  const int first = PassQ != 0 ? PassQ : 1;
  const int last = PassQ != 0 ? PassQ : questions;

  Right = 0;
  Cls();
  Results.assign(static_cast<std::size_t>(questions) + 1, Result{});
  // A missing count reads as 0 and a negative one is taken as 0, leaving a key of one unused
  // entry.
  BankSize = static_cast<int>(LeadingNumber(Trim(BankText(kQuestionCountId))));
  AnswerKey.assign(static_cast<std::size_t>(std::max(BankSize, 0)) + 1, KeyEntry{});

  for (int q = first; q <= last; ++q) {
    // Numbers outside 1 to QSTOASK are skipped, as is any from 31 up, since OptionOrder holds rows
    // 0 to 30.
    if (q < 1 || q > questions || q >= static_cast<int>(OptionOrder.size())) continue;
    MarkQuestion(q);
  }

  // The percent is of all QSTOASK questions, even when only one was marked: 2 right of 3 gives
  // 66.67, rounded to 67.
  PercentText = questions > 0 ? Digits(RoundHalfEven(Right * 100.0 / questions)) : "0";
  ShowReport();
}

// The working state is reset first, since q_, notDone_, PickedLetters and Words would otherwise
// carry over from the previous question.
void frmMark::MarkQuestion(int q) {
  Result& cell = Results[static_cast<std::size_t>(q)];
  q_ = q;
  notDone_ = false;
  PickedLetters.clear();
  Words = WordSlots{};

  // The record comes from the exam window, which must exist or the forms accessor throws.
  cell.Record = forms::frmZubtest9().GetIt(q);
  const ParsedRecord record = ParseRecord(cell.Record);
  bank_ = record.BankNumber;
  cell.BankNumber = bank_;

  auto markNotDone = [&] {
    notDone_ = true;
    cell.Shown = kNotDone;
    cell.Mark = 0;
  };

  // Kind: from the tag's marker, else the question was never drawn and the bank decides.
  QuestionKind kind;
  if (const auto marked = RecordKind(record)) {
    kind = *marked;
  } else {
    markNotDone();
    kind = KindOfFirstLine(BankText(EntryId(bank_, entry::FirstLine)));
  }
  cell.Kind = KindName(kind);

  std::string answer;
  // Check-all questions carry picks, not an answer field. A question already not done keeps the
  // not-done text.
  if (kind != QuestionKind::MMCQ && !notDone_) {
    const std::string field = AnswerField(record);
    if (field.empty()) {
      markNotDone();
    } else {
      answer = Trim(field);
      cell.Shown = answer + kForty;
    }
  }

  // The key is computed from the variables, so they are read first.
  Vars = KeyVariables{};
  // Variables are read only when the record text's second character is '#'. The question's six
  // bank lines give GetVars its reference count.
  if (record.Text.size() > 1 && record.Text[1] == '#') {
    std::array<std::string, 6> lines;
    for (int l = 0; l < 6; ++l) lines[l] = BankText(EntryId(bank_, entry::FirstLine + l));
    GetVars(record, kind, ReferenceCount(lines, kind), Vars);
  }
  SetKey(bank_);

  bool right = false;
  switch (kind) {
    case QuestionKind::MCQ: {
      // The display order is stored even for an unanswered question, because the report letters
      // the correct answer by it.
      const auto order = GetOrder(record, kind);
      std::copy(order.begin(), order.end(), OptionOrder[q].begin());
      if (notDone_) return;
      // The truncated leading number is the display position chosen. The bank choice shown there,
      // as a letter, must equal the key. With answer 3 and OptionOrder[q][3] = 2, NumToLetter(2)
      // is compared with the key.
      const double p = std::trunc(LeadingNumber(answer));
      right = p >= 1 && p <= 5 &&
              NumToLetter(OptionOrder[q][static_cast<std::size_t>(p)]) == Trim(KeyOf(bank_));
      break;
    }
    case QuestionKind::Vars:
      // An unanswered question stays wrong without calling CheckNumber. It does not return early,
      // so its mark is set to 0 again below.
      right = !notDone_ && CheckNumber(answer);
      break;
    case QuestionKind::Text:
      // markNotDone has already set Mark to 0, so returning only skips the count.
      if (notDone_) return;
      right = CheckText(answer);
      break;
    case QuestionKind::Text2: {
      if (notDone_) return;
      std::string firstBox = FirstBoxAnswer(record);
      std::string shown = answer + "|" + firstBox;
      // Two answers totalling 21 or more characters are cut: 15 + 6 gives 22 with the bar, cut to
      // 20.
      if (answer.size() + firstBox.size() >= 21) shown = shown.substr(0, 20);
      cell.Shown = shown + kForty;
      right = exam::CheckPair(firstBox, answer, Match(), Words);
      break;
    }
    case QuestionKind::MMCQ: {
      if (!notDone_) {
        // A record with no picks counts as not done, after which only the display order is stored.
        if (const auto picks = GetPicks(record)) {
          Picks[q] = *picks;
        } else {
          markNotDone();
        }
      }
      const auto order = GetOrder(record, kind);
      std::copy(order.begin(), order.end(), OptionOrder[q].begin());
      if (notDone_) return;
      // PickCount numbers positions 1 to 5 as CheckPick walks them. The loop visits every position
      // without stopping at a wrong one, so every pick is lettered and added to Shown.
      PickCount = 0;
      bool all = true;
      for (std::size_t i = 1; i <= 5; ++i) {
        if (!CheckPick(Picks[q][i])) all = false;
      }
      right = all && CheckAllPicked();
      break;
    }
  }
  if (right) {
    ++Right;
    cell.Mark = 1;
  } else {
    cell.Mark = 0;
  }
}

void frmMark::SetKey(int bankNumber) {
  // The flag is cleared first, so a previous question's BCD key cannot affect this one.
  BinaryKeyFlag = false;
  // An out-of-range bank number or one without a definition leaves its entry untouched.
  if (bankNumber < 0 || bankNumber >= static_cast<int>(AnswerKey.size())) return;
  const auto* definition = CurrentAnswerKeyTable().Find(bankNumber);
  if (!definition) return;
  KeyEntry& entry = AnswerKey[static_cast<std::size_t>(bankNumber)];
  // An empty definition or a failed evaluation stores 0 as the key.
  const auto value = *definition ? (*definition)->Evaluate(Vars) : std::nullopt;
  if (!value) {
    entry = std::int64_t{0};
    return;
  }
  entry = *value;
  // The BCD key's digits must match exactly.
  if ((*definition)->UsesBcd()) BinaryKeyFlag = true;
}

const KeyEntry& frmMark::EntryOf(int bankNumber) const {
  // Bank numbers outside AnswerKey read this shared default entry.
  static const KeyEntry kNone;
  if (bankNumber < 0 || bankNumber >= static_cast<int>(AnswerKey.size())) return kNone;
  return AnswerKey[static_cast<std::size_t>(bankNumber)];
}

std::string frmMark::KeyOf(int bankNumber) const { return KeyText(EntryOf(bankNumber)); }

std::string frmMark::UnitsOf(int bankNumber) const {
  return Trim(BankText(EntryId(bankNumber, entry::Units)));
}

MatchKey frmMark::Match() const {
  return MatchKey{EntryOf(bank_), UnitsOf(bank_), CurrentAnswerKeyTable().UnitWords(bank_)};
}

bool frmMark::CheckText(std::string& answer) { return exam::CheckText(answer, Match(), Words); }

bool frmMark::CheckNumber(std::string& answer) {
  return exam::CheckNumber(answer, Match(), Words, BinaryKeyFlag);
}

bool frmMark::CheckPick(std::string& pick) {
  ++PickCount;
  // A blank pick passes but still advances PickCount, so later picks keep their display position.
  // If position 1 is blank and 2 is picked, Shown gets NumToLetter(2).
  if (Trim(pick).empty()) return true;
  const std::string letter = NumToLetter(static_cast<double>(PickedChoice(pick, bank_)));
  PickedLetters += letter;
  Result& cell = Results[static_cast<std::size_t>(q_)];
  if (!notDone_) cell.Shown += NumToLetter(static_cast<double>(PickCount));
  // The pick is right when its letter occurs in the key text, which FindText reports as a position
  // above 0.
  return FindText(KeyOf(bank_), letter) > 0;
}

bool frmMark::CheckAllPicked() { return exam::CheckAllPicked(KeyOf(bank_), PickedLetters); }

}  // namespace exam
