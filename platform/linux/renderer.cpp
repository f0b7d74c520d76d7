/*
 * Mirrors the model's forms onto Qt windows. Observer callbacks and input only ask for a pass,
 * which is posted once to the event loop. The pass walks every live form and creates, updates,
 * hides or drops its window and control widgets. Input enters through an application-wide event
 * filter, is matched to the form and the control under it, and runs against the model through
 * ui::input, after which another pass is asked for. The model must not change while a pass runs,
 * so input arriving then is deferred through Deliver, and key and mouse events are left to Qt.
 */
#include "platform/linux/renderer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "platform/linux/activation.h"
#include "platform/linux/canvas_painter.h"
#include "platform/linux/control_adapters.h"
#include "platform/linux/key_codes.h"
#include "platform/linux/qt_fonts.h"
#include "platform/linux/qt_loop.h"
#include "platform/linux/window_placement.h"
#include "platform/ui/input.h"

namespace platform::linux_backend {
namespace {

constexpr int kTw = ui::kTwipsPerPixel;
// The longest time FormRefreshed waits for a newly shown window to be exposed, in milliseconds.
constexpr int kExposeWaitMs = 1000;

// These controls' widgets handle their own mouse clicks and Alt keys, so the filter lets those
// events through untouched.
bool IsEmbedded(ui::Kind k) { return k == ui::Kind::WebBrowser || k == ui::Kind::MediaPlayer; }

}  // namespace

// Kind is recorded when the widget is made, so SyncControls can notice that a control's kind
// changed and rebuild its widget.
struct Renderer::ControlView {
  ui::Kind Kind;
  std::unique_ptr<ControlAdapter> Adapter;  // null for a control without a widget
  QWidget* Widget() const { return Adapter ? Adapter->Widget() : nullptr; }
};

struct Renderer::FormView {
  ui::Form* Form = nullptr;
  std::unique_ptr<FormWindow> Window;
  std::unique_ptr<WindowPlacement> Placement;
  std::map<ui::Control*, ControlView> Controls;
  // Signature and Back hold the canvas and back colour last drawn, so the window is repainted only
  // when one of them changes.
  std::size_t Signature = 0;
  ui::Color Back = 0;
  ui::Control* Focus = nullptr;
  // The model moved the focus since the last sync, perhaps away and back: Qt may have moved its
  // own focus meanwhile (a pressed button takes it), so the model's is applied again.
  bool FocusMoved = false;
  // The order the control widgets were last raised in. It is cleared to force a full restack.
  std::vector<ui::Control*> ZOrder;
  // Pressed, PressedForm and DoubleClicked remember what took the last mouse press, so the release
  // goes to it.
  ui::Control* Pressed = nullptr;
  bool PressedForm = false;
  bool DoubleClicked = false;
};

// Key and mouse events are taken where they enter a form's window, before any widget sees them.
Renderer::Renderer() { qApp->installEventFilter(this); }

// The application may be destroyed first, so the filter is removed only while it exists. Views are
// then dropped, which releases control widgets before their windows.
Renderer::~Renderer() {
  if (qApp) qApp->removeEventFilter(this);
  for (auto& [form, view] : views_) DropView(*view);
}

// ---------------------------------------------------------------- passes

void Renderer::RequestSync() {
  // Any number of requests collapse into one queued pass. The flag is reset before the pass runs,
  // so a request made during the pass queues another.
  if (syncPosted_) return;
  syncPosted_ = true;
  QTimer::singleShot(0, this, [this] {
    syncPosted_ = false;
    SyncNow();
  });
}

void Renderer::SyncNow() {
  // A pass asked for from inside a pass, such as from a callback or a nested event loop, only sets
  // resync_, which makes the running pass go round again.
  if (syncing_) {
    resync_ = true;
    return;
  }
  Sync();
}

void Renderer::Sync() {
  syncing_ = true;
  // At most three rounds. A round repeats only if something asked for a pass meanwhile, so a model
  // that keeps changing is bounded here.
  for (int round = 0; round < 3; ++round) {
    resync_ = false;
    // Views whose form has left the model are dropped and erased before any live form is synced.
    for (auto it = views_.begin(); it != views_.end();) {
      if (FormAlive(it->first)) {
        ++it;
        continue;
      }
      DropView(*it->second);
      it = views_.erase(it);
    }
    // The list is read once per round, and each form is checked again just before it is synced.
    std::vector<ui::Form*> forms = ui::AllForms();
    for (ui::Form* f : forms) {
      if (FormAlive(f)) SyncForm(*f);
    }
    // Runs after every form's window has been shown or hidden, so the target reflects this round.
    UpdateActivationTarget();
    if (!resync_) break;
  }
  syncing_ = false;
}

// Outside a pass the input runs at once; during a pass it is queued to run after the pass. Either
// way a pass follows, so the windows show its effect.
void Renderer::Deliver(std::function<void()> input) {
  if (!syncing_) {
    RunGuarded(input);
    RequestSync();
    return;
  }
  QTimer::singleShot(0, this, [this, input = std::move(input)] {
    RunGuarded(input);
    RequestSync();
  });
}

// A linear search of the model's list. A stored pointer is never trusted alone, because a form can
// leave the model while callbacks still hold it.
bool Renderer::FormAlive(const ui::Form* form) const {
  const auto& forms = ui::AllForms();
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

bool Renderer::ControlAlive(const ui::Form* form, const ui::Control* control) const {
  if (!FormAlive(form)) return false;
  const auto& controls = form->Controls();
  return std::find(controls.begin(), controls.end(), control) != controls.end();
}

Renderer::FormView* Renderer::ViewOf(const ui::Form* form) {
  auto it = views_.find(form);
  return it == views_.end() ? nullptr : it->second.get();
}

Renderer::FormView* Renderer::ViewOfWindow(const QObject* object) {
  // Compared by address only: the object may be anyone's (the application's filter sees the web
  // engine's own objects, built without run-time type information), and is asked nothing.
  for (auto& [form, view] : views_) {
    // A view without a window or a native handle cannot be the event's target.
    QWindow* window = view->Window ? view->Window->windowHandle() : nullptr;
    if (!window) continue;
    if (object == window) return view.get();
    // A native child (one of the browser's) has a window of its own inside the form's.
    for (const QWindow* child : window->findChildren<QWindow*>()) {
      if (object == child) return view.get();
    }
  }
  return nullptr;
}

void Renderer::DropView(FormView& view) {
  view.Controls.clear();  // before the window: the browser and the player outlive it
  // Activation forgets the window first. The placement goes before the window, because it was
  // built on a reference to that window.
  activation_.WindowDropped(view.Form);
  view.Placement.reset();
  view.Window.reset();
}

// ---------------------------------------------------------------- forms

void Renderer::SyncForm(ui::Form& form) {
  // A hidden or unloaded form keeps its view and only has its window hidden. Views are dropped
  // only in Sync, for forms that left the model.
  bool wanted = form.Loaded() && form.Visible();
  FormView* view = ViewOf(&form);
  if (!wanted) {
    if (view && view->Window && view->Window->isVisible()) view->Placement->Hide();
    return;
  }
  if (!view) {
    auto created = std::make_unique<FormView>();
    created->Form = &form;
    created->Window = std::make_unique<FormWindow>(*this, form);
    // The placement asks each time whether a window manager runs. If no hook is set, one is
    // assumed to run.
    created->Placement = std::make_unique<WindowPlacement>(
        *created->Window, [this] { return !WindowManagerRunning || WindowManagerRunning(); });
    // The view is stored only after the activation is told about the new window, keyed by the
    // form's address.
    activation_.WindowMade(form);  // activated before it had a window
    view = created.get();
    views_[&form] = std::move(created);
  }
  FormWindow& w = *view->Window;
  view->Placement->ApplyFlags(form);
  QString title = ToQString(form.Caption);
  if (w.windowTitle() != title) w.setWindowTitle(title);
  if (w.toolTip() != ToQString(form.ToolTipText)) w.setToolTip(ToQString(form.ToolTipText));
  // update() only queues a paint, and only when the canvas signature or the back colour changed
  // since the last pass.
  std::size_t signature = CanvasSignature(form);
  if (signature != view->Signature || form.BackColor != view->Back) {
    view->Signature = signature;
    view->Back = form.BackColor;
    w.update();
  }
  // Controls are synced before the window is placed and shown, so it appears with its widgets.
  SyncControls(*view);
  // Apply returns a resize only when it moved or sized the window. The model hears of it through
  // Deliver, after this pass.
  if (auto moved = view->Placement->Apply(form)) DeliverResize(form, *moved);
  if (!w.isVisible()) view->Placement->Show(form);
  // Report what the window really got (a maximized one fills the screen).
  ReportGeometryLater(form);
  // TakeRaise is true once for each pending activation, and the window is then raised and
  // activated.
  if (activation_.TakeRaise(form)) {
    w.raise();
    w.activateWindow();
  }
  // Focus is applied again when the model's active control differs from the last one applied, or
  // when FocusChanged flagged a move. A control without a widget takes no Qt focus.
  ui::Control* focus = form.ActiveControl();
  if (focus != view->Focus || view->FocusMoved) {
    view->Focus = focus;
    view->FocusMoved = false;
    auto it = view->Controls.find(focus);
    if (focus && it != view->Controls.end() && it->second.Widget()) {
      it->second.Widget()->setFocus(Qt::OtherFocusReason);
    }
  }
}

// Queued, because the window system answers a show or a move later. The form may be gone by then,
// hence the check.
void Renderer::ReportGeometryLater(ui::Form& form) {
  QTimer::singleShot(0, this, [this, f = &form] {
    if (FormAlive(f)) WindowGeometryChanged(*f);
  });
}

// ---------------------------------------------------------------- controls

void Renderer::SyncControls(FormView& view) {
  // Drops the entry of each control that left the form, changed kind, or whose adapter reports a
  // stale widget. Erasing the entry destroys its adapter.
  const auto& controls = view.Form->Controls();
  for (auto it = view.Controls.begin(); it != view.Controls.end();) {
    bool alive = std::find(controls.begin(), controls.end(), it->first) != controls.end();
    bool sameKind = alive && it->first->ControlKind() == it->second.Kind;
    bool current = !it->second.Adapter || it->second.Adapter->Current();
    if (alive && sameKind && current) {
      ++it;
      continue;
    }
    it = view.Controls.erase(it);
  }
  for (ui::Control* c : controls) {
    // Timers get no entry and no widget.
    if (c->ControlKind() == ui::Kind::Timer) continue;
    auto it = view.Controls.find(c);
    if (it == view.Controls.end()) {
      ui::Form* form = view.Form;
      // The adapter reaches its control only through a liveness check, and sends its input through
      // Deliver, so it never changes the model in the middle of a pass.
      ControlAdapter::Links links{
          [this, form, c]() { return ControlAlive(form, c) ? c : nullptr; },
          [this](std::function<void()> input) { Deliver(std::move(input)); }};
      ControlView cv{c->ControlKind(), MakeControlAdapter(*c, view.Window.get(), links)};
      it = view.Controls.emplace(c, std::move(cv)).first;
    }
    ControlAdapter* adapter = it->second.Adapter.get();
    // A kind without a widget keeps an entry with a null adapter, so the adapter is not made again
    // on every pass.
    if (!adapter) continue;
    adapter->Sync(*c);
    if (!adapter->Current()) {  // a new widget next pass
      // Clearing ZOrder makes the whole stack be raised again once the new widget exists.
      view.ZOrder.clear();
      RequestSync();
    }
  }
  // Stacking: the higher ZIndex in front.
  std::vector<ui::Control*> order;
  for (ui::Control* c : controls) {
    if (view.Controls.count(c)) order.push_back(c);
  }
  // stable_sort keeps the model's order among equal ZIndex values, and raising in ascending order
  // leaves the highest ZIndex on top. Example: A, B, C with ZIndex 2, 0, 2 become B, A, C, so C
  // ends in front.
  std::stable_sort(order.begin(), order.end(), [](const ui::Control* a, const ui::Control* b) {
    return a->ZIndex() < b->ZIndex();
  });
  // Widgets are raised only when the order changed, since each raise restacks them.
  if (order != view.ZOrder) {
    for (ui::Control* c : order) {
      if (QWidget* w = view.Controls[c].Widget()) w->raise();
    }
    view.ZOrder = order;
  }
}

// ---------------------------------------------------------------- model to windows

void Renderer::FormShown(ui::Form&) { RequestSync(); }

void Renderer::FormHidden(ui::Form&) { RequestSync(); }

void Renderer::FormActivated(ui::Form& form) {
  activation_.Asked(form);
  // A form activated before its first pass is activated once its window exists.
  QTimer::singleShot(0, this, [this, f = &form] {
    // The form may have been unloaded before this timer fired.
    if (!FormAlive(f)) return;
    activation_.Settled(*f);
    SyncNow();
  });
}

void Renderer::FormUnloaded(ui::Form&) { RequestSync(); }

void Renderer::FocusChanged(ui::Form& form, ui::Control*) {
  // Set even when the control is the same as before, so the model's focus is applied again after
  // Qt may have moved its own.
  if (FormView* view = ViewOf(&form)) view->FocusMoved = true;
  RequestSync();
}

void Renderer::Changed() { RequestSync(); }

void Renderer::FormRefreshed(ui::Form& form) {
  // Syncs at once, so the window reflects the model before it is painted synchronously below.
  SyncNow();
  FormView* view = ViewOf(&form);
  if (!view || !view->Window || !view->Window->isVisible()) return;
  FormWindow& w = *view->Window;
  // A window just shown is drawn only once the X server has mapped it; the caller's task may
  // hold the loop for long, so the wait is here, bounded, without taking user input.
  QElapsedTimer waited;
  waited.start();
  // Each wait serves non-input events for at most 20 ms. After kExposeWaitMs the window is painted
  // whether or not it is exposed.
  while (w.windowHandle() && !w.windowHandle()->isExposed() && waited.elapsed() < kExposeWaitMs)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  w.repaint();
  // Hands the drawn picture to the X server now, not at the loop's next turn.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QWidget* Renderer::WindowOf(const ui::Form* form) {
  // Syncs first, so a form shown just now already has its window.
  SyncNow();
  FormView* view = ViewOf(form);
  return view ? view->Window.get() : nullptr;
}

ui::Rect Renderer::WindowRect(const ui::Form& form) {
  FormView* view = ViewOf(&form);
  // A visible window reports its frame, decorations included. Otherwise the model's twips are
  // divided into pixels, truncating.
  if (view && view->Window && view->Window->isVisible()) {
    QRect r = view->Window->frameGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
  }
  return {form.Left / kTw, form.Top / kTw, form.Width / kTw, form.Height / kTw};
}

bool Renderer::CloseOwnWindow(unsigned long windowId) {
  for (auto& [form, view] : views_) {
    // Matched by native window id, among visible windows only.
    if (view->Window && view->Window->isVisible() && view->Window->winId() == windowId) {
      view->Window->close();
      return true;
    }
  }
  return false;
}

void Renderer::UpdateActivationTarget() {
  if (!ActivationTargetChanged) return;
  // Only visible windows are candidates, and Activation::Target picks the id to report from them.
  std::vector<Activation::Shown> shown;
  for (auto& [form, view] : views_) {
    if (view->Window && view->Window->isVisible()) shown.push_back({form, view->Window->winId()});
  }
  ActivationTargetChanged(Activation::Target(shown));
}

// ---------------------------------------------------------------- windows to model

void Renderer::WindowActivated(ui::Form& form) {
  // Arrived decides whether this activation from the window system reaches the model. When it
  // does, the report goes through Deliver.
  if (!activation_.Arrived(form)) return;
  Deliver([this, f = &form] { activation_.FromWindow(*f, [f] { ui::input::Activated(*f); }); });
}

// Returns whether the window may close. An unloaded form closes at once. During a pass the close
// box is queued and the window stays open. Otherwise the handler runs now, and the window closes
// only if the handler unloaded the form or removed it.
bool Renderer::WindowCloseRequested(ui::Form& form) {
  if (!form.Loaded()) return true;
  ui::Form* f = &form;
  if (syncing_) {
    Deliver([f] { ui::input::CloseBox(*f); });
    return false;
  }
  RunGuarded([f] { ui::input::CloseBox(*f); });
  RequestSync();
  return !FormAlive(f) || !f->Loaded();
}

void Renderer::WindowGeometryChanged(ui::Form& form) {
  FormView* view = ViewOf(&form);
  if (!view || !view->Window) return;
  // The measured caption height is passed along. A resize comes back only when the placement has
  // something to report.
  std::optional<WindowPlacement::Resize> resize = view->Placement->Seen(form, measuredCaption_);
  if (resize) DeliverResize(form, *resize);
}

void Renderer::DeliverResize(ui::Form& form, const WindowPlacement::Resize& resize) {
  Deliver([f = &form, r = resize] {
    // With Outer set, the new outer rectangle and inner size are reported. Without it, the form's
    // current geometry is reported again with the new State.
    if (r.Outer) {
      ui::input::Resized(*f, r.State, *r.Outer, r.InnerWidth, r.InnerHeight);
    } else {
      ui::input::Resized(*f, r.State, {f->Left, f->Top, f->Width, f->Height}, f->InnerWidth,
                         f->InnerHeight);
    }
  });
}

ui::Control* Renderer::ControlAt(FormView& view, const QPoint& windowPos, QWidget** widget) {
  // Walks up from the deepest child under the point to the first widget that belongs to a control,
  // so a click on a browser's inner widget finds the browser. If none is found, the form's window
  // is the target and the result is null.
  QWidget* w = view.Window->childAt(windowPos);
  for (; w && w != view.Window.get(); w = w->parentWidget()) {
    for (auto& [control, cv] : view.Controls) {
      if (cv.Widget() == w) {
        *widget = w;
        return control;
      }
    }
  }
  *widget = view.Window.get();
  return nullptr;
}

bool Renderer::eventFilter(QObject* watched, QEvent* event) {
  // Only key and mouse-button events are examined. All others go to Qt untouched.
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
      break;
    default:
      return false;
  }
  FormView* view = ViewOfWindow(watched);
  // Events on windows that are not ours, on a form that is gone, or during a pass, pass through to
  // Qt.
  if (!view || !FormAlive(view->Form) || syncing_) return false;
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    return KeyEvent(*view, static_cast<QKeyEvent&>(*event));
  }
  MouseEvent(*view, static_cast<QMouseEvent&>(*event));
  return false;
}

