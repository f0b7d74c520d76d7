// The size class of the course window and the reload of the shown page in the variant of the
// class after every resize.
#include <cmath>

#include "platform/services/services.h"
#include "viewer/frmBK.h"
#include "viewer/page_names.h"
#include "viewer/size_class.h"
#include "viewer/skip_failure.h"

namespace viewer {

void frmBK::ClassifyScreen() {
  ScreenSize = SizeClassOf(ScreenWidth, ScreenHeight);
  picAVI.Move(0, 0, ScreenWidth * ui::kTwipsPerPixel, ScreenHeight * ui::kTwipsPerPixel);
}

void frmBK::Form_Resize() {
  // Maximizing below raises Resize again; that inner run would only reload the same page twice.
  if (resizing_) return;
  resizing_ = true;
  struct Done {
    bool& flag;
    ~Done() { flag = false; }
  } done{resizing_};

  auto& desktop = platform::Current().desktop();
  SkipFailure([&] {
    if (State() == ui::WindowState::Normal && Left < 0) Move(1500, 1500);
  });
  SkipFailure([&] { Web1.Move(Web1.Left, Web1.Top, Width, Height); });
  SkipFailure([&] {
    ScreenHeight =
        static_cast<int>(std::lround(static_cast<double>(InnerHeight) / ui::kTwipsPerPixel)) +
        desktop.CaptionHeight();
    ScreenWidth =
        static_cast<int>(std::lround(static_cast<double>(InnerWidth) / ui::kTwipsPerPixel));
  });
  // A minimized window shows no client area, so it never measures the screen's size: its last
  // size, still on record, must not bring it back from the task bar maximized.
  SkipFailure([&] {
    if (State() != ui::WindowState::Minimized && ScreenWidth == desktop.ScreenWidth() &&
        ScreenHeight == desktop.ScreenHeight())
      SetWindowState(ui::WindowState::Maximized);
  });
  SkipFailure([&] {
    if (State() == ui::WindowState::Maximized) {
      ScreenWidth = desktop.ScreenWidth();
      ScreenHeight = desktop.ScreenHeight();
    }
  });
  ClassifyScreen();
  SkipFailure([&] {
    const std::string address = RewriteForClass(Web1.Browser().LocationURL(), FileLocn, ScreenSize);
    // Nothing is loaded yet: there is nothing to reload. A special page has no variants, and
    // loading it again would bring its finding window up a second time: while a finding window
    // hands its state to the hidden course window, that would rebuild the window's list under
    // the user's selection and flash the course window in between.
    const auto page = CoursePageName(address);
    if (!address.empty() && !(page && IsSpecialPage(*page))) Web1.Browser().Navigate(address);
  });
}

}  // namespace viewer
