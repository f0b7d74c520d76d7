// The exam clock and the finish. Timer1, Timer2 and FinishExam are to be filled by the clock work.
#include "exam/frmZubtest9.h"
#include "exam/single_instance.h"

namespace exam {

void frmZubtest9::Form_Activate() {
  EndIfAnotherCopyRuns();
  SetVisible(true);
  ShowQuestion();
}

void frmZubtest9::Timer1_Timer() {}
void frmZubtest9::Timer2_Timer() {}
void frmZubtest9::FinishExam() {}

}  // namespace exam
