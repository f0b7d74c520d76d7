/*
 * Controls that each wrap a browser or a media player obtained from the platform services. The
 * browser's DocumentComplete is passed on to the control's own handler.
 */
#include "platform/ui/control.h"
#include "platform/ui/dispatch.h"

namespace ui {

WebBrowser::WebBrowser(Form& form, std::string name)
    : Control(form, Kind::WebBrowser, std::move(name)),
      browser_(platform::Current().CreateBrowser()) {
  browser_->DocumentComplete = [this](const std::string& url) {
    // A load that finishes after the process has ended raises no handler.
    if (ProcessHasEnded()) return;
    RunHandler([&] {
      if (DocumentComplete) DocumentComplete(url);
    });
  };
}

MediaPlayer::MediaPlayer(Form& form, std::string name)
    : Control(form, Kind::MediaPlayer, std::move(name)),
      player_(platform::Current().CreateMediaPlayer()) {}

}  // namespace ui
