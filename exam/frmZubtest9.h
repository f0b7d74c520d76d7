// The exam window: draws the exam, shows one question at a time with its answer area, keeps
// the answers in the exam grid, runs the exam clock, the instant check and the narration link.
//
// The handlers of each concern live in their own files:
//   frmZubtest9.cpp            controls, their settings and the wiring of every event
//   frmZubtest9_draw.cpp       DoTest and the draw
//   frmZubtest9_show.cpp       ShowQuestion, its answer areas, LockButtons, GetVarValue
//   frmZubtest9_answering.cpp  answer area events, SaveTypedAnswers, Next, Back, Exit
//   frmZubtest9_clock.cpp      Timer1, Timer2, FinishExam, Activate
//   frmZubtest9_check.cpp      Mark, Timer3, Calc, the units box
//   frmZubtest9_narration.cpp  the BKwav link: Load, Hint, Esc, background click, QueryUnload
//   frmZubtest9_record.cpp     GetIt, the answer record
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "exam/bank.h"
#include "exam/exam_grid.h"
#include "links/named_block.h"
#include "platform/services/services.h"
#include "platform/ui/form.h"

namespace exam {

class frmZubtest9 : public ui::Form {
 public:
  frmZubtest9();
  ~frmZubtest9() override;

  // ---- exam state (set by DoTest) ----
  Grid ExamGrid;        // rows 0 to QSTOASK, slots of exam_grid.h
  int TotalQs = 0;      // N, entry 1099
  int CurQ = 1;         // the exam question on screen, 1 to QSTOASK
  int StartTime = 0;    // seconds since midnight at the start, whole
  int MinutesLeft = 0;  // whole minutes left
  int TIMETOOK = 0;     // minutes used as of the last clock tick
  bool WarningShown = false;
  std::string LineBreak = "\r\n";
  ui::Font SupFont, SubFont, SymFont, MainFont;  // the four drawing fonts

  // ---- the question on screen (set by ShowQuestion) ----
  bool FlagVars = false, FlagText = false, FlagText2 = false, FlagMMCQ = false, FlagMCQ = false;
  int QNum = 0;           // bank number of the question on screen (slot 0 of row CurQ)
  bool VarsRead = false;  // the variables-read flag of the current drawing
  // Tags by exam question 0 to 30: kind marker, then "#" and "~" + value per variable drawn.
  std::array<std::string, 31> QTag;
  // Fields of the variables 1 to 9 as texts (index 0 unused), filled from VarSpec.
  std::array<std::string, 10> VarMin, VarMax, VarStep, VarDec;

  // ---- narration link: BKwav, without a view when opening failed ----
  links::NamedBlock BKwav;

  // ---- controls: question and navigation ----
  ui::PictureBox picQuestion{*this, "picQuestion"};
  ui::Label lblQNo{*this, "lblQNo"};
  ui::Label lblQNoLbl{*this, "lblQNoLbl"};
  ui::CommandButton cmdNextQ{*this, "cmdNextQ"};
  ui::CommandButton cmdBack{*this, "cmdBack"};
  ui::CommandButton cmdExit{*this, "cmdExit"};
  ui::CommandButton cmdHint{*this, "cmdHint"};
  ui::CommandButton cmdMark{*this, "cmdMark"};
  ui::CommandButton cmdCalc{*this, "cmdCalc"};
  ui::Image Image1{*this, "Image1"};               // the figure button of a choice question
  ui::PictureBox picFigure{*this, "picFigure"};    // figure of a choice question
  ui::PictureBox picFigure2{*this, "picFigure2"};  // figure of a typed question

