/*
 * Builds the exam's set-up dialog, loads its defaults, and on OK starts the exam window. The
 * constructor lays out and wires the controls but runs no logic. Form_Load resets the question
 * count and time, reads the module number from the bank, and fills the two entries. OK stores the
 * entered values into the public settings before hiding the dialog and calling DoTest, which reads
 * them. Cancel unloads the dialog and ends the process.
 */
#include "exam/frmWelcome.h"

#include "exam/bank.h"
#include "exam/basic_text.h"
#include "exam/close_other_exams.h"
#include "exam/entry_rules.h"
#include "exam/forms.h"
#include "exam/frmZubtest9.h"
#include "exam/single_instance.h"
#include "platform/services/services.h"

namespace exam {
namespace {

// Shared by both entry boxes, so the question count and the minutes look alike.
const ui::Font kEntryFont{"MS Sans Serif", 9.75, true};

// Every control here is sized and captioned through this helper, in the order left, top, width,
// height.
void Place(ui::Control& c, const char* caption, int left, int top, int width, int height) {
  c.Move(left, top, width, height);
  c.Caption = caption;
}

}  // namespace

frmWelcome::frmWelcome() : ui::Form("frmWelcome") {
  Caption = "Vandor Practice Exam";
  BorderStyle = ui::Border::FixedSingle;
  MinButton = MaxButton = false;
  Move(2040, 2325, 5535, 3825);

  Place(lblWelcm, "", 600, 120, 4572, 1212);
  Place(lblNoOfQs, "Number of Questions:", 720, 1680, 1812, 252);
  lblNoOfQs.Alignment = ui::Align::Right;
  Place(txtNoOfQs, "", 2640, 1560, 495, 315);
  txtNoOfQs.Alignment = ui::Align::Center;
  txtNoOfQs.FontInfo = kEntryFont;
  txtNoOfQs.BackColor = ui::kWhite;
  txtNoOfQs.ToolTipText = "  Questions to answer in Practice Exam  ";
  Place(lblQs, "(1-30)", 3240, 1680, 492, 252);
  Place(lblTimeGet, "Maximum Time:", 960, 2280, 1572, 252);
  lblTimeGet.Alignment = ui::Align::Right;
  Place(txtTimeGet, "", 2640, 2160, 495, 315);
  txtTimeGet.Alignment = ui::Align::Center;
  txtTimeGet.FontInfo = kEntryFont;
  txtTimeGet.BackColor = ui::kWhite;
  txtTimeGet.ToolTipText = "  Time before Practice Exam automatically ends  ";
  Place(lblMins, "minutes  (3-90)", 3240, 2280, 1332, 252);
  Place(cmdOkay, "OK", 720, 2880, 1335, 495);
  cmdOkay.Default = true;
  cmdOkay.ToolTipText = "  Write Practice Exam  ";
  Place(cmdCxl, "Cancel", 3360, 2880, 1335, 495);
  cmdCxl.ToolTipText = "  Don't write Practice Exam  ";

  // Tab order: the two entries, then OK and Cancel; the labels take no focus.
  txtNoOfQs.TabIndex = 0;
  txtTimeGet.TabIndex = 1;
  cmdOkay.TabIndex = 2;
  cmdCxl.TabIndex = 3;
  lblWelcm.TabIndex = 4;
  lblNoOfQs.TabIndex = 5;
  lblQs.TabIndex = 6;
  lblTimeGet.TabIndex = 7;
  lblMins.TabIndex = 8;

  OnLoad = [this] { Form_Load(); };
  OnActivate = [this] { Form_Activate(); };
  cmdOkay.Click = [this] { cmdOkay_Click(); };
  cmdCxl.Click = [this] { cmdCxl_Click(); };

  // Paired with Unregister in the destructor, so forms:: only knows this dialog while it exists.
  forms::Register(*this);
}

frmWelcome::~frmWelcome() { forms::Unregister(*this); }

void frmWelcome::Form_Load() {
  // Runs before anything else on load and again on every activation.
  EndIfAnotherCopyRuns();
  // Both settings are reset to the top of the ranges that lblQs and lblMins show, 30 questions and
  // 90 minutes.
  TestTime = 90;
  QSTOASK = 30;
  // ChNo must be set first, because CloseOtherExams, WinTitle and WelcomeText all read it.
  ChNo = Trim(BankText(kModuleNumberId));
  CloseOtherExams(ChNo);
  WinTitle = "Vandor Practice Exam - Module " + ChNo;
  Caption = WinTitle;
  lblWelcm.Caption = WelcomeText();
  // The entries start with the current values, so pressing OK alone accepts them.
  txtNoOfQs.SetText(Digits(QSTOASK));
  txtTimeGet.SetText(Digits(TestTime));
}

void frmWelcome::Form_Activate() { EndIfAnotherCopyRuns(); }

std::string frmWelcome::WelcomeText() const {
  // Lines are joined with kCrLf and indented with blanks by hand; with ChNo "23" the first line
  // reads "Welcome to the Module 23 Exam Practice Program!".
  return "       Welcome to the Module " + ChNo + " Exam Practice Program!" + kCrLf + kCrLf +
         "      Please enter the number of questions you would like to" + kCrLf +
         "        try, or the maximum time you would like to spend," + kCrLf +
         "          or press OK to accept the current values.";
}

void frmWelcome::cmdOkay_Click() {
  // Each entry's text is passed with the setting it replaces; both settings are stored before
  // DoTest runs, because DoTest and the clock read them.
  QSTOASK = QuestionsFromEntry(txtNoOfQs.Text(), QSTOASK);
  TestTime = MinutesFromEntry(txtTimeGet.Text(), TestTime);
  // Hidden, not unloaded, so the exam window can still read QSTOASK, TestTime, ChNo and WinTitle.
  Hide();
  forms::frmZubtest9().DoTest();
}

void frmWelcome::cmdCxl_Click() {
  // Unloads the dialog first, then ends the whole process.
  Unload();
  platform::Current().process().End();
}

}  // namespace exam
