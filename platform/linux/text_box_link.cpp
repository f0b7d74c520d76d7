/*
 * Keeps a QLineEdit or QPlainTextEdit and the model's text box in step both ways. Sync writes
 * limit, lock, text and selection into the widget; Edited and CaretMoved convert the widget's text
 * and selection into model characters and CR LF breaks and pass them to deliver_, which applies
 * them to the box if it still exists. agreed_ holds the selection both sides last agreed on.
 */
#include "platform/linux/text_box_link.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextCursor>

#include "platform/linux/qt_fonts.h"
#include "platform/ui/input.h"

namespace platform::linux_backend {
namespace {

// Qt counts UTF-16 units, the model characters.
int CharsBefore(const QString& text, int utf16) {
  // A surrogate pair is one code point, so a letter plus a pair, three UTF-16 units, gives 2.
  return static_cast<int>(QStringView(text).left(utf16).toUcs4().size());
}

int Utf16Before(const QString& text, int chars) {
  int i = 0;
  for (int n = 0; i < text.size() && n < chars; ++n) {
    // A high surrogate followed by another unit takes two units; the loop stops at the text's end
    // if chars is larger.
    i += text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
  }
  return i;
}

}  // namespace

TextBoxLink::TextBoxLink(QWidget* parent, bool multiLine, std::function<ui::TextBox*()> box,
                         std::function<void(std::function<void()>)> deliver)
    : box_(std::move(box)), deliver_(std::move(deliver)) {
  if (multiLine) {
    plain_ = new QPlainTextEdit(parent);
    // A child of its widget, so it is deleted along with it.
    setParent(plain_);
    connect(plain_, &QPlainTextEdit::textChanged, this, &TextBoxLink::Edited);
    connect(plain_, &QPlainTextEdit::cursorPositionChanged, this, &TextBoxLink::CaretMoved);
    connect(plain_, &QPlainTextEdit::selectionChanged, this, &TextBoxLink::CaretMoved);
    return;
  }
  line_ = new QLineEdit(parent);
  setParent(line_);
  // textEdited, unlike textChanged, comes only from the user; the caret already stands where
  // the edit left it.
  connect(line_, &QLineEdit::textEdited, this, &TextBoxLink::Edited);
  connect(line_, &QLineEdit::cursorPositionChanged, this, &TextBoxLink::CaretMoved);
  connect(line_, &QLineEdit::selectionChanged, this, &TextBoxLink::CaretMoved);
}

QWidget* TextBoxLink::Widget() const {
  return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(plain_);
}

QString TextBoxLink::Shown(QString model) const {
  // For instance "a\r\nb" is shown as "a\nb".
  return plain_ ? model.replace(QStringLiteral("\r\n"), QStringLiteral("\n")) : model;
}

QString TextBoxLink::Model(QString shown) const {
  return plain_ ? shown.replace(QLatin1Char('\n'), QStringLiteral("\r\n")) : shown;
}

QString TextBoxLink::ShownText() const { return line_ ? line_->text() : plain_->toPlainText(); }

QString TextBoxLink::WidgetText() const { return Model(ShownText()); }

TextBoxLink::Selection TextBoxLink::WidgetSelection() const {
  const QString shown = ShownText();
  int start = 0, end = 0;
  if (line_) {
    start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    end = line_->hasSelectedText() ? line_->selectionEnd() : start;
  } else {
    const QTextCursor c = plain_->textCursor();
    start = c.selectionStart();
    end = c.selectionEnd();
  }
  // Counted in the model's characters: a line break the widget shows is the model's CR LF.
  const auto modelChars = [&](int utf16) {
    // Converting the prefix first makes each shown break count two: in "a\nb" position 2 becomes
    // 3.
    const QString before = Model(shown.left(utf16));
    return CharsBefore(before, static_cast<int>(before.size()));
  };
  const int first = modelChars(start);
  return {first, modelChars(end) - first};
}

void TextBoxLink::ShowSelection(const QString& text, Selection s) {
  const auto shownAt = [&](int chars) {
    // The inverse: for "a\r\nb", 3 characters give 2 shown units.
    return static_cast<int>(Shown(text.left(Utf16Before(text, chars))).size());
  };
  const int start = shownAt(s.Start);
  const int end = shownAt(s.Start + s.Length);
  if (line_) {
    line_->setSelection(start, end - start);
    return;
  }
  QTextCursor c = plain_->textCursor();
  c.setPosition(start);
  c.setPosition(end, QTextCursor::KeepAnchor);
  plain_->setTextCursor(c);
}

void TextBoxLink::Sync(const ui::TextBox& box) {
  QWidget* w = Widget();
  // Keeps the changes below from coming back through Edited or CaretMoved.
  const QSignalBlocker block(w);
  bool showSelection = false;
  if (line_) {
    const int maxLength = box.MaxLength > 0 ? box.MaxLength : 32767;
    if (maxLength != maxLength_) {
      line_->setMaxLength(maxLength);  // sets the text again, caret and all
      maxLength_ = maxLength;
      showSelection = true;
    }
  }
  // lockApplied_ makes the first sync set read-only even when Locked is false.
  if (!lockApplied_ || box.Locked != locked_) {
    if (line_) line_->setReadOnly(box.Locked);
    if (plain_) plain_->setReadOnly(box.Locked);
    locked_ = box.Locked;
    lockApplied_ = true;
  }
  const QString text = ToQString(box.Text());
  // Compared in shown form, so an unchanged text keeps the user's caret.
  if (ShownText() != Shown(text)) {
    if (line_) line_->setText(text);
    if (plain_) plain_->setPlainText(Shown(text));
    showSelection = true;
  }
  const Selection model{box.SelStart, box.SelLength};
  // Shown again after text or limit were set, since those move the caret; otherwise only when code
  // changed it.
  if (showSelection || model != agreed_) {
    ShowSelection(text, model);
    agreed_ = model;
  }
}

void TextBoxLink::Edited() {
  ui::TextBox* box = box_();
  if (!box) return;
  const std::string text = FromQString(WidgetText());
  const Selection s = WidgetSelection();
  // So caret signals reporting this same selection send nothing more.
  agreed_ = s;
  // Captures box_ rather than box, so a box gone by the time the call runs is skipped.
  deliver_([box = box_, text, s] {
    if (ui::TextBox* b = box()) ui::input::TextEdited(*b, text, s.Start, s.Length);
  });
}

void TextBoxLink::CaretMoved() {
  const Selection s = WidgetSelection();
  if (s == agreed_ || !box_()) return;
  agreed_ = s;
  deliver_([box = box_, s] {
    if (ui::TextBox* b = box()) ui::input::SelectionMoved(*b, s.Start, s.Length);
  });
}

}  // namespace platform::linux_backend