  // ---- controls: the choice rows, index = display position - 1 ----
  std::array<ui::Label, 5> lblLeft{{{*this, "lblLeft", 0},
                                    {*this, "lblLeft", 1},
                                    {*this, "lblLeft", 2},
                                    {*this, "lblLeft", 3},
                                    {*this, "lblLeft", 4}}};
  std::array<ui::OptionButton, 5> optAnswer{{{*this, "optAnswer", 0},
                                             {*this, "optAnswer", 1},
                                             {*this, "optAnswer", 2},
                                             {*this, "optAnswer", 3},
                                             {*this, "optAnswer", 4}}};
  std::array<ui::PictureBox, 5> picCheck{{{*this, "picCheck", 0},
                                          {*this, "picCheck", 1},
                                          {*this, "picCheck", 2},
                                          {*this, "picCheck", 3},
                                          {*this, "picCheck", 4}}};
  std::array<ui::Label, 5> lblRight{{{*this, "lblRight", 0},
                                     {*this, "lblRight", 1},
                                     {*this, "lblRight", 2},
                                     {*this, "lblRight", 3},
                                     {*this, "lblRight", 4}}};
  std::array<ui::PictureBox, 5> picAnswer{{{*this, "picAnswer", 0},
                                           {*this, "picAnswer", 1},
                                           {*this, "picAnswer", 2},
                                           {*this, "picAnswer", 3},
                                           {*this, "picAnswer", 4}}};
  ui::Label lblMMCQ{*this, "lblMMCQ"};

  // ---- controls: the typed area and the footer ----
  ui::TextBox txtInBox{*this, "txtInBox"};
  ui::TextBox txtInBox2{*this, "txtInBox2"};
  ui::TextBox txtUnits{*this, "txtUnits"};
  ui::Label lblAnswer{*this, "lblAnswer"};
  ui::Label lblAns1{*this, "lblAns1"};
  ui::Label lblAns2{*this, "lblAns2"};
  ui::Label lblMod{*this, "lblMod"};
  ui::Label lblChNo{*this, "lblChNo"};
  ui::Label lblFinal{*this, "lblFinal"};

  // ---- controls: clock, instant check, sounds ----
  ui::Label lblTime{*this, "lblTime"};
  ui::Label lblTimeLbl{*this, "lblTimeLbl"};
  ui::TextBox txtMarkIt{*this, "txtMarkIt"};
  ui::Timer Timer1{*this, "Timer1"};  // exam clock, 30 s
  ui::Timer Timer2{*this, "Timer2"};  // end of the two-minute warning, 5 s
  ui::Timer Timer3{*this, "Timer3"};  // hides the instant check's verdict, 1 s
  ui::MediaPlayer WMP1{*this, "WMP1"};

  // ---- the exam and its display (draw and show files) ----
  void DoTest();
  void ShowQuestion();
  void LockButtons();
  // The value of variable n of the line being drawn, as drawn text; extends QTag(CurQ).
  std::string GetVarValue(int n);
  // "  Section " + the section reference of row CurQ's question + four blanks.
  void SetHintTip();

  // ---- answering and navigation ----
  void SaveTypedAnswers();
  void optAnswer_Click(int index);
  void picCheck_Click(int index);
  void lblRight_Click(int index);
  void lblLeft_Click(int index);
  void picQuestion_Click();
  void picFigure_Click();
  void picAnswer_Click(int index);
  void Image1_Click();
  void cmdNextQ_Click();
  void cmdBack_Click();
  void cmdExit_Click();

  // ---- clock and finish ----
  void Form_Activate();
  void Timer1_Timer();
  void Timer2_Timer();
  void FinishExam();

  // ---- instant check and calculator ----
  void cmdMark_Click();
  void Timer3_Timer();
  void cmdCalc_Click();
  void txtUnits_Click();
  // The calculator Calc started; the one Calc brings back and the end of the exam closes.
  std::optional<platform::ChildProgram> Calculator;

  // ---- narration link ----
  void Form_Load();
  void OpenNarrationLink();
  void SendToViewer(const std::string& request);
  void cmdHint_Click();
  void Form_MouseUp(int button, int shift, int x, int y);
  void Form_KeyPress(int& keyAscii);
  void Form_QueryUnload(bool& cancel, ui::UnloadMode mode);

  // ---- the answer record of exam question q, for the marker ----
  std::string GetIt(int& q);

 private:
  // Helpers of ShowQuestion.
  void PrintLastQuestionBanner();
  void DrawQuestionLine(int lineId, const std::string& line);
  void DrawChoiceLines(int row, int k);
  void ShowFigure();
  void ShowTypedArea();
  void ShowUnits();
  void LayoutTypedArea();
  void ShowChoices();
  void SwitchToChoices();
  void HideTypedArea();
  void LayoutChoiceRows();
  void HideChoiceRows();
  void SetKind(QuestionKind kind);
  // The draw.
  void Reseed();
  int DrawWhole(int count);
  int drawingLineId_ = 0;  // bank id of the text line being drawn, for GetVarValue
};

}  // namespace exam
