// The narration link through BKwav: to be filled by the narration work.
#include "exam/frmZubtest9.h"

namespace exam {

void frmZubtest9::Form_Load() {}
void frmZubtest9::OpenNarrationLink() {}
void frmZubtest9::SendToViewer(const std::string&) {}
void frmZubtest9::cmdHint_Click() {}
void frmZubtest9::Form_MouseUp(int, int, int, int) {}
void frmZubtest9::Form_KeyPress(int&) {}
void frmZubtest9::Form_QueryUnload(bool&, ui::UnloadMode) {}

}  // namespace exam
