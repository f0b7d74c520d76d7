#include "platform/linux/renderer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "platform/linux/activation.h"
#include "platform/linux/canvas_painter.h"
#include "platform/linux/embedded_widget.h"
#include "platform/linux/key_codes.h"
#include "platform/linux/list_box_model.h"
#include "platform/linux/option_style.h"
#include "platform/linux/qt_fonts.h"
#include "platform/linux/qt_loop.h"
#include "platform/linux/qt_media_player.h"
#include "platform/linux/text_box_link.h"
#include "platform/linux/window_placement.h"
#include "platform/ui/input.h"

namespace platform::linux_backend {
namespace {

constexpr int kTw = ui::kTwipsPerPixel;
constexpr int kExposeWaitMs = 1000;

// A label shows its caption without the access-key marks ("&&" is a literal "&").
QString WithoutAccessMarks(const std::string& caption) {
  QString text = ToQString(caption), out;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == '&' && i + 1 < text.size()) ++i;
    out += text[i];
  }
  return out;
}

Qt::Alignment AlignmentOf(ui::Align a) {
  switch (a) {
    case ui::Align::Right:
      return Qt::AlignRight | Qt::AlignTop;
    case ui::Align::Center:
      return Qt::AlignHCenter | Qt::AlignTop;
    default:
      return Qt::AlignLeft | Qt::AlignTop;
  }
}

void SetColors(QWidget* w, QPalette::ColorRole back, QPalette::ColorRole fore, ui::Color b,
               ui::Color f) {
  QPalette p = w->palette();
  p.setColor(back, ToQColor(b));
  p.setColor(fore, ToQColor(f));
  w->setPalette(p);
}

bool IsEmbedded(ui::Kind k) { return k == ui::Kind::WebBrowser || k == ui::Kind::MediaPlayer; }

}  // namespace

struct Renderer::ControlView {
  ui::Kind Kind;
  QPointer<QWidget> Widget;
  bool Owned = true;  // browser and player views belong to their service objects
  bool Applied = false;
  QRect Geometry;
  bool Visible = false, Enabled = false;
  std::string Caption, ToolTip;
  ui::Font Font;
  ui::Color Back = 0, Fore = 0;
  bool Border = false, WordWrap = false, Opaque = false;
  ui::Align Alignment = ui::Align::Left;
  std::size_t Signature = 0;
  unsigned long ItemsRevision = 0;
};

struct Renderer::FormView {
  ui::Form* Form = nullptr;
  std::unique_ptr<FormWindow> Window;
  std::unique_ptr<WindowPlacement> Placement;
  std::map<ui::Control*, ControlView> Controls;
  std::size_t Signature = 0;
  ui::Color Back = 0;
  ui::Control* Focus = nullptr;
  // The model moved the focus since the last sync, perhaps away and back: Qt may have moved its
  // own focus meanwhile (a pressed button takes it), so the model's is applied again.
  bool FocusMoved = false;
  std::vector<ui::Control*> ZOrder;
  ui::Control* Pressed = nullptr;
  bool PressedForm = false;
  bool DoubleClicked = false;
};

// Key and mouse events are taken where they enter a form's window, before any widget sees them.
Renderer::Renderer() { qApp->installEventFilter(this); }

Renderer::~Renderer() {
  if (qApp) qApp->removeEventFilter(this);
  for (auto& [form, view] : views_) DropView(*view);
}

// ---------------------------------------------------------------- passes

void Renderer::RequestSync() {
  if (syncPosted_) return;
  syncPosted_ = true;
  QTimer::singleShot(0, this, [this] {
    syncPosted_ = false;
    SyncNow();
  });
}

void Renderer::SyncNow() {
  if (syncing_) {
    resync_ = true;
    return;
  }
  Sync();
}

void Renderer::Sync() {
  syncing_ = true;
  for (int round = 0; round < 3; ++round) {
    resync_ = false;
    for (auto it = views_.begin(); it != views_.end();) {
      if (FormAlive(it->first)) {
        ++it;
        continue;
      }
      DropView(*it->second);
      it = views_.erase(it);
    }
    std::vector<ui::Form*> forms = ui::AllForms();
    for (ui::Form* f : forms) {
      if (FormAlive(f)) SyncForm(*f);
    }
    UpdateActivationTarget();
    if (!resync_) break;
  }
  syncing_ = false;
}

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

