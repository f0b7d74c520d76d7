// DoTest: the exam's start, with the draw of its questions and the shuffle of their choices.
#include <cmath>

#include "exam/basic_text.h"
#include "exam/draw_rules.h"
#include "exam/forms.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "exam/single_instance.h"
#include "platform/rnd.h"

namespace exam {

void frmZubtest9::Reseed() {
  // The seconds of the time of day as its text "hh:mm:ss" shows them.
  const auto seconds = static_cast<long>(std::floor(platform::Current().loop().TimeOfDay())) % 60;
  platform::Randomize((seconds + 1) * 500.0);
}

int frmZubtest9::DrawWhole(int count) {
  Reseed();
  return DrawnNumber(platform::Rnd(), count);
}

void frmZubtest9::DoTest() {
  EndIfAnotherCopyRuns();
  Load();
  const frmWelcome& welcome = forms::frmWelcome();

  LineBreak = "\r\n";
  SupFont = {"Scriva Superscript", 14, false};
  SubFont = {"ScrivaSubscript", 14, false};
  SymFont = {"Symbol", 13, false};
  MainFont = {"Times New Roman", 13, true};
  TotalQs = static_cast<int>(LeadingNumber(BankText(kQuestionCountId)));
  lblChNo.Caption = welcome.ChNo;
  Caption = welcome.WinTitle;

  const int questions = welcome.QSTOASK;
  ExamGrid.assign(questions + 1, GridRow{});
  for (int q = 1; q <= questions; ++q) {
    int drawn = 0;
    auto alreadyDrawn = [&] {
      for (int row = 1; row <= questions; ++row)
        if (ExamGrid[row][slot::BankNumber].Number() == drawn) return true;
      return false;
    };
    do {
      drawn = DrawWhole(TotalQs);
    } while (alreadyDrawn());
    ExamGrid[q][slot::BankNumber] = drawn;
    for (int k = 1; k <= 5; ++k) {
      int position = 0;
      do {
        position = DrawWhole(5);
      } while (!ExamGrid[q][position].IsZero());
      ExamGrid[q][position] = k;
    }
  }

  StartTime = static_cast<int>(RoundHalfEven(platform::Current().loop().TimeOfDay()));
  MinutesLeft = welcome.TestTime;
  CurQ = 1;
  lblTime.Caption = "  " + Digits(MinutesLeft);
  SetHintTip();
  Timer1.SetEnabled(true);
  // Shown last, so that its activation draws question 1 of a complete grid.
  Show();
}

void frmZubtest9::SetHintTip() {
  const int bankNumber = static_cast<int>(ExamGrid[CurQ][slot::BankNumber].Number());
  cmdHint.ToolTipText = "  Section " + Trim(BankText(EntryId(bankNumber, entry::Section))) + "    ";
}

}  // namespace exam
