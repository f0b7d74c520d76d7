// Placeholder body until the narration and badge poll lands; replace this file.
#include "viewer/narration_poll.h"

namespace viewer {

void PollBlocks(frmBK&) {}

}  // namespace viewer
