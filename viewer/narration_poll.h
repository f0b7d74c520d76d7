// The first instance's once-a-second look into the narration and hand-off blocks.
#pragma once

namespace viewer {

class frmBK;

// One TimerEnd tick: takes a narration request (play or stop) and opens or closes the badge.
void PollBlocks(frmBK& bk);

}  // namespace viewer
