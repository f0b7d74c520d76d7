// The instant check of the current question with its verdict and sound, the calculator button
// and the units box.
#include <exception>

#include "exam/basic_text.h"
#include "exam/forms.h"
#include "exam/frmMark.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "platform/calculator.h"
#include "platform/rnd.h"
#include "platform/services/services.h"

namespace exam {
namespace {

constexpr ui::Color kVerdictGreen = 0x0000FF00;
constexpr ui::Color kVerdictRed = 0x000000FF;
constexpr double kVerdictFontSize = 24;

}  // namespace

// The typed answers are saved first so the marker sees the text now in the boxes. MarkIt takes an
// int reference, so a copy of CurQ is passed and CurQ can't be changed through it.
void frmZubtest9::cmdMark_Click() {
  SaveTypedAnswers();
  frmMark& marker = forms::frmMark();
  marker.Load();
  int question = CurQ;
  marker.MarkIt(question);
  txtMarkIt.FontInfo.Size = kVerdictFontSize;

  Reseed();
  const double r = platform::Rnd();
  // For r in [0, 1), 3r + 0.5 falls in [0.5, 3.5), and rounding gives 1, 2 or 3; the tiny addend
  // lifts r = 0 past the tie so it rounds to 1. For example, r = 0.9 gives 3.2, so n = 3 and the
  // sound is R13.wav or W13.wav.
  const auto n = RoundHalfEven(3 * r + 0.5 + 0.000000000001);
  const bool right = marker.Right == 1;
  const std::string sound = platform::Current().process().ProgramFolder() + (right ? "/R" : "/W") +
                            Digits(10 + n) + ".wav";
  auto& player = WMP1.Player();
  player.SetUiMode("invisible");
  player.SetURL(sound);
  player.Play();
  txtMarkIt.BackColor = right ? kVerdictGreen : kVerdictRed;
  txtMarkIt.SetText(right ? "\r\n     Correct!!!" : "\r\n    Incorrect!!!");

  txtMarkIt.Visible = true;
  // Timer3 hides the verdict again after its interval.
  Timer3.SetEnabled(true);
  ui::Form::NotifyChanged();
}

void frmZubtest9::Timer3_Timer() {
  Timer3.SetEnabled(false);
  txtMarkIt.Visible = false;
  ui::Form::NotifyChanged();
}

void frmZubtest9::cmdCalc_Click() {
  try {
    auto& p = platform::Current();
    // The calculator started here first: not every calculator's title begins with "Calc".
    if (Calculator && p.desktop().ActivateProgramWindow(*Calculator)) return;
    // Otherwise any window titled "Calc" is raised; only then is a new calculator started, and its
    // handle is kept for the next click and for FinishExam.
    if (p.desktop().ActivateByTitle("Calc")) return;
    Calculator = platform::StartCalculator(platform::WindowStyle::NormalFocus);
    if (Calculator) return;
    // Reached only when none of the three steps found or started a calculator.
    p.dialogs().MsgBox(
        {"Can't find the Windows Calculator! Be sure Calc.exe is in your "
         "\\Windows subdirectory.",
         ui::mb::OKOnly,
         forms::frmWelcome().WinTitle,
         nullptr,
         {}});
  } catch (const std::exception&) {
    // The calculator reports nothing else.
  }
}

void frmZubtest9::txtUnits_Click() { txtInBox.SetFocus(); }

}  // namespace exam
