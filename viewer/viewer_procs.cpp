/*
 * Wraps the platform's existence tests and tick count for the viewer. A test that ends in an error
 * shows a box and loops, testing again on OK. PauseSecond keeps serving events until the tick
 * count has moved 1000.
 */
#include "viewer/viewer_procs.h"

#include "platform/services/services.h"
#include "viewer/forms.h"
#include "viewer/frmBK.h"

namespace viewer {

bool FileExists(const std::string& path) {
  auto& p = platform::Current();
  for (;;) {
    switch (p.files().FileExists(path)) {
      case platform::Existence::Yes:
        return true;
      case platform::Existence::No:
        return false;
      case platform::Existence::Error:
        break;
    }
    // Only the Error case reaches this box; OK falls back into the loop to test again.
    const int answer = p.dialogs().MsgBox({"Please run Setup on the USB",
                                           ui::mb::OKCancel | ui::mb::Exclamation,
                                           "Vandor",
                                           nullptr,
                                           {}});
    // Any answer but OK goes to EndBK, unlike FolderExists, which gives up with false.
    if (answer != ui::mb::OK) TheForm<frmBK>().EndBK();
  }
}

bool FolderExists(const std::string& path) {
  // An empty path returns before the platform is asked, so it never brings up the File Error box.
  if (path.empty()) return false;
  auto& p = platform::Current();
  for (;;) {
    switch (p.files().FolderExists(path)) {
      case platform::Existence::Yes:
        return true;
      case platform::Existence::No:
        return false;
      case platform::Existence::Error:
        break;
    }
    const int answer = p.dialogs().MsgBox(
        {"File Error", ui::mb::OKCancel | ui::mb::Exclamation, "File Error", nullptr, {}});
    if (answer != ui::mb::OK) return false;
  }
}

std::uint32_t TickNow() { return platform::Current().loop().TickCount(); }

void PauseSecond() {
  const std::uint32_t start = TickNow();
  // Unsigned difference: the wrap of the tick count neither shortens nor lengthens the wait.
  do {
    platform::Current().loop().DoEvents();
  } while (static_cast<std::uint32_t>(TickNow() - start) < 1000u);
}

}  // namespace viewer
