/*
 * Ties a text box's TextBoxLink to the control machinery: the link's widget becomes the control's
 * widget, and each sync applies colours, alignment and frame, then lets the link show the text and
 * selection.
 */
#include "platform/linux/text_box_adapter.h"

#include <QLineEdit>

#include "platform/linux/text_box_link.h"

namespace platform::linux_backend {

// Delegates so that the link, and with it the widget ControlAdapter needs, exists before the base
// is built.
TextBoxAdapter::TextBoxAdapter(QWidget* window, bool multiLine, Links links)
    : TextBoxAdapter(new TextBoxLink(
                         window, multiLine,
                         [control = links.Control] { return static_cast<ui::TextBox*>(control()); },
                         links.Deliver),
                     window) {}

TextBoxAdapter::TextBoxAdapter(TextBoxLink* link, QWidget* window)
    : ControlAdapter(link->Widget(), window), link_(link) {}

void TextBoxAdapter::SyncKind(ui::Control& c, const Changes& changed) {
  auto& box = static_cast<ui::TextBox&>(c);
  // Returns early because the old widget's kind no longer matches the box.
  if (link_->MultiLine() != box.MultiLine) {
    NeedsNewWidget();
    return;
  }
  QWidget* w = Widget();
  if (changed.Colors) SetColors(w, QPalette::Base, QPalette::Text, c);
  if (auto* e = qobject_cast<QLineEdit*>(w); e && changed.Shape) {
    e->setAlignment(AlignmentOf(c.Alignment) & Qt::AlignHorizontal_Mask);
    e->setFrame(true);  // text boxes keep the sunken frame Windows gives them by default
  }
  link_->Sync(box);
}

}  // namespace platform::linux_backend
