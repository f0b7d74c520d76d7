// A text box's Qt widget bound to the model's text box. What the user does in the widget
// (typing, deleting, cutting, pasting, moving the caret, selecting) reaches the model as edits
// and caret moves; text, selection, limit and lock set by code reach the widget without moving
// a caret the user placed.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "platform/ui/control.h"

class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace platform::linux_backend {

class TextBoxLink : public QObject {
  Q_OBJECT

 public:
  // box answers the model's text box, or null once it is gone; deliver runs user input on the
  // model. The link lives as long as its widget.
  TextBoxLink(QWidget* parent, bool multiLine, std::function<ui::TextBox*()> box,
              std::function<void(std::function<void()>)> deliver);
  QWidget* Widget() const;
  bool MultiLine() const { return plain_ != nullptr; }
  // Shows the text, selection, limit and lock that the model holds.
  void Sync(const ui::TextBox& box);

 private:
  struct Selection {
    int Start = -1, Length = -1;  // characters
    bool operator==(const Selection&) const = default;
  };
  // A multi-line widget keeps one character for a line break, which the model writes CR LF:
  // the model's text as the widget shows it, and the widget's text in the model's form.
  QString Shown(QString model) const;
  QString Model(QString shown) const;
  QString ShownText() const;
  QString WidgetText() const;
  Selection WidgetSelection() const;
  void ShowSelection(const QString& text, Selection s);
  void Edited();
  void CaretMoved();

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  std::function<ui::TextBox*()> box_;
  std::function<void(std::function<void()>)> deliver_;
  // What the widget shows as the model last knew it: a model that differs was changed by code.
  Selection agreed_;
  int maxLength_ = -1;
  bool locked_ = false, lockApplied_ = false;
};

}  // namespace platform::linux_backend
