/*
 * Picks the adapter for a control by its kind and gives it the form's window and, for controls
 * that report input, the links. The browser and the player get no widget of their own. The widget
 * of their service object is wrapped instead, but only when that service belongs to this backend.
 * Otherwise, and for a timer, the result is null.
 */
#include "platform/linux/control_adapters.h"

#include "platform/linux/button_adapters.h"
#include "platform/linux/canvas_adapters.h"
#include "platform/linux/embedded_adapter.h"
#include "platform/linux/embedded_widget.h"
#include "platform/linux/label_adapter.h"
#include "platform/linux/list_box_adapter.h"
#include "platform/linux/qt_media_player.h"
#include "platform/linux/text_box_adapter.h"

namespace platform::linux_backend {

std::unique_ptr<ControlAdapter> MakeControlAdapter(ui::Control& c, QWidget* window,
                                                   ControlAdapter::Links links) {
  switch (c.ControlKind()) {
    case ui::Kind::CommandButton:
      return std::make_unique<CommandButtonAdapter>(window, std::move(links));
    case ui::Kind::OptionButton:
      return std::make_unique<OptionButtonAdapter>(window, std::move(links));
    case ui::Kind::Label:
      return std::make_unique<LabelAdapter>(window);
    case ui::Kind::TextBox:
      return std::make_unique<TextBoxAdapter>(window, static_cast<ui::TextBox&>(c).MultiLine,
                                              std::move(links));
    case ui::Kind::ListBox:
      return std::make_unique<ListBoxAdapter>(window, std::move(links));
    case ui::Kind::PictureBox:
      return std::make_unique<PictureBoxAdapter>(window, std::move(links));
    case ui::Kind::Image:
      return std::make_unique<ImageAdapter>(window, std::move(links));
    case ui::Kind::WebBrowser: {
      auto* b = dynamic_cast<EmbeddedWidget*>(&static_cast<ui::WebBrowser&>(c).Browser());
      if (!b) return nullptr;
      // A browser's widget counts as shown at every query.
      return std::make_unique<EmbeddedAdapter>(b->Widget(), window, [] { return true; });
    }
    case ui::Kind::MediaPlayer: {
      auto* p = dynamic_cast<QtMediaPlayer*>(&static_cast<ui::MediaPlayer&>(c).Player());
      if (!p) return nullptr;
      // The player is captured and asked at each query, not once here, so the answer follows
      // whatever mode it is in then.
      return std::make_unique<EmbeddedAdapter>(p->Widget(), window,
                                               [p] { return p->ShowsVideo(); });
    }
    case ui::Kind::Timer:
      break;
  }
  // Reached for a timer and for any kind the switch does not list.
  return nullptr;
}

}  // namespace platform::linux_backend