// Returns true to swallow the key. A release sends KeyUp for a mapped key, ignoring auto-repeats,
// and the widget still receives it.
bool Renderer::KeyEvent(FormView& view, QKeyEvent& event) {
  ui::Form* form = view.Form;
  int vk = VirtualKey(event);
  int shift = ShiftMask(event.modifiers());
  if (event.type() == QEvent::KeyRelease) {
    if (vk && !event.isAutoRepeat()) {
      RunGuarded([&] { ui::input::KeyUp(*form, vk, shift); });
      RequestSync();
    }
    return false;
  }
  bool goesOn = true;
  if (vk) RunGuarded([&] { goesOn = ui::input::KeyDown(*form, vk, shift); });
  RequestSync();
  // The key is swallowed when KeyDown returns false or when a handler removed the form.
  if (!goesOn || !FormAlive(form)) return true;
  // With Alt held a key is a command, never a character: no KeyPress, and one that was no
  // access key and no handler's must not reach a widget that would type its letter. The
  // browser and the player keep their own Alt keys.
  if (event.modifiers() & Qt::AltModifier) return !FocusInEmbedded(view);
  QString text = event.text();
  // Tab and keys without text reach the widget unchanged, with no KeyPress.
  if (text.isEmpty() || vk == ui::key::Tab) return false;
  // Only the first code point is passed. The handler returns 0 to cancel, the same character to
  // let it through, or another one to replace it. Example: typed 'a' (97) answered with 65 sends a
  // synthetic 'A' to the focused widget and swallows the original.
  char32_t typed = text.toStdU32String().front();
  if (typed == 0x7F) return false;  // Delete edits but types no character
  int left = static_cast<int>(typed);
  RunGuarded([&] { left = ui::input::KeyPress(*form, left); });
  if (left == 0 || !FormAlive(form)) return true;
  if (left == static_cast<int>(typed)) return false;
  // A handler replaced the character: the focused widget gets the new one.
  if (QWidget* focus = QApplication::focusWidget()) {
    QString replaced = QString::fromStdU32String(std::u32string(1, static_cast<char32_t>(left)));
    // The synthetic event carries only the text and the original modifiers, with key code 0.
    QKeyEvent changed(QEvent::KeyPress, 0, event.modifiers(), replaced);
    QApplication::sendEvent(focus, &changed);
  }
  return true;
}

