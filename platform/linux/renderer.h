// Keeps one Qt window per shown form and one widget per control in step with the model, and
// feeds what the user does back through ui::input. A full pass runs after every event. A form's
// window is placed by its WindowPlacement, each control's widget kept by the adapter of its kind,
// and which window to raise or to trust is decided by the Activation.
#pragma once

#include <QObject>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/linux/activation.h"
#include "platform/linux/form_widgets.h"
#include "platform/linux/window_placement.h"
#include "platform/ui/form.h"

namespace platform::linux_backend {

class Renderer : public QObject, public ui::Observer, public FormWindowEvents {
 public:
  Renderer();
  ~Renderer() override;

  // Runs a pass soon (once, however often it is asked).
  void RequestSync();
  // Runs a pass now, unless one is running.
  void SyncNow();

  // The window of a form (null when it has none).
  QWidget* WindowOf(const ui::Form* form);
  // The outer rectangle of a form in screen pixels.
  ui::Rect WindowRect(const ui::Form& form);
  // Closes one of this program's windows as its close box would; false when the id is not ours.
  bool CloseOwnWindow(unsigned long windowId);
  int MeasuredCaption() const { return measuredCaption_; }
  // Tells the application-title window which window to bring up.
  std::function<void(unsigned long)> ActivationTargetChanged;
  // Without a window manager a maximized window is sized here.
  std::function<bool()> WindowManagerRunning;

  // ui::Observer
  void FormShown(ui::Form&) override;
  void FormHidden(ui::Form&) override;
  void FormActivated(ui::Form&) override;
  void FormUnloaded(ui::Form&) override;
  void FocusChanged(ui::Form&, ui::Control*) override;
  void FormRefreshed(ui::Form&) override;
  void Changed() override;

  // FormWindowEvents
  void WindowActivated(ui::Form& form) override;
  bool WindowCloseRequested(ui::Form& form) override;
  void WindowGeometryChanged(ui::Form& form) override;
  bool FormAlive(const ui::Form* form) const override;

  struct ControlView;
  struct FormView;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Sync();
  void SyncForm(ui::Form& form);
  void SyncControls(FormView& view);
  // Reads back what the window got once the window system has acted on it.
  void ReportGeometryLater(ui::Form& form);
  // Tells the model of a window's new geometry, after the running pass.
  void DeliverResize(ui::Form& form, const WindowPlacement::Resize& resize);
  void DropView(FormView& view);
  FormView* ViewOf(const ui::Form* form);
  // The form whose window (or native child window) the object is; nullptr for any other.
  FormView* ViewOfWindow(const QObject* object);
  bool ControlAlive(const ui::Form* form, const ui::Control* control) const;
  // Runs input now, or just after the running pass (a pass must not see the model change).
  void Deliver(std::function<void()> input);
  ui::Control* ControlAt(FormView& view, const QPoint& windowPos, QWidget** widget);
  bool KeyEvent(FormView& view, QKeyEvent& event);
  bool FocusInEmbedded(FormView& view);
  void MouseEvent(FormView& view, QMouseEvent& event);
  void UpdateActivationTarget();

  std::map<const ui::Form*, std::unique_ptr<FormView>> views_;
  bool syncPosted_ = false;
  bool syncing_ = false;
  bool resync_ = false;
  Activation activation_;
  int measuredCaption_ = 0;
};

}  // namespace platform::linux_backend
