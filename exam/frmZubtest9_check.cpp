// Instant check, calculator and the units box: to be filled by the instant-check work.
#include "exam/frmZubtest9.h"

namespace exam {

void frmZubtest9::cmdMark_Click() {}
void frmZubtest9::Timer3_Timer() {}
void frmZubtest9::cmdCalc_Click() {}
void frmZubtest9::txtUnits_Click() {}

}  // namespace exam
