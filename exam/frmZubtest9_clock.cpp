// The exam clock and the finish: minutes left from the time of day every 30 seconds, the
// two-minute warning once, and FinishExam, which hands the exam over to the marker.
#include <cmath>
#include <exception>

#include "exam/basic_text.h"
#include "exam/forms.h"
#include "exam/frmMark.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "exam/single_instance.h"
#include "platform/services/services.h"

namespace exam {
namespace {

constexpr int kSecondsPerDay = 86400;
constexpr double kWarningFontSize = 28;
constexpr double kQuestionFontSize = 13;

int MinutesUsed(int now, int start) { return static_cast<int>(std::floor((now - start) / 60.0)); }

}  // namespace

void frmZubtest9::Form_Activate() {
  EndIfAnotherCopyRuns();
  SetVisible(true);
  ShowQuestion();
}

void frmZubtest9::Timer1_Timer() {
  const int testTime = forms::frmWelcome().TestTime;
  const int now = static_cast<int>(RoundHalfEven(platform::Current().loop().TimeOfDay()));
  MinutesLeft = testTime - MinutesUsed(now, StartTime);
  // Past midnight the time of day starts again from 0.
  if (MinutesLeft > testTime) MinutesLeft = testTime - MinutesUsed(now + kSecondsPerDay, StartTime);
  lblTime.Caption = "  " + Digits(MinutesLeft);
  TIMETOOK = testTime - MinutesLeft;

  if (MinutesLeft == 2 && !WarningShown) {
    WarningShown = true;
    SaveTypedAnswers();
    LockButtons();
    picQuestion.Cls();
    picQuestion.DrawFont.Size = kWarningFontSize;
    auto& desktop = platform::Current().desktop();
    for (int i = 0; i < 3; ++i) desktop.Beep();
    picQuestion.NewLine();
    picQuestion.Print("    Only 2 Minutes are Left!!!");
    Timer2.SetEnabled(true);
    ui::Form::NotifyChanged();
  }
  if (MinutesLeft < 1) FinishExam();
}

void frmZubtest9::Timer2_Timer() {
  picQuestion.Cls();
  picQuestion.DrawFont.Size = kQuestionFontSize;
  ShowQuestion();
  // Enabling a running timer would restart its interval; the clock keeps its beat.
  if (!Timer1.IsEnabled()) Timer1.SetEnabled(true);
  Timer2.SetEnabled(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&Image1, &cmdNextQ, &cmdBack, &cmdExit,
                                                            &cmdCalc, &cmdHint, &cmdMark})
    c->Enabled = true;
  ui::Form::NotifyChanged();
}

void frmZubtest9::FinishExam() {
  SaveTypedAnswers();
  Timer1.SetEnabled(false);
  Timer2.SetEnabled(false);
  try {
    auto& desktop = platform::Current().desktop();
    if (Calculator && desktop.ActivateProgramWindow(*Calculator)) desktop.CloseFoundWindow();
    if (desktop.ActivateByTitle("Calc")) desktop.CloseFoundWindow();
  } catch (const std::exception&) {
    // A calculator that cannot be reached is left alone.
  }
  frmMark& marker = forms::frmMark();
  marker.Show();
  Hide();
  int wholeExam = 0;
  marker.MarkIt(wholeExam);
}

}  // namespace exam