bool Renderer::FocusInEmbedded(FormView& view) {
  // True when the focused widget is an embedded control's widget or lies inside it.
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  for (auto& [control, cv] : view.Controls) {
    QWidget* w = cv.Widget();
    if (IsEmbedded(cv.Kind) && w && (w == focus || w->isAncestorOf(focus))) return true;
  }
  return false;
}

void Renderer::MouseEvent(FormView& view, QMouseEvent& event) {
  ui::Form* form = view.Form;
  int button = MouseButton(event.button());
  // Buttons that MouseButton does not map are ignored.
  if (!button) return;
  int shift = ShiftMask(event.modifiers());
  QPoint pos = view.Window->mapFromGlobal(event.globalPosition().toPoint());
  QWidget* widget = nullptr;
  ui::Control* control = ControlAt(view, pos, &widget);
  // Presses on a browser, a player or a disabled control are left wholly to Qt and reach no model
  // handler.
  if (control && (IsEmbedded(control->ControlKind()) || !control->Enabled)) return;
  QPoint local = widget->mapFrom(view.Window.get(), pos);
  // Controls get coordinates in twips relative to their widget. The form gets pixels when
  // ScalePixels is set and twips otherwise.
  int scale = form->ScalePixels ? 1 : kTw;
  bool pressable = control && (control->ControlKind() == ui::Kind::CommandButton ||
                               control->ControlKind() == ui::Kind::OptionButton);

  // A double click on a command button, an option button or the bare form counts as a fresh press
  // and gets MouseDown. On other controls it becomes DblClick, and the release that follows sends
  // no Click.
  if (event.type() == QEvent::MouseButtonPress ||
      (event.type() == QEvent::MouseButtonDblClick && (pressable || !control))) {
    view.Pressed = control;
    view.PressedForm = !control;
    view.DoubleClicked = false;
    if (control) {
      RunGuarded(
          [&] { ui::input::MouseDown(*control, button, shift, local.x() * kTw, local.y() * kTw); });
    } else {
      RunGuarded([&] {
        ui::input::FormMouseDown(*form, button, shift, local.x() * scale, local.y() * scale);
      });
    }
  } else if (event.type() == QEvent::MouseButtonDblClick) {
    view.Pressed = control;
    view.PressedForm = false;
    view.DoubleClicked = true;
    RunGuarded([&] { ui::input::DblClick(*control); });
  } else {
    // The release goes to whatever took the press, as a captured mouse does.
    ui::Control* pressed = view.Pressed;
    bool pressedForm = view.PressedForm;
    bool doubled = view.DoubleClicked;
    // The press state is cleared before any handler runs, so an event nested in a handler sees no
    // stale press.
    view.Pressed = nullptr;
    view.PressedForm = false;
    view.DoubleClicked = false;
    // MouseUp goes to the pressed control even if the pointer left it, with coordinates mapped
    // into that control's widget.
    if (pressed && ControlAlive(form, pressed)) {
      QWidget* pressedWidget = view.Controls[pressed].Widget();
      QPoint at = pressedWidget ? pressedWidget->mapFrom(view.Window.get(), pos) : local;
      RunGuarded([&] { ui::input::MouseUp(*pressed, button, shift, at.x() * kTw, at.y() * kTw); });
      auto kind = pressed->ControlKind();
      // Click fires only for a left release over the same control, and not after a double click.
      // Command buttons, option buttons and list boxes report their clicks through their widgets
      // instead.
      bool clickedHere = pressed == control && button == ui::mouse::Left && !doubled;
      bool clickFromWidget = kind == ui::Kind::CommandButton || kind == ui::Kind::OptionButton ||
                             kind == ui::Kind::ListBox;
      if (clickedHere && !clickFromWidget && ControlAlive(form, pressed)) {
        RunGuarded([&] { ui::input::Click(*pressed); });
      }
    } else if (pressedForm && FormAlive(form)) {
      // A press on the bare form gets FormMouseUp, then FormClick if the left button is released
      // over the bare form.
      RunGuarded([&] {
        ui::input::FormMouseUp(*form, button, shift, local.x() * scale, local.y() * scale);
      });
      if (!control && button == ui::mouse::Left && FormAlive(form)) {
        RunGuarded([&] { ui::input::FormClick(*form); });
      }
    }
  }
  // Every mouse event that reached the model is followed by a pass.
  RequestSync();
}

}  // namespace platform::linux_backend
