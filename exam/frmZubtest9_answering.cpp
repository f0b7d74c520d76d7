// The answer area and the navigation: every choice, tick and stored typed answer goes into the
// row CurQ of the exam grid; Next and Back move without wrapping; Exit asks before finishing.
#include <algorithm>

#include "exam/bank.h"
#include "exam/forms.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "platform/services/services.h"

namespace exam {
namespace {

// The characters that separate the answer record's fields and mark kinds and mark-up in the
// bank: a typed answer must not carry them into the record.
std::string Blanked(std::string text) {
  for (const char c : {'~', '|', '$', '}', '#'}) std::replace(text.begin(), text.end(), c, ' ');
  return text;
}

// Row CurQ of the grid; null before the exam is drawn.
GridRow* CurrentRow(frmZubtest9& form) {
  if (form.CurQ < 1 || form.CurQ >= static_cast<int>(form.ExamGrid.size())) return nullptr;
  return &form.ExamGrid[form.CurQ];
}

// The ChoiceId of the bank choice shown in row i of the current question.
int ShownChoiceId(const GridRow& row, int i) {
  const int bankNumber = static_cast<int>(row[slot::BankNumber].Number());
  const int k = static_cast<int>(row[slot::FirstPosition + i].Number());
  return ChoiceId(bankNumber, k);
}

ui::Picture BoxBitmap(int id) {
  return platform::CurrentResources().Bitmap(id).value_or(ui::Picture{});
}

}  // namespace

void frmZubtest9::SaveTypedAnswers() {
  GridRow* row = CurrentRow(*this);
  if (!row) return;
  if (FlagVars || FlagText || FlagText2) (*row)[slot::Answer] = Blanked(txtInBox.Text());
  if (FlagText2) (*row)[slot::Answer2] = Blanked(txtInBox2.Text());
}

void frmZubtest9::optAnswer_Click(int index) {
  picFigure.Visible = false;
  if (GridRow* row = CurrentRow(*this)) {
    (*row)[slot::Answer] = ShownChoiceId(*row, index);
    (*row)[slot::ChosenPosition] = index + 1;
  }
  optAnswer[index].SetValue(true);
  optAnswer[index].SetFocus();
}

void frmZubtest9::picCheck_Click(int index) {
  picFigure.Visible = false;
  GridRow* row = CurrentRow(*this);
  if (!row) return;
  GridValue& box = (*row)[slot::FirstCheck + index];
  if (!box.IsZero()) {
    box = 0;
    picCheck[index].Picture = BoxBitmap(kEmptyBoxBitmap);
  } else {
    box = ShownChoiceId(*row, index);
    picCheck[index].Picture = BoxBitmap(kTickedBoxBitmap);
  }
}

void frmZubtest9::lblRight_Click(int index) { picCheck_Click(index); }

void frmZubtest9::lblLeft_Click(int index) {
  if (picCheck[index].Visible)
    picCheck_Click(index);
  else
    optAnswer_Click(index);
}

void frmZubtest9::picQuestion_Click() { picFigure.Visible = false; }
void frmZubtest9::picFigure_Click() { picFigure.Visible = false; }
void frmZubtest9::picAnswer_Click(int) { picFigure.Visible = false; }

void frmZubtest9::Image1_Click() { picFigure.Visible = !picFigure.Visible; }

void frmZubtest9::cmdNextQ_Click() {
  SaveTypedAnswers();
  if (CurQ < forms::frmWelcome().QSTOASK) ++CurQ;
  SetHintTip();
  ShowQuestion();
}

void frmZubtest9::cmdBack_Click() {
  SaveTypedAnswers();
  if (CurQ > 1) --CurQ;
  SetHintTip();
  ShowQuestion();
}

void frmZubtest9::cmdExit_Click() {
  SaveTypedAnswers();
  const int answer = platform::Current().dialogs().MsgBox(
      {"Are you sure you are ready to Save and Exit the Practice Exam?",
       ui::mb::YesNo | ui::mb::Question,
       forms::frmWelcome().WinTitle,
       nullptr,
       {}});
  if (answer == ui::mb::Yes)
    FinishExam();
  else
    ShowQuestion();
}

}  // namespace exam
