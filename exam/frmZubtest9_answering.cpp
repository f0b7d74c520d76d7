// Answer area events, SaveTypedAnswers, Next, Back and Exit: to be filled by the answering work;
// until then the events do nothing.
#include "exam/frmZubtest9.h"

namespace exam {

void frmZubtest9::SaveTypedAnswers() {}
void frmZubtest9::optAnswer_Click(int) {}
void frmZubtest9::picCheck_Click(int) {}
void frmZubtest9::lblRight_Click(int) {}
void frmZubtest9::lblLeft_Click(int) {}
void frmZubtest9::picQuestion_Click() {}
void frmZubtest9::picFigure_Click() {}
void frmZubtest9::picAnswer_Click(int) {}
void frmZubtest9::Image1_Click() {}
void frmZubtest9::cmdNextQ_Click() {}
void frmZubtest9::cmdBack_Click() {}
void frmZubtest9::cmdExit_Click() {}

}  // namespace exam
