// A second copy of the viewer: acts on its command line and ends (or waits, hidden).
#pragma once

namespace viewer {

class frmBK;

// The second-instance branch of the course window's start-up, after the blocks are open. Ends
// the process through EndBK, or leaves a waiting timer or the pop-up running.
void HandOff(frmBK& bk);

// Closes the pop-up window if it is open; the last step of EndBK before the process ends.
void ClosePopup();

}  // namespace viewer
