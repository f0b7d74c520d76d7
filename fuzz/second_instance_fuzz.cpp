// A second copy of the viewer started with an arbitrary command line: the parsing of every
// branch ("/POPJPG=" included) and the whole hand-off on the test backend, which must end the
// instance without showing the course window.
//
// Input fields (NUL between them): the command line; a byte of circumstances (bit 0: the lab
// programs' windows are open, bit 1: programs can be started, bit 2: the left button is down).
#include <algorithm>

#include "fuzz/fuzz_input.h"
#include "links/handoff.h"
#include "tests/viewer/viewer_process.h"
#include "viewer/handoff_command.h"
#include "viewer/popup_command.h"

namespace {

using fuzz::Expect;
using viewer::HandoffAction;

void CheckParsing(const std::string& commandLine) {
  const viewer::HandoffRequest r = viewer::ParseHandoffCommand(commandLine);
  if (r.Action == HandoffAction::StartExam) {
    Expect(!r.Module.empty() && std::all_of(r.Module.begin(), r.Module.end(),
                                            [](char c) { return c >= '0' && c <= '9'; }),
           "only a module number reaches the exam program's path");
  }
  if (r.Action == HandoffAction::HandLabFile) {
    Expect(r.Target != nullptr, "a lab file has its target");
    Expect(r.LabFile.find('/') == std::string::npos && r.LabFile.find("..") == std::string::npos,
           "a lab file stays in its lab folder");
  }
  const auto popup = viewer::ParsePopupCommand(commandLine);
  const bool markers =
      commandLine.find("/W") != std::string::npos && commandLine.find("/H") != std::string::npos;
  Expect(popup.has_value() == markers, "the pop-up needs both markers");
  if (!popup) return;
  Expect(popup->PopFile.size() <= commandLine.size() &&
             (popup->PopFile.empty() ||
              commandLine.compare(8, popup->PopFile.size(), popup->PopFile) == 0),
         "the pop-up's file is the text after \"/POPJPG=\"");
  for (const ui::Point cursor : {ui::Point{0, 0}, ui::Point{1919, 1079}, ui::Point{-5, 99999}}) {
    const ui::Rect place = viewer::PopupPlacement(*popup, cursor, 1920, 1080);
    Expect(place.Width >= 700 || popup->WidthPx < 0, "the frame allowance is kept");
    Expect(place.Width >= 0 && place.Width <= 1920 * 15 && place.Height >= 0 &&
               place.Height <= 1080 * 15,
           "the pop-up never exceeds the screen");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto in = fuzz::Fields(data, size, 2);
  const std::string& commandLine = in[0];
  const unsigned circumstances = in[1].empty() ? 0u : static_cast<unsigned char>(in[1][0]);
  CheckParsing(commandLine);

  viewer::testing_support::ViewerProcess p;
  if (circumstances & 1u) p.tp.WindowTitles = {"Trimsel - lab", "Quollsim"};
  if (circumstances & 2u) p.tp.Startable = {"*"};
  p.tp.LeftButton = (circumstances & 4u) != 0;
  viewer::frmBK& bk = p.Start(commandLine, true);
  // The longest life: a lab program's 40 s wait, or a pop-up until the left button.
  p.tp.Advance(42000);
  p.tp.LeftButton = true;
  p.tp.Advance(100);
  Expect(p.tp.HasEnded, "every second instance ends");
  Expect(!bk.Visible(), "a second instance never shows the course window");
  Expect(p.tp.Boxes.size() <= 1, "at most the one not-found box");

  const viewer::HandoffRequest r = viewer::ParseHandoffCommand(commandLine);
  if (r.Action == HandoffAction::HandLabFile) {
    const auto expected =
        links::EncodeHandoffPath(viewer::LabFilePath(bk.AppData, *r.Target, r.LabFile));
    const auto& block = p.Block("QuollName");
    Expect(std::equal(expected.begin(), expected.end(), block.begin(), block.end()),
           "QuollName holds the handed path");
  } else {
    const auto& block = p.Block("QuollName");
    Expect(std::all_of(block.begin(), block.end(), [](std::uint8_t b) { return b == 0; }),
           "only a lab file writes QuollName");
  }
  return 0;
}
