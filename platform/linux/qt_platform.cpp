/*
 * Builds the Linux platform from its parts and ties them to one renderer: the loop asks it for a
 * pass, the dialogs and the desktop look windows up through it, and the renderer reports the
 * activation target to the desktop and asks it whether a window manager runs. The constructor
 * installs the platform and the renderer as the model's observer, and the destructor removes them
 * in reverse order.
 */
#include "platform/linux/qt_platform.h"

#include <stdexcept>

#include "platform/linux/qt_media_player.h"

namespace platform::linux_backend {

// Each lambda captures this and reaches renderer_, which is declared first and so is built before
// the members that hold these lambdas.
QtPlatform::QtPlatform(std::vector<std::string> args)
    : loop_([this] { renderer_.RequestSync(); }),
      dialogs_([this](const ui::Form* form) { return renderer_.WindowOf(form); }),
      desktop_(
          X11Desktop::Hooks{[this](const ui::Form& form) { return renderer_.WindowRect(form); },
                            [this](unsigned long id) { return renderer_.CloseOwnWindow(id); },
                            [this] { return renderer_.MeasuredCaption(); }}),
      process_(std::move(args)) {
  renderer_.ActivationTargetChanged = [this](unsigned long id) {
    desktop_.SetActivationTarget(id);
  };
  renderer_.WindowManagerRunning = [this] { return desktop_.WindowManagerRunning(); };
  Install(this);
  ui::SetObserver(&renderer_);
}

QtPlatform::~QtPlatform() {
  ui::SetObserver(nullptr);
  Install(nullptr);
}

namespace {
// A function-local static, so SetBrowserFactory works before any platform exists; it stays empty
// until one is set.
BrowserFactory& InstalledBrowserFactory() {
  static BrowserFactory factory;
  return factory;
}
}  // namespace

void SetBrowserFactory(BrowserFactory factory) { InstalledBrowserFactory() = std::move(factory); }

std::unique_ptr<Browser> QtPlatform::CreateBrowser() {
  // An empty factory means no browser support was installed.
  if (!InstalledBrowserFactory())
    throw std::logic_error("this program was built without a browser");
  return InstalledBrowserFactory()();
}

std::unique_ptr<MediaPlayer> QtPlatform::CreateMediaPlayer() {
  return std::make_unique<QtMediaPlayer>();
}

}  // namespace platform::linux_backend