Renderer::FormView* Renderer::ViewOfWindow(QWindow* window) {
  // A native child (one of the browser's) has a window of its own inside the form's.
  for (; window; window = window->parent()) {
    for (auto& [form, view] : views_) {
      if (view->Window && view->Window->windowHandle() == window) return view.get();
    }
  }
  return nullptr;
}

void Renderer::DropView(FormView& view) {
  for (auto& [control, cv] : view.Controls) {
    // The browser and the player outlive the window while their controls live.
    if (!cv.Owned && cv.Widget) {
      cv.Widget->hide();
      cv.Widget->setParent(nullptr);
    }
  }
  view.Controls.clear();
  activation_.WindowDropped(view.Form);
  view.Placement.reset();
  view.Window.reset();
}

// ---------------------------------------------------------------- forms

void Renderer::SyncForm(ui::Form& form) {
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
    created->Placement = std::make_unique<WindowPlacement>(
        *created->Window, [this] { return !WindowManagerRunning || WindowManagerRunning(); });
    activation_.WindowMade(form);  // activated before it had a window
    view = created.get();
    views_[&form] = std::move(created);
  }
  FormWindow& w = *view->Window;
  view->Placement->ApplyFlags(form);
  QString title = ToQString(form.Caption);
  if (w.windowTitle() != title) w.setWindowTitle(title);
  if (w.toolTip() != ToQString(form.ToolTipText)) w.setToolTip(ToQString(form.ToolTipText));
  std::size_t signature = CanvasSignature(form);
  if (signature != view->Signature || form.BackColor != view->Back) {
    view->Signature = signature;
    view->Back = form.BackColor;
    w.update();
  }
  SyncControls(*view);
  view->Placement->Apply(form);
  if (!w.isVisible()) view->Placement->Show(form);
  // Report what the window really got (a maximized one fills the screen).
  ReportGeometryLater(form);
  if (activation_.TakeRaise(form)) {
    w.raise();
    w.activateWindow();
  }
  ui::Control* focus = form.ActiveControl();
  if (focus != view->Focus || view->FocusMoved) {
    view->Focus = focus;
    view->FocusMoved = false;
    auto it = view->Controls.find(focus);
    if (focus && it != view->Controls.end() && it->second.Widget) {
      it->second.Widget->setFocus(Qt::OtherFocusReason);
    }
  }
}

void Renderer::ReportGeometryLater(ui::Form& form) {
  QTimer::singleShot(0, this, [this, f = &form] {
    if (FormAlive(f)) WindowGeometryChanged(*f);
  });
}

// ---------------------------------------------------------------- controls

void Renderer::SyncControls(FormView& view) {
  const auto& controls = view.Form->Controls();
  for (auto it = view.Controls.begin(); it != view.Controls.end();) {
    bool alive = std::find(controls.begin(), controls.end(), it->first) != controls.end();
    bool sameKind = alive && it->first->ControlKind() == it->second.Kind;
    if (alive && sameKind) {
      ++it;
      continue;
    }
    if (it->second.Owned) delete it->second.Widget.data();
    it = view.Controls.erase(it);
  }
  for (ui::Control* c : controls) {
    if (c->ControlKind() == ui::Kind::Timer) continue;
    auto it = view.Controls.find(c);
    if (it == view.Controls.end()) {
      ControlView cv;
      cv.Kind = c->ControlKind();
      cv.Widget = CreateWidget(view, *c, cv.Owned);
      it = view.Controls.emplace(c, std::move(cv)).first;
    }
    if (it->second.Widget) SyncControl(view, *c, it->second);
  }
  // Stacking: the higher ZIndex in front.
  std::vector<ui::Control*> order;
  for (ui::Control* c : controls) {
    if (view.Controls.count(c)) order.push_back(c);
  }
  std::stable_sort(order.begin(), order.end(), [](const ui::Control* a, const ui::Control* b) {
    return a->ZIndex() < b->ZIndex();
  });
  if (order != view.ZOrder) {
    for (ui::Control* c : order) {
      if (QWidget* w = view.Controls[c].Widget) w->raise();
    }
    view.ZOrder = order;
  }
}

