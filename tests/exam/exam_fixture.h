// A question bank held in memory and the exam program's forms on the test backend.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exam/bank.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "platform/services/services.h"
#include "platform/test/test_platform.h"

namespace exam::testing {

class FakeBank : public platform::Resources {
 public:
  std::map<int, std::string> Strings;
  std::map<int, ui::Picture> Bitmaps;

  std::optional<std::string> String(int id) override {
    const auto found = Strings.find(id);
    return found == Strings.end() ? std::nullopt : std::optional(found->second);
  }
  std::optional<ui::Picture> Bitmap(int id) override {
    const auto found = Bitmaps.find(id);
    return found == Bitmaps.end() ? std::nullopt : std::optional(found->second);
  }

  // Puts bank question k: its text lines (up to six), five choice lines or none (typed), ...
  void Put(int k, std::vector<std::string> lines, std::vector<std::string> choices = {},
           std::string units = " ", std::string vars = " ", std::string section = "23-1",
           std::optional<std::string> figure = std::nullopt) {
    for (int l = 0; l < 6; ++l)
      Strings[EntryId(k, l)] = l < static_cast<int>(lines.size()) ? lines[l] : " ";
    for (int c = 1; c <= 5; ++c) {
      Strings[ChoiceId(k, c)] = choices.empty() ? " " : choices[c - 1];
      Strings[ChoiceId(k, c) + 1] = " ";
    }
    Strings[EntryId(k, entry::Units)] = units;
    Strings[EntryId(k, entry::Vars)] = vars;
    Strings[EntryId(k, entry::Section)] = section;
    if (figure)
      Strings[EntryId(k, entry::Figure)] = *figure;
    else
      Strings.erase(EntryId(k, entry::Figure));
  }

  // A bank of n plain choice questions, "Question k" with choices "Choice k.c".
  static std::unique_ptr<FakeBank> Plain(int n) {
    auto bank = std::make_unique<FakeBank>();
    bank->Strings[kModuleNumberId] = " 23 ";
    bank->Strings[kQuestionCountId] = std::to_string(n);
    for (int k = 1; k <= n; ++k) {
      std::vector<std::string> choices;
      for (int c = 1; c <= 5; ++c)
        choices.push_back("  Choice " + std::to_string(k) + "." + std::to_string(c));
      bank->Put(k, {"   Question " + std::to_string(k)}, choices);
    }
    for (int id : {kTickedBoxBitmap, kEmptyBoxBitmap, kCrossBitmap, 1004})
      bank->Bitmaps[id] = ui::Picture{{1, 2, 3}, id == 1004 ? 480 : 14, id == 1004 ? 250 : 8};
    return bank;
  }
};

// The test platform with a bank installed and the two forms of the exam.
struct ExamFixture {
  explicit ExamFixture(int bankSize = 60) : bank(FakeBank::Plain(bankSize)) {
    platform::InstallResources(bank.get());
  }
  ~ExamFixture() { platform::InstallResources(nullptr); }

  // Loads the set-up dialog, enters the settings and presses OK.
  void StartExam(int questions, int minutes = 90) {
    welcome.Show();
    welcome.txtNoOfQs.SetText(std::to_string(questions));
    welcome.txtTimeGet.SetText(std::to_string(minutes));
    welcome.cmdOkay_Click();
  }

  // Puts bank question k in row q and shows it.
  void ShowBankQuestion(int q, int k) {
    exam.ExamGrid[q][slot::BankNumber] = k;
    exam.CurQ = q;
    exam.ShowQuestion();
  }

  platform::test::TestPlatform platform;
  std::unique_ptr<FakeBank> bank;
  frmWelcome welcome;
  frmZubtest9 exam;
};

}  // namespace exam::testing
