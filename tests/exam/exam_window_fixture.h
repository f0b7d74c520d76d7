// An exam window on the test backend with a small bank of module 23: the set-up dialog's OK
// starts the exam, then the grid rows are set to chosen bank questions in a chosen choice order,
// so a test knows what each row shows.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "exam/answer_key_table.h"
#include "exam/bank.h"
#include "exam/forms.h"
#include "exam/frmMark.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "platform/test/test_platform.h"
#include "platform/ui/input.h"

namespace exam::testing {

// Bank questions of the test bank, by kind.
constexpr int kChoiceWithFigure = 1;  // FlagMCQ, section 23-2, figure 1004
constexpr int kTyped = 2;             // FlagText, units "V", section 23-16
constexpr int kTwoAnswers = 3;        // FlagText2
constexpr int kNumeric = 4;           // FlagVars, one variable
constexpr int kCheckAll = 5;          // FlagMMCQ
constexpr int kChoice12 = 12;         // FlagMCQ, the last of the bank
constexpr int kBankSize = 12;

inline ui::Picture TestBitmap(std::uint8_t mark) { return {{mark, mark, mark}, 14, 14}; }

class TestBank : public platform::Resources {
 public:
  TestBank() {
    strings_[kModuleNumberId] = "23";
    strings_[kQuestionCountId] = "12";
    for (int q = 1; q <= kBankSize; ++q) {
      for (int offset = 0; offset <= entry::Section; ++offset) strings_[EntryId(q, offset)] = " ";
      strings_[EntryId(q, 0)] = "   Question " + std::to_string(q) + " asks";
      for (int k = 1; k <= 5; ++k)
        strings_[ChoiceId(q, k)] = "  choice " + std::to_string(k) + " of " + std::to_string(q);
      strings_[EntryId(q, entry::Section)] = "23-" + std::to_string(q + 4);
    }
    strings_[EntryId(kChoiceWithFigure, entry::Section)] = " 23-2 ";
    strings_[EntryId(kChoiceWithFigure, entry::Figure)] = "1004";
    strings_[EntryId(kTyped, 0)] = "   |Name the unit";
    strings_[EntryId(kTyped, entry::Units)] = " V ";
    strings_[EntryId(kTyped, entry::Section)] = "23-16";
    strings_[EntryId(kTwoAnswers, 0)] = "   $Two answers";
    strings_[EntryId(kNumeric, 0)] = "   #R is #1 ohms";
    strings_[EntryId(kNumeric, entry::Vars)] = ",10,99,1,0";
    strings_[EntryId(kCheckAll, 0)] = "   }Check all that apply";
    bitmaps_[1004] = TestBitmap(4);
    bitmaps_[kTickedBoxBitmap] = TestBitmap(95);
    bitmaps_[kEmptyBoxBitmap] = TestBitmap(96);
  }
  std::optional<std::string> String(int id) override {
    auto it = strings_.find(id);
    return it == strings_.end() ? std::nullopt : std::optional(it->second);
  }
  std::optional<ui::Picture> Bitmap(int id) override {
    auto it = bitmaps_.find(id);
    return it == bitmaps_.end() ? std::nullopt : std::optional(it->second);
  }

 private:
  std::map<int, std::string> strings_;
  std::map<int, ui::Picture> bitmaps_;
};

// The key: "(a)" for every choice question, so bank choice 1 is the right one.
inline const char* kTestKey =
    "1: \"(a)\"\n2: \"volt\"\n3: \"one\"\n4: A\n5: \"(a)(b)\"\n6: \"(a)\"\n7: \"(a)\"\n"
    "8: \"(a)\"\n9: \"(a)\"\n10: \"(a)\"\n11: \"(a)\"\n12: \"(a)\"\n";

class ExamWindowTest : public ::testing::Test {
 protected:
  ExamWindowTest() {
    platform::InstallResources(&bank);
    InstallAnswerKeyTable(&key);
  }
  ~ExamWindowTest() override {
    InstallAnswerKeyTable(nullptr);
    platform::InstallResources(nullptr);
  }

  // Starts an exam of these bank questions (rows 1, 2, ...), each with its choices in bank
  // order, and draws row 1.
  void StartExam(const std::vector<int>& bankNumbers, int minutes = 90) {
    welcome.Show();
    ui::input::TextEdited(welcome.txtNoOfQs, std::to_string(bankNumbers.size()));
    ui::input::TextEdited(welcome.txtTimeGet, std::to_string(minutes));
    ui::input::Click(welcome.cmdOkay);
    for (std::size_t q = 1; q <= bankNumbers.size(); ++q) {
      exam.ExamGrid[q] = GridRow{};
      exam.ExamGrid[q][slot::BankNumber] = bankNumbers[q - 1];
      for (int p = 1; p <= 5; ++p) exam.ExamGrid[q][p] = p;
    }
    exam.CurQ = 1;
    exam.SetHintTip();
    exam.ShowQuestion();
  }

  // Shows bank choice order[i] at display position i + 1 of row q.
  void SetOrder(int q, const std::array<int, 5>& order) {
    for (int p = 1; p <= 5; ++p) exam.ExamGrid[q][p] = order[p - 1];
  }

  GridValue& Slot(int q, int s) { return exam.ExamGrid[q][s]; }

  // Moves to row q with Next or Back and draws it.
  void GoTo(int q) {
    while (exam.CurQ < q) ui::input::Click(exam.cmdNextQ);
    while (exam.CurQ > q) ui::input::Click(exam.cmdBack);
  }

  platform::test::TestPlatform platform;
  TestBank bank;
  AnswerKeyTable key = AnswerKeyTable::Parse(kTestKey);
  frmWelcome welcome;
  frmZubtest9 exam;
  frmMark mark;
};

}  // namespace exam::testing
