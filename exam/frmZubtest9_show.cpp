// ShowQuestion: the question on screen, drawn afresh from the bank and its grid row; its answer
// areas; LockButtons; and GetVarValue for the variables of the lines being drawn.
#include <optional>

#include "exam/basic_text.h"
#include "exam/forms.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "exam/markup.h"
#include "exam/number_format.h"
#include "exam/variables.h"
#include "platform/rnd.h"
#include "platform/services/services.h"

namespace exam {
namespace {

// ShowQuestion prints this above the first question line only when CurQ equals frmWelcome's
// QSTOASK.
constexpr const char* kLastQuestionBanner = "**LAST QUESTION! PLEASE CHECK ANSWERS BEFORE EXIT.**";

// nullopt when the resources hold no bitmap under id; each caller then shows no picture or an
// empty one.
std::optional<ui::Picture> Bitmap(int id) { return platform::CurrentResources().Bitmap(id); }

}  // namespace

// The question is redrawn from scratch: every kind flag and the variables-read mark are cleared
// first, so that SetKind (on the first bank line) and GetVarValue (while the lines are drawn)
// start anew for this question; the flags then choose between the typed-answer area and the five
// choice rows.
void frmZubtest9::ShowQuestion() {
  FlagVars = FlagText = FlagText2 = FlagMMCQ = FlagMCQ = false;
  VarsRead = false;
  picFigure.Visible = false;
  picFigure2.Visible = false;
  Image1.Visible = false;
  picQuestion.Cls();
  lblQNo.Caption = "  " + Digits(CurQ);
  // The grid row's bank-number slot names the question in the bank; every bank lookup below builds
  // its entry id from QNum.
  QNum = static_cast<int>(ExamGrid[CurQ][slot::BankNumber].Number());

  if (CurQ == forms::frmWelcome().QSTOASK) PrintLastQuestionBanner();
  picQuestion.NewLine();
  // A question has six bank lines from entry::FirstLine on; only the first also fixes the kind.
  for (int l = 0; l < 6; ++l) {
    const int lineId = EntryId(QNum, entry::FirstLine + l);
    const std::string line = BankText(lineId);
    if (l == 0) SetKind(KindOfFirstLine(line));
    DrawQuestionLine(lineId, line);
  }
  // ShowFigure and the branch below read the flags that SetKind set inside the loop, so they must
  // come after it.
  ShowFigure();
  if (FlagVars || FlagText || FlagText2)
    ShowTypedArea();
  else
    ShowChoices();
  ui::Form::NotifyChanged();
}

// The banner in the box's current face, at that size or, where the whole banner does not fit
// the box at that size, at the largest size in quarter points at which it does: no character
// of it is lost. The line below starts where it would after the current font's line.
void frmZubtest9::PrintLastQuestionBanner() {
  // Two pixels of border on each side, so four pixels in twips are kept free of the banner.
  constexpr int kBorderTwips = 2 * 2 * ui::kTwipsPerPixel;  // two pixels on either side
  auto& text = platform::Current().text();
  const ui::Font font = picQuestion.DrawFont;
  ui::Font banner = font;
  // The size drops a quarter point per step while the banner is too wide, and stops at 1 point: a
  // 12-point banner too wide at 12 and 11.75 but fitting at 11.5 is printed at 11.5.
  while (banner.Size > 1 &&
         text.TextWidth(banner, kLastQuestionBanner) > picQuestion.Width - kBorderTwips) {
    banner.Size -= 0.25;
  }
  picQuestion.DrawFont = banner;
  picQuestion.Print(kLastQuestionBanner);
  // The box's font is restored so the NewLine that follows in ShowQuestion advances by the current
  // font's line, not the banner's.
  picQuestion.DrawFont = font;
}

// Exactly one flag turns true for each of the five kinds. The tag is replaced by the kind's marker
// here, and GetVarValue then appends to it, so each redraw rebuilds the tag that GetIt later
// reads.
void frmZubtest9::SetKind(QuestionKind kind) {
  FlagText = kind == QuestionKind::Text;
  FlagText2 = kind == QuestionKind::Text2;
  FlagMMCQ = kind == QuestionKind::MMCQ;
  FlagVars = kind == QuestionKind::Vars;
  FlagMCQ = kind == QuestionKind::MCQ;
  ExamGrid[CurQ][slot::Kind] = KindName(kind);
  QTag[CurQ] = TagMarker(kind);
}

void frmZubtest9::DrawQuestionLine(int lineId, const std::string& line) {
  // Stored before scanning because GetVarValue, called through the lambda for each variable on
  // this line, seeds its random number with the line being drawn.
  drawingLineId_ = lineId;
  const auto glyphs = ScanQuestionLine(line, [this](int n) { return GetVarValue(n); });
  DrawGlyphs(picQuestion, glyphs, {MainFont, SymFont});
  picQuestion.NewLine();
}

// The first variable of a question reads the variable spec into VarMin, VarMax, VarStep and VarDec
// once and appends "#" to the tag. Each value then appends "~" and its text, so the tag lists the
// values in drawing order. The random number comes from a generator seeded by StartTime, the line
// id and n.
std::string frmZubtest9::GetVarValue(int n) {
  if (!VarsRead) {
    ReadVarSpec(Trim(BankText(EntryId(QNum, entry::Vars))), {VarMin, VarMax, VarStep, VarDec});
    VarsRead = true;
    QTag[CurQ] += "#";
  }
  const double r = platform::RandomGenerator::ForSeed(VariableSeed(StartTime, drawingLineId_, n));
  const double value = VariableValue(LeadingNumber(VarMin[n]), LeadingNumber(VarMax[n]),
                                     LeadingNumber(VarStep[n]), r);
  // The number of decimals is VarDec's leading number, cut to a whole number by the cast.
  const std::string text = FormatDecimals(value, static_cast<int>(LeadingNumber(VarDec[n])));
  QTag[CurQ] += "~" + text;
  return text;
}

void frmZubtest9::ShowFigure() {
  // A question without a figure, or with a figure id that names no bitmap, shows none.
  const auto entry = BankString(EntryId(QNum, entry::Figure));
  if (!entry) return;
  // The figure entry's text must read as a number; RoundHalfEven turns it into the bitmap id.
  const auto id = NumberOf(*entry);
  if (!id) return;
  const auto picture = Bitmap(static_cast<int>(RoundHalfEven(*id)));
  if (!picture) return;
  // Typed-answer questions show the figure at once in picFigure2. Choice questions load picFigure,
  // sized from the bitmap's pixels, but leave it hidden and show Image1. Image1's face is loaded
  // only while its picture is empty.
  if (FlagVars || FlagText || FlagText2) {
    picFigure2.Picture = *picture;
    picFigure2.Visible = true;
  } else {
    picFigure.Picture = *picture;
    picFigure.Width = picture->Width * ui::kTwipsPerPixel;
    picFigure.Height = picture->Height * ui::kTwipsPerPixel;
    if (Image1.Picture.Empty()) {
      if (const auto face = Bitmap(kFigureButtonBitmap)) Image1.Picture = *face;
    }
    Image1.Visible = true;
  }
}

void frmZubtest9::ShowTypedArea() {
  ShowUnits();
  LayoutTypedArea();
  const GridValue& answer = ExamGrid[CurQ][slot::Answer];
  // An empty answer slot shows as an empty box rather than as the slot's text.
  txtInBox.SetText(answer.Empty() ? "" : answer.Text());
  if (FlagText2) txtInBox2.SetText(ExamGrid[CurQ][slot::Answer2].Text());
}

void frmZubtest9::ShowUnits() { txtUnits.SetText(Trim(BankText(EntryId(QNum, entry::Units)))); }

void frmZubtest9::LayoutTypedArea() {
  HideChoiceRows();
  // Text2 questions show two boxes labelled lblAns1 and lblAns2 instead of the single-answer
  // labels, and focus goes to the second box.
  lblMod.Visible = lblChNo.Visible = lblFinal.Visible = lblAnswer.Visible = !FlagText2;
  txtInBox2.Visible = lblAns1.Visible = lblAns2.Visible = FlagText2;
  lblMMCQ.Visible = false;
  txtInBox.Visible = true;
  // Depends on ShowUnits having filled txtUnits just before: units show only when the bank gives
  // some.
  txtUnits.Visible = !Trim(txtUnits.Text()).empty();
  if (FlagText2)
    txtInBox2.SetFocus();
  else
    txtInBox.SetFocus();
}

void frmZubtest9::HideChoiceRows() {
  for (int i = 0; i < 5; ++i) {
    lblLeft[i].Visible = false;
    optAnswer[i].Visible = false;
    lblRight[i].Visible = false;
    picCheck[i].Visible = false;
    picAnswer[i].Visible = false;
  }
}

// Row i shows the bank choice named in the row's position slot FirstPosition+i. MMCQ rows take a
// ticked or empty box from the FirstCheck slots. MCQ rows are all cleared, then the chosen
// position, if it is 1 to 5, is selected; any other value leaves none selected.
void frmZubtest9::ShowChoices() {
  SwitchToChoices();
  const GridRow& row = ExamGrid[CurQ];
  for (int p = 1; p <= 5; ++p) {
    const int i = p - 1;
    picAnswer[i].Cls();
    // Clears the previous question's picture, so a choice without a picture line shows only text.
    picAnswer[i].Picture = {};
    DrawChoiceLines(i, static_cast<int>(row[slot::FirstPosition + i].Number()));
    if (FlagMMCQ) {
      const bool ticked = !row[slot::FirstCheck + i].IsZero();
      picCheck[i].Picture =
          Bitmap(ticked ? kTickedBoxBitmap : kEmptyBoxBitmap).value_or(ui::Picture{});
    } else {
      optAnswer[i].SetValue(false);
    }
  }
  const int chosen = static_cast<int>(row[slot::ChosenPosition].Number());
  if (FlagMCQ && chosen >= 1 && chosen <= 5) optAnswer[chosen - 1].SetValue(true);
}

// Each choice has two bank entries from ChoiceId(QNum, k) on. A line starting with a backquote
// sets the bitmap named by the number after it as the row's picture, instead of drawing text, and
// gives no new line.
void frmZubtest9::DrawChoiceLines(int row, int k) {
  for (int line = 0; line < 2; ++line) {
    const std::string text = BankText(ChoiceId(QNum, k) + line);
    if (!text.empty() && text.front() == '`') {
      const auto id = NumberOf(text.substr(1));
      if (id) picAnswer[row].Picture = Bitmap(static_cast<int>(*id)).value_or(ui::Picture{});
      continue;
    }
    DrawGlyphs(picAnswer[row], ScanChoiceLine(text), {MainFont, SymFont});
    picAnswer[row].NewLine();
  }
}

void frmZubtest9::SwitchToChoices() {
  // The typed area is hidden before the choice rows are laid out.
  HideTypedArea();
  LayoutChoiceRows();
}

void frmZubtest9::HideTypedArea() {
  lblAnswer.Visible = txtInBox.Visible = txtUnits.Visible = false;
  txtInBox2.Visible = lblAns1.Visible = lblAns2.Visible = false;
}

void frmZubtest9::LayoutChoiceRows() {
  for (int i = 0; i < 5; ++i) {
    lblLeft[i].Visible = true;
    lblMod.Visible = lblChNo.Visible = lblFinal.Visible = true;
    picCheck[i].Visible = lblRight[i].Visible = FlagMMCQ;
    optAnswer[i].Visible = !FlagMMCQ;
    lblMMCQ.Caption =
        FlagMMCQ ? "Please check ALL the right answers!" : "Please check the best answer!";
    lblMMCQ.Visible = true;
    picAnswer[i].Visible = true;
  }
}

void frmZubtest9::LockButtons() {
  // Disables the navigation, exit and calculator buttons and the figure button, and hides both
  // figures.
  Image1.Enabled = cmdNextQ.Enabled = cmdBack.Enabled = cmdExit.Enabled = cmdCalc.Enabled = false;
  picFigure.Visible = picFigure2.Visible = false;
}

}  // namespace exam
