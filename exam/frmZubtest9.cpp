/*
 * Builds the exam window's controls: layout, fonts, colours, initial visibility, timer intervals,
 * stacking order, and every event binding. Small helpers give each kind of control one fixed
 * style, so a call sets only position, caption and what differs. The five choice rows are laid out
 * in one loop from a base top and a fixed step. Many answer-area controls, the figures, the
 * verdict box and the media player start hidden. The timers get their intervals here but stay off
 * until DoTest and the handlers enable them. The form registers with forms:: at the end and
 * unregisters in its destructor.
 */
#include "exam/frmZubtest9.h"

#include "exam/forms.h"

namespace exam {
namespace {

// Named colours for the window background, the clock and question-number boxes, label text and the
// check-box backgrounds.
constexpr ui::Color kWindowYellow = 0x00C0FFFF;
constexpr ui::Color kLightCyan = 0x00FFFFC0;
constexpr ui::Color kRed = 0x000000FF;
constexpr ui::Color kBlue = 0x00FF0000;
constexpr ui::Color kGreen = 0x0000FF00;
constexpr ui::Color kGrey = 0x00C0C0C0;

const ui::Font kSans975Bold{"MS Sans Serif", 9.75, true};
const ui::Font kSans12Bold{"MS Sans Serif", 12, true};
const ui::Font kSans135{"MS Sans Serif", 13.5, false};
const ui::Font kSans135Bold{"MS Sans Serif", 13.5, true};
const ui::Font kSerif1275Bold{"Times New Roman", 12.75, true};

// Unlike the welcome dialog's Place, this one sets no caption; the helpers below set captions
// themselves.
void Place(ui::Control& c, int left, int top, int width, int height) {
  c.Move(left, top, width, height);
}

// Every button gets the same size and bold font; only caption, tooltip and position vary.
void SetButton(ui::CommandButton& b, const char* caption, const char* tip, int left, int top) {
  Place(b, left, top, 735, 375);
  b.Caption = caption;
  b.ToolTipText = tip;
  b.FontInfo = kSans975Bold;
}

// Every label starts on the window background; lblQNo and lblTime override it afterwards.
void SetLabel(ui::Label& l, const char* caption, int left, int top, int width, int height,
              const ui::Font& font, ui::Color fore) {
  Place(l, left, top, width, height);
  l.Caption = caption;
  l.FontInfo = font;
  l.ForeColor = fore;
  l.BackColor = kWindowYellow;
}

// The question and the five answer rows use this, with the same serif font for both FontInfo and
// DrawFont.
void SetTextPicture(ui::PictureBox& p, int left, int top, int width, int height) {
  Place(p, left, top, width, height);
  p.BackColor = ui::kWhite;
  p.Border = true;
  p.AutoRedraw = true;
  p.FontInfo = kSerif1275Bold;
  p.DrawFont = kSerif1275Bold;
}

// Both typed-answer boxes share the height of 465 and start hidden; maxLength caps the text at 20
// for txtInBox and 18 for txtInBox2.
void SetAnswerBox(ui::TextBox& t, int left, int top, int width, int maxLength) {
  Place(t, left, top, width, 465);
  t.Alignment = ui::Align::Center;
  t.MaxLength = maxLength;
  t.FontInfo = kSans12Bold;
  t.BackColor = ui::kWhite;
  t.Visible = false;
}

}  // namespace

frmZubtest9::frmZubtest9() : ui::Form("frmZubtest9") {
  Caption = "Zubrell Exam";
  BorderStyle = ui::Border::None;
  MinButton = MaxButton = false;
  BackColor = kWindowYellow;
  KeyPreview = true;
  SetWindowState(ui::WindowState::Maximized);

  SetTextPicture(picQuestion, 960, 120, 7695, 2295);
  SetLabel(lblQNo, "", 8880, 0, 615, 375, kSans12Bold, ui::kBlack);
  lblQNo.BackColor = kLightCyan;
  lblQNo.Border = true;
  lblQNo.ToolTipText = "  Number of the current question    ";
  SetLabel(lblQNoLbl, "Question  Number", 8760, 360, 975, 495, kSans975Bold, kRed);

  SetButton(cmdNextQ, " &Next", "  Turn to the next question  ", 120, 2040);
  SetButton(cmdBack, "&Back", "  Return to the previous question    ", 8760, 2040);
  SetButton(cmdExit, " E&xit", "  End the Exam and save your answers    ", 8760, 1080);
  SetButton(cmdHint, " &Hint", "", 8760, 1560);
  SetButton(cmdMark, " &Mark", "  Check to see if answer is correct  ", 120, 1560);
  SetButton(cmdCalc, " &Calc", "  Activate the Calculator  ", 120, 1080);

  Place(Image1, 120, 2640, 540, 2460);
  Image1.Border = true;
  Image1.ToolTipText = "  Display the Figure for this question";
  Image1.Visible = false;
  // Only its position is set; its size is left as it is.
  picFigure.Move(920, 240);
  picFigure.BackColor = ui::kWhite;
  picFigure.Visible = false;
  Place(picFigure2, 960, 2640, 7200, 3840);
  picFigure2.BackColor = ui::kWhite;
  picFigure2.Border = true;
  picFigure2.Visible = false;

  static const char* const kLetters[] = {"(a)", "(b)", "(c)", "(d)", "(e)"};
  for (int i = 0; i < 5; ++i) {
    // Each row is 840 lower than the last: row 0 starts at 2520 and row 4 at 5880, and each check
    // box sits 240 below its row's top.
    const int rowTop = 2520 + 840 * i;
    SetTextPicture(picAnswer[i], 1440, rowTop, 7575, 735);
    Place(optAnswer[i], 960, rowTop, 495, 735);
    optAnswer[i].Caption = kLetters[i];
    optAnswer[i].BackColor = kGrey;
    Place(picCheck[i], 930, 2760 + 840 * i, 260, 260);
    picCheck[i].BackColor = ui::kWhite;
    picCheck[i].Border = true;
    picCheck[i].Visible = false;
    Place(lblLeft[i], 720, rowTop, 255, 735);
    lblLeft[i].BackColor = kGrey;
    // lblRight takes exactly the rectangle of optAnswer in the same row and starts hidden.
    Place(lblRight[i], 960, rowTop, 495, 735);
    lblRight[i].BackColor = kGrey;
    // Eighteen blanks push the letter to the right edge, so row 2 shows "(c)" after the padding.
    lblRight[i].Caption = std::string(18, ' ') + kLetters[i];
    lblRight[i].Visible = false;
  }
  SetLabel(lblMMCQ, "", 5040, 6840, 4000, 375, kSans975Bold, kBlue);
  lblMMCQ.Visible = false;

  // Both answer boxes share the top 6630 and differ only in left, width and length cap.
  SetAnswerBox(txtInBox, 5040, 6630, 3015, 20);
  SetAnswerBox(txtInBox2, 1400, 6630, 2850, 18);
  Place(txtUnits, 8040, 6615, 1335, 480);
  txtUnits.Alignment = ui::Align::Center;
  // Locked, so its text can't be edited; clicking it sends the focus on to txtInBox.
  txtUnits.Locked = true;
  txtUnits.FontInfo = kSans135;
  txtUnits.BackColor = ui::kWhite;
  txtUnits.Visible = false;
  SetLabel(lblAnswer, "Answer:", 3840, 6720, 1215, 375, kSans135Bold, kRed);
  lblAnswer.Visible = false;
  SetLabel(lblAns1, "Answer 1", 360, 6750, 980, 280, kSans975Bold, kRed);
  lblAns1.Visible = false;
  SetLabel(lblAns2, "Answer 2", 8300, 6750, 980, 280, kSans975Bold, kRed);
  lblAns2.Visible = false;
  SetLabel(lblMod, "Module", 360, 6840, 855, 375, kSans975Bold, kBlue);
  SetLabel(lblChNo, "", 1320, 6840, 255, 375, kSans975Bold, kBlue);
  SetLabel(lblFinal, "Practice Exam", 1800, 6840, 1575, 375, kSans975Bold, kBlue);

  SetLabel(lblTime, "", 120, 0, 615, 375, kSans12Bold, ui::kBlack);
  lblTime.BackColor = kLightCyan;
  lblTime.Border = true;
  lblTime.ToolTipText = "  Maximum minutes remaining in the Exam   ";
  SetLabel(lblTimeLbl, " Time   Left", 120, 360, 615, 495, kSans975Bold, kRed);
  Place(txtMarkIt, 3000, 780, 3495, 1695);
  txtMarkIt.MultiLine = true;
  txtMarkIt.BackColor = kGreen;
  txtMarkIt.Visible = false;
  // No timer is enabled here; DoTest starts Timer1, and Timer2 and Timer3 are started by the
  // warning and the instant check.
  Timer1.SetInterval(30000);
  Timer2.SetInterval(5000);
  Timer3.SetInterval(1000);
  // Sized to cover the window, yet kept hidden; the check handler also sets its player's UI mode
  // to "invisible".
  Place(WMP1, 0, 0, 13050, 9600);
  WMP1.Visible = false;
  // A shown figure covers the question and the choice rows; the verdict covers everything.
  picFigure.ZOrder();
  txtMarkIt.ZOrder();

  // Events.
  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  // cancel is passed by reference so the handler can stop the form from closing.
  OnQueryUnload = [this](bool& cancel, ui::UnloadMode mode) { Form_QueryUnload(cancel, mode); };
  MouseUp = [this](int button, int shift, int x, int y) { Form_MouseUp(button, shift, x, y); };
  // keyAscii is passed by reference so the handler can change the key.
  KeyPress = [this](int& keyAscii) { Form_KeyPress(keyAscii); };
  picQuestion.Click = [this] { picQuestion_Click(); };
  picFigure.Click = [this] { picFigure_Click(); };
  Image1.Click = [this] { Image1_Click(); };
  for (int i = 0; i < 5; ++i) {
    // Each lambda captures i by value, so row 3's controls always report index 3; capturing by
    // reference would hand every handler the loop's final value.
    optAnswer[i].Click = [this, i] { optAnswer_Click(i); };
    picCheck[i].Click = [this, i] { picCheck_Click(i); };
    lblRight[i].Click = [this, i] { lblRight_Click(i); };
    lblLeft[i].Click = [this, i] { lblLeft_Click(i); };
    picAnswer[i].Click = [this, i] { picAnswer_Click(i); };
  }
  cmdNextQ.Click = [this] { cmdNextQ_Click(); };
  cmdBack.Click = [this] { cmdBack_Click(); };
  cmdExit.Click = [this] { cmdExit_Click(); };
  cmdHint.Click = [this] { cmdHint_Click(); };
  cmdMark.Click = [this] { cmdMark_Click(); };
  cmdCalc.Click = [this] { cmdCalc_Click(); };
  txtUnits.Click = [this] { txtUnits_Click(); };
  Timer1.Tick = [this] { Timer1_Timer(); };
  Timer2.Tick = [this] { Timer2_Timer(); };
  Timer3.Tick = [this] { Timer3_Timer(); };

  forms::Register(*this);
}

frmZubtest9::~frmZubtest9() { forms::Unregister(*this); }

}  // namespace exam