QWidget* Renderer::CreateWidget(FormView& view, ui::Control& c, bool& owned) {
  QWidget* parent = view.Window.get();
  ui::Form* form = view.Form;
  ui::Control* control = &c;
  // Runs input for this control only while it still exists.
  auto guarded = [this, form, control](std::function<void(ui::Control&)> fn) {
    return [this, form, control, fn] {
      if (ControlAlive(form, control)) Deliver([control, fn] { fn(*control); });
    };
  };
  owned = true;
  switch (c.ControlKind()) {
    case ui::Kind::CommandButton: {
      auto* b = new QPushButton(parent);
      b->setAutoDefault(false);
      QObject::connect(b, &QPushButton::clicked, this,
                       guarded([](ui::Control& k) { ui::input::Click(k); }));
      return b;
    }
    case ui::Kind::OptionButton: {
      auto* b = new QRadioButton(parent);
      b->setStyle(OptionButtonStyle());
      b->setAutoExclusive(false);  // the model clears the others
      QObject::connect(b, &QRadioButton::clicked, this,
                       guarded([](ui::Control& k) { ui::input::Click(k); }));
      return b;
    }
    case ui::Kind::Label: {
      auto* l = new QLabel(parent);
      l->setTextFormat(Qt::PlainText);
      return l;
    }
    case ui::Kind::TextBox: {
      auto* link = new TextBoxLink(
          parent, static_cast<ui::TextBox&>(c).MultiLine,
          [this, form, control]() -> ui::TextBox* {
            return ControlAlive(form, control) ? static_cast<ui::TextBox*>(control) : nullptr;
          },
          [this](std::function<void()> input) { Deliver(std::move(input)); });
      return link->Widget();
    }
    case ui::Kind::ListBox: {
      auto* l = new QListView(parent);
      l->setModel(new ListBoxModel(l));
      l->setSelectionMode(QAbstractItemView::SingleSelection);
      // Items are single lines in one font: rows of one height, laid out without measuring each
      // (a list box has no horizontal scroll bar, so the widest item need not be known).
      l->setUniformItemSizes(true);
      l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      QObject::connect(l->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                       [this, form, control, l](const QModelIndex& current) {
                         // The sync's own changes of the rows and the current row.
                         if (l->signalsBlocked() || !ControlAlive(form, control)) return;
                         const int row = current.row();
                         if (static_cast<ui::ListBox*>(control)->ListIndex() == row) return;
                         Deliver([control, row] {
                           ui::input::ListSelected(static_cast<ui::ListBox&>(*control), row);
                         });
                       });
      return l;
    }
    case ui::Kind::PictureBox:
      return new CanvasWidget(parent, [this, form, control]() -> const ui::Canvas* {
        return ControlAlive(form, control) ? static_cast<ui::PictureBox*>(control) : nullptr;
      });
    case ui::Kind::Image:
      return new ImageWidget(parent, [this, form, control]() -> const ui::Image* {
        return ControlAlive(form, control) ? static_cast<ui::Image*>(control) : nullptr;
      });
    case ui::Kind::WebBrowser: {
      owned = false;
      auto* b = dynamic_cast<EmbeddedWidget*>(&static_cast<ui::WebBrowser&>(c).Browser());
      if (!b) return nullptr;
      b->Widget()->setParent(parent);
      return b->Widget();
    }
    case ui::Kind::MediaPlayer: {
      owned = false;
      auto* p = dynamic_cast<QtMediaPlayer*>(&static_cast<ui::MediaPlayer&>(c).Player());
      if (!p) return nullptr;
      p->Widget()->setParent(parent);
      return p->Widget();
    }
    case ui::Kind::Timer:
      break;
  }
  return nullptr;
}

