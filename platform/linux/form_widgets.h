// The Qt widgets that draw a form and the controls Qt has no widget for. They draw what the
// model holds through a getter that answers null once the model object is gone.
#pragma once

#include <QFrame>
#include <QWidget>
#include <functional>

#include "platform/ui/form.h"

namespace platform::linux_backend {

// What the window tells the renderer.
class FormWindowEvents {
 public:
  virtual ~FormWindowEvents() = default;
  virtual void WindowActivated(ui::Form& form) = 0;
  // True when the close is to go ahead (the model unloaded the form).
  virtual bool WindowCloseRequested(ui::Form& form) = 0;
  virtual void WindowGeometryChanged(ui::Form& form) = 0;
  virtual bool FormAlive(const ui::Form* form) const = 0;
};

class FormWindow : public QWidget {
 public:
  FormWindow(FormWindowEvents& events, ui::Form& form);
  ui::Form& Form() const { return form_; }

 protected:
  bool event(QEvent* e) override;
  void paintEvent(QPaintEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  FormWindowEvents& events_;
  ui::Form& form_;
};

// A picture box: its background, picture and printed text, inside an optional sunken border.
class CanvasWidget : public QFrame {
 public:
  CanvasWidget(QWidget* parent, std::function<const ui::Canvas*()> canvas);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::function<const ui::Canvas*()> canvas_;
};

// An image control: its picture at its own size, or stretched over the control.
class ImageWidget : public QWidget {
 public:
  ImageWidget(QWidget* parent, std::function<const ui::Image*()> image);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  std::function<const ui::Image*()> image_;
};

}  // namespace platform::linux_backend
