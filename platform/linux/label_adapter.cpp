/*
 * Keeps a QLabel in step with a label model and touches only the properties whose group changed.
 * Word wrap and opacity are also compared against cached copies, so a change to either applies
 * even when its group is not flagged.
 */
#include "platform/linux/label_adapter.h"

#include <QLabel>

#include "platform/linux/qt_fonts.h"

namespace platform::linux_backend {
namespace {

QLabel* NewLabel(QWidget* window) {
  auto* l = new QLabel(window);
  // Plain text, so a caption is never taken for rich-text markup.
  l->setTextFormat(Qt::PlainText);
  return l;
}

}  // namespace

LabelAdapter::LabelAdapter(QWidget* window) : ControlAdapter(NewLabel(window), window) {}

QString LabelAdapter::WithoutAccessMarks(const std::string& caption) {
  QString text = ToQString(caption), out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    // Skips the '&' and appends the next character, whatever it is. "A&&b" gives "A&b", "&File"
    // gives "File", and a trailing '&' stays.
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

void LabelAdapter::SyncKind(ui::Control& c, const Changes& changed) {
  auto& label = static_cast<ui::Label&>(c);
  auto* l = static_cast<QLabel*>(Widget());
  if (changed.Caption) l->setText(WithoutAccessMarks(c.Caption));
  if (changed.Shape || label.WordWrap != wordWrap_) {
    l->setAlignment(AlignmentOf(c.Alignment));
    l->setWordWrap(label.WordWrap);
    l->setFrameStyle(c.Border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    wordWrap_ = label.WordWrap;
  }
  if (changed.Colors || label.Opaque != opaque_) {
    l->setAutoFillBackground(label.Opaque);
    SetColors(l, QPalette::Window, QPalette::WindowText, c);
    opaque_ = label.Opaque;
  }
}

}  // namespace platform::linux_backend
