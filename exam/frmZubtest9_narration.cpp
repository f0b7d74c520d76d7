// The narration link: requests to the viewer through BKwav. Hint asks for the current question's
// section; a click on the bare background, Esc and the window's unloading stop the clip.
#include <exception>

#include "exam/bank.h"
#include "exam/forms.h"
#include "exam/frmWelcome.h"
#include "exam/frmZubtest9.h"
#include "exam/single_instance.h"
#include "links/narration.h"
#include "platform/services/services.h"

namespace exam {
namespace {

constexpr int kEscape = 27;

}  // namespace

void frmZubtest9::Form_Load() { OpenNarrationLink(); }

void frmZubtest9::OpenNarrationLink() { BKwav.Open(links::kBKwav, ApplicationTitle()); }

void frmZubtest9::SendToViewer(const std::string& request) { links::SendToViewer(BKwav, request); }

void frmZubtest9::cmdHint_Click() {
  try {
    const int bankNumber = static_cast<int>(ExamGrid.at(CurQ)[slot::BankNumber].Number());
    SendToViewer(links::NarrationRequest(BankText(EntryId(bankNumber, entry::Section))));
  } catch (const std::exception&) {
    // No question on screen: nothing to ask for.
  }
}

void frmZubtest9::Form_MouseUp(int, int, int, int) {
  picFigure.Visible = false;
  SendToViewer(links::StopRequest);
}

void frmZubtest9::Form_KeyPress(int& keyAscii) {
  if (keyAscii != kEscape) return;
  keyAscii = 0;
  picFigure.Visible = false;
  SendToViewer(links::StopRequest);
}

void frmZubtest9::Form_QueryUnload(bool&, ui::UnloadMode mode) {
  SendToViewer(links::StopRequest);
  BKwav.Release();
  // Closed by the system (another module's exam sends Alt+F4) rather than by the marker's exit:
  // the set-up dialog stays loaded and hidden, so the program ends here instead of living on
  // without a window.
  if (mode != ui::UnloadMode::FormCode) platform::Current().process().End();
}

}  // namespace exam