void Renderer::SyncControl(FormView& view, ui::Control& c, ControlView& cv) {
  QWidget* w = cv.Widget;
  bool first = !cv.Applied;
  cv.Applied = true;
  QRect geometry(c.Left / kTw, c.Top / kTw, c.Width / kTw, c.Height / kTw);
  if (first || geometry != cv.Geometry) {
    w->setGeometry(geometry);
    cv.Geometry = geometry;
  }
  if (first || c.Enabled != cv.Enabled) {
    w->setEnabled(c.Enabled);
    cv.Enabled = c.Enabled;
  }
  if (first || c.ToolTipText != cv.ToolTip) {
    w->setToolTip(ToQString(c.ToolTipText));
    cv.ToolTip = c.ToolTipText;
  }
  bool fontChanged = first || !(c.FontInfo == cv.Font);
  if (fontChanged && !IsEmbedded(cv.Kind)) {
    w->setFont(WidgetFont(c.FontInfo));
    cv.Font = c.FontInfo;
  }
  bool colorsChanged = first || c.BackColor != cv.Back || c.ForeColor != cv.Fore;
  cv.Back = c.BackColor;
  cv.Fore = c.ForeColor;
  bool captionChanged = first || c.Caption != cv.Caption;
  cv.Caption = c.Caption;
  bool shapeChanged = first || c.Border != cv.Border || c.Alignment != cv.Alignment;
  cv.Border = c.Border;
  cv.Alignment = c.Alignment;
  bool visible = c.Visible;

  switch (cv.Kind) {
    case ui::Kind::CommandButton:
    case ui::Kind::OptionButton: {
      auto* b = static_cast<QAbstractButton*>(w);
      if (captionChanged) {
        b->setText(ToQString(c.Caption));
        b->setShortcut(QKeySequence());  // access keys go through the model
      }
      if (cv.Kind == ui::Kind::OptionButton) {
        bool value = static_cast<ui::OptionButton&>(c).Value();
        if (b->isChecked() != value) b->setChecked(value);
        if (colorsChanged) {
          b->setAutoFillBackground(true);
          // A button fills its background with the Button role, not Window.
          SetColors(b, b->backgroundRole(), QPalette::WindowText, c.BackColor, c.ForeColor);
        }
      }
      break;
    }
    case ui::Kind::Label: {
      auto& label = static_cast<ui::Label&>(c);
      auto* l = static_cast<QLabel*>(w);
      if (captionChanged) l->setText(WithoutAccessMarks(c.Caption));
      if (shapeChanged || label.WordWrap != cv.WordWrap) {
        l->setAlignment(AlignmentOf(c.Alignment));
        l->setWordWrap(label.WordWrap);
        l->setFrameStyle(c.Border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        cv.WordWrap = label.WordWrap;
      }
      if (colorsChanged || label.Opaque != cv.Opaque) {
        l->setAutoFillBackground(label.Opaque);
        SetColors(l, QPalette::Window, QPalette::WindowText, c.BackColor, c.ForeColor);
        cv.Opaque = label.Opaque;
      }
      break;
    }
    case ui::Kind::TextBox: {
      auto& box = static_cast<ui::TextBox&>(c);
      TextBoxLink* link = TextBoxLink::Of(w);
      if (!link || link->MultiLine() != box.MultiLine) {  // a new widget next pass
        cv.Kind = ui::Kind::Timer;
        view.ZOrder.clear();
        RequestSync();
        break;
      }
      if (colorsChanged) SetColors(w, QPalette::Base, QPalette::Text, c.BackColor, c.ForeColor);
      if (auto* e = qobject_cast<QLineEdit*>(w); e && shapeChanged) {
        e->setAlignment(AlignmentOf(c.Alignment) & Qt::AlignHorizontal_Mask);
        e->setFrame(true);  // text boxes keep the sunken frame Windows gives them by default
      }
      link->Sync(box);
      break;
    }
    case ui::Kind::ListBox: {
      auto& list = static_cast<ui::ListBox&>(c);
      auto* l = static_cast<QListView*>(w);
      auto* model = static_cast<ListBoxModel*>(l->model());
      QSignalBlocker block(l);
      if (colorsChanged) SetColors(l, QPalette::Base, QPalette::Text, c.BackColor, c.ForeColor);
      if (first || list.ItemsRevision() != cv.ItemsRevision) {
        // All rows replaced in one step: inserted one by one, each would make the view lay out
        // again, which costs more than the rest of a search.
        model->SetItems(list.Items());
        cv.ItemsRevision = list.ItemsRevision();
      }
      if (l->currentIndex().row() != list.ListIndex()) {
        l->selectionModel()->setCurrentIndex(model->index(list.ListIndex()),
                                             QItemSelectionModel::ClearAndSelect);
        if (list.ListIndex() < 0) l->clearSelection();
      }
      break;
    }
    case ui::Kind::PictureBox: {
      auto& box = static_cast<ui::PictureBox&>(c);
      auto* canvas = static_cast<CanvasWidget*>(w);
      if (shapeChanged) {
        canvas->setFrameStyle(c.Border ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
        canvas->setLineWidth(2);
      }
      if (colorsChanged) {
        SetColors(canvas, QPalette::Window, QPalette::WindowText, c.BackColor, c.ForeColor);
      }
      std::size_t signature = CanvasSignature(box);
      if (first || colorsChanged || signature != cv.Signature) {
        cv.Signature = signature;
        canvas->update();
      }
      break;
    }
    case ui::Kind::Image: {
      auto& image = static_cast<ui::Image&>(c);
      std::size_t signature = PictureSignature(image.Picture) ^ (image.Stretch ? 1u : 0u);
      if (first || signature != cv.Signature) {
        cv.Signature = signature;
        w->update();
      }
      break;
    }
    case ui::Kind::WebBrowser:
      if (w->parentWidget() != view.Window.get()) w->setParent(view.Window.get());
      break;
    case ui::Kind::MediaPlayer: {
      if (w->parentWidget() != view.Window.get()) w->setParent(view.Window.get());
      auto* p = dynamic_cast<QtMediaPlayer*>(&static_cast<ui::MediaPlayer&>(c).Player());
      visible = visible && p && p->ShowsVideo();
      break;
    }
    case ui::Kind::Timer:
      break;
  }
  if (first || w->isVisibleTo(view.Window.get()) != visible || visible != cv.Visible) {
    w->setVisible(visible);
    cv.Visible = visible;
  }
}

// ---------------------------------------------------------------- model to windows

void Renderer::FormShown(ui::Form&) { RequestSync(); }

void Renderer::FormHidden(ui::Form&) { RequestSync(); }

void Renderer::FormActivated(ui::Form& form) {
  activation_.Asked(form);
  // A form activated before its first pass is activated once its window exists.
  QTimer::singleShot(0, this, [this, f = &form] {
    if (!FormAlive(f)) return;
    activation_.Settled(*f);
    SyncNow();
  });
}

void Renderer::FormUnloaded(ui::Form&) { RequestSync(); }

void Renderer::FocusChanged(ui::Form& form, ui::Control*) {
  if (FormView* view = ViewOf(&form)) view->FocusMoved = true;
  RequestSync();
}

void Renderer::Changed() { RequestSync(); }

void Renderer::FormRefreshed(ui::Form& form) {
  SyncNow();
  FormView* view = ViewOf(&form);
  if (!view || !view->Window || !view->Window->isVisible()) return;
  FormWindow& w = *view->Window;
  // A window just shown is drawn only once the X server has mapped it; the caller's task may
  // hold the loop for long, so the wait is here, bounded, without taking user input.
  QElapsedTimer waited;
  waited.start();
  while (w.windowHandle() && !w.windowHandle()->isExposed() && waited.elapsed() < kExposeWaitMs)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
  w.repaint();
  // Hands the drawn picture to the X server now, not at the loop's next turn.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

QWidget* Renderer::WindowOf(const ui::Form* form) {
  SyncNow();
  FormView* view = ViewOf(form);
  return view ? view->Window.get() : nullptr;
}

ui::Rect Renderer::WindowRect(const ui::Form& form) {
  FormView* view = ViewOf(&form);
  if (view && view->Window && view->Window->isVisible()) {
    QRect r = view->Window->frameGeometry();
    return {r.x(), r.y(), r.width(), r.height()};
  }
  return {form.Left / kTw, form.Top / kTw, form.Width / kTw, form.Height / kTw};
}

bool Renderer::CloseOwnWindow(unsigned long windowId) {
  for (auto& [form, view] : views_) {
    if (view->Window && view->Window->isVisible() && view->Window->winId() == windowId) {
      view->Window->close();
      return true;
    }
  }
  return false;
}

void Renderer::UpdateActivationTarget() {
  if (!ActivationTargetChanged) return;
  std::vector<Activation::Shown> shown;
  for (auto& [form, view] : views_) {
    if (view->Window && view->Window->isVisible()) shown.push_back({form, view->Window->winId()});
  }
  ActivationTargetChanged(Activation::Target(shown));
}

// ---------------------------------------------------------------- windows to model

void Renderer::WindowActivated(ui::Form& form) {
  if (!activation_.Arrived(form)) return;
  Deliver([f = &form] { ui::input::Activated(*f); });
}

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
  std::optional<WindowPlacement::Resize> resize = view->Placement->Seen(form, measuredCaption_);
  if (!resize) return;
  Deliver([f = &form, r = *resize] {
    if (r.Outer) {
      ui::input::Resized(*f, r.State, *r.Outer, r.InnerWidth, r.InnerHeight);
    } else {
      ui::input::Resized(*f, r.State, {f->Left, f->Top, f->Width, f->Height}, f->InnerWidth,
                         f->InnerHeight);
    }
  });
}

ui::Control* Renderer::ControlAt(FormView& view, const QPoint& windowPos, QWidget** widget) {
  QWidget* w = view.Window->childAt(windowPos);
  for (; w && w != view.Window.get(); w = w->parentWidget()) {
    for (auto& [control, cv] : view.Controls) {
      if (cv.Widget == w) {
        *widget = w;
        return control;
      }
    }
  }
  *widget = view.Window.get();
  return nullptr;
}

bool Renderer::eventFilter(QObject* watched, QEvent* event) {
  auto* window = qobject_cast<QWindow*>(watched);
  if (!window) return false;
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
  FormView* view = ViewOfWindow(window);
  if (!view || !FormAlive(view->Form) || syncing_) return false;
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
    return KeyEvent(*view, static_cast<QKeyEvent&>(*event));
  }
  MouseEvent(*view, static_cast<QMouseEvent&>(*event));
  return false;
}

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
  if (!goesOn || !FormAlive(form)) return true;
  // With Alt held a key is a command, never a character: no KeyPress, and one that was no
  // access key and no handler's must not reach a widget that would type its letter. The
  // browser and the player keep their own Alt keys.
  if (event.modifiers() & Qt::AltModifier) return !FocusInEmbedded(view);
  QString text = event.text();
  if (text.isEmpty() || vk == ui::key::Tab) return false;
  char32_t typed = text.toStdU32String().front();
  if (typed == 0x7F) return false;  // Delete edits but types no character
  int left = static_cast<int>(typed);
  RunGuarded([&] { left = ui::input::KeyPress(*form, left); });
  if (left == 0 || !FormAlive(form)) return true;
  if (left == static_cast<int>(typed)) return false;
  // A handler replaced the character: the focused widget gets the new one.
  if (QWidget* focus = QApplication::focusWidget()) {
    QString replaced = QString::fromStdU32String(std::u32string(1, static_cast<char32_t>(left)));
    QKeyEvent changed(QEvent::KeyPress, 0, event.modifiers(), replaced);
    QApplication::sendEvent(focus, &changed);
  }
  return true;
}

