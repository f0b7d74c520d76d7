// Placeholder bodies until the second-instance hand-off and the pop-up land; replace this file.
#include "viewer/handoff.h"

#include "viewer/frmBK.h"

namespace viewer {

void HandOff(frmBK& bk) { bk.EndBK(); }

void ClosePopup() {}

void frmBK::TimerPop_Timer() {}
void frmBK::Timer3D_Timer() {}
void frmBK::TimerQsim_Timer() {}

}  // namespace viewer