bool Renderer::FocusInEmbedded(FormView& view) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return false;
  for (auto& [control, cv] : view.Controls) {
    if (IsEmbedded(cv.Kind) && cv.Widget && (cv.Widget == focus || cv.Widget->isAncestorOf(focus)))
      return true;
  }
  return false;
}

void Renderer::MouseEvent(FormView& view, QMouseEvent& event) {
  ui::Form* form = view.Form;
  int button = MouseButton(event.button());
  if (!button) return;
  int shift = ShiftMask(event.modifiers());
  QPoint pos = view.Window->mapFromGlobal(event.globalPosition().toPoint());
  QWidget* widget = nullptr;
  ui::Control* control = ControlAt(view, pos, &widget);
  if (control && (IsEmbedded(control->ControlKind()) || !control->Enabled)) return;
  QPoint local = widget->mapFrom(view.Window.get(), pos);
  int scale = form->ScalePixels ? 1 : kTw;
  bool pressable = control && (control->ControlKind() == ui::Kind::CommandButton ||
                               control->ControlKind() == ui::Kind::OptionButton);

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
    view.Pressed = nullptr;
    view.PressedForm = false;
    view.DoubleClicked = false;
    if (pressed && ControlAlive(form, pressed)) {
      QWidget* pressedWidget = view.Controls[pressed].Widget;
      QPoint at = pressedWidget ? pressedWidget->mapFrom(view.Window.get(), pos) : local;
      RunGuarded([&] { ui::input::MouseUp(*pressed, button, shift, at.x() * kTw, at.y() * kTw); });
      auto kind = pressed->ControlKind();
      bool clickedHere = pressed == control && button == ui::mouse::Left && !doubled;
      bool clickFromWidget = kind == ui::Kind::CommandButton || kind == ui::Kind::OptionButton ||
                             kind == ui::Kind::ListBox;
      if (clickedHere && !clickFromWidget && ControlAlive(form, pressed)) {
        RunGuarded([&] { ui::input::Click(*pressed); });
      }
    } else if (pressedForm && FormAlive(form)) {
      RunGuarded([&] {
        ui::input::FormMouseUp(*form, button, shift, local.x() * scale, local.y() * scale);
      });
      if (!control && button == ui::mouse::Left && FormAlive(form)) {
        RunGuarded([&] { ui::input::FormClick(*form); });
      }
    }
  }
  RequestSync();
}

}  // namespace platform::linux_backend
