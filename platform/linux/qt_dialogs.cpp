/*
 * Shows a message-box request as an application-modal QMessageBox and turns the clicked button
 * back into the request's result code. ButtonsOf and IconOf turn the request's flag bits into Qt
 * buttons and an icon, keeping each Qt button paired with its result. MsgBox sets the default and
 * escape buttons, places the box by the request's rule when one is given, and runs it with exec.
 * windowOf_ maps the owning form to its window, which becomes the parent only while it is visible.
 */
#include "platform/linux/qt_dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "platform/linux/focus_arrivals.h"
#include "platform/linux/qt_fonts.h"
#include "platform/ui/work_area.h"

namespace platform::linux_backend {
namespace {

// Pairs a Qt standard button with the result code MsgBox returns when that button is clicked.
struct ButtonSpec {
  QMessageBox::StandardButton Button;
  int Result;
};

// Buttons in the order they are added; an unknown button group gives OK alone, so the list is
// never empty.
std::vector<ButtonSpec> ButtonsOf(int flags) {
  using B = QMessageBox;
  switch (flags & ui::mb::ButtonsMask) {
    case ui::mb::OKCancel:
      return {{B::Ok, ui::mb::OK}, {B::Cancel, ui::mb::Cancel}};
    case ui::mb::AbortRetryIgnore:
      return {{B::Abort, ui::mb::Abort}, {B::Retry, ui::mb::Retry}, {B::Ignore, ui::mb::Ignore}};
    case ui::mb::YesNoCancel:
      return {{B::Yes, ui::mb::Yes}, {B::No, ui::mb::No}, {B::Cancel, ui::mb::Cancel}};
    case ui::mb::YesNo:
      return {{B::Yes, ui::mb::Yes}, {B::No, ui::mb::No}};
    case ui::mb::RetryCancel:
      return {{B::Retry, ui::mb::Retry}, {B::Cancel, ui::mb::Cancel}};
    default:
      return {{B::Ok, ui::mb::OK}};
  }
}

QMessageBox::Icon IconOf(int flags) {
  switch (flags & ui::mb::IconMask) {
    case ui::mb::Critical:
      return QMessageBox::Critical;
    case ui::mb::Question:
      return QMessageBox::Question;
    case ui::mb::Exclamation:
      return QMessageBox::Warning;
    case ui::mb::Information:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

ui::Rect ToRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

}  // namespace

QtDialogs::QtDialogs(std::function<QWidget*(const ui::Form*)> windowOf)
    : windowOf_(std::move(windowOf)) {}

int QtDialogs::MsgBox(const MsgBoxRequest& request) {
  QWidget* owner = request.Owner ? windowOf_(request.Owner) : nullptr;
  // A hidden owner is dropped, so the box is not parented to a window that is not shown.
  if (owner && !owner->isVisible()) owner = nullptr;
  QMessageBox box(IconOf(request.Buttons), ToQString(request.Title), ToQString(request.Prompt),
                  QMessageBox::NoButton, owner);
  box.setWindowModality(Qt::ApplicationModal);
  auto specs = ButtonsOf(request.Buttons);
  for (const auto& s : specs) box.addButton(s.Button);
  // DefaultButton2 picks the second button, e.g. YesNo with DefaultButton2 makes No the default;
  // with OK alone it falls back to the first.
  std::size_t defaultIndex = (request.Buttons & ui::mb::DefaultButton2) ? 1 : 0;
  if (defaultIndex >= specs.size()) defaultIndex = 0;
  box.setDefaultButton(specs[defaultIndex].Button);
  // Esc and the close box answer as Windows does: Cancel where there is one, OK when alone.
  for (const auto& s : specs) {
    if (s.Result == ui::mb::Cancel || specs.size() == 1) box.setEscapeButton(s.Button);
  }

  // The owner may be destroyed while the box runs; the guard then reads as null and placement uses
  // an empty owner rectangle.
  QPointer<QWidget> ownerGuard(owner);
  std::optional<FocusArrivals> placeOnActivation;
  if (request.Place) {
    BoxPlacement place = request.Place;
    // box is captured by reference; the single-shot timer uses box as its context, so it cannot
    // fire after box is gone.
    auto placeBox = [&box, ownerGuard, place] {
      QRect ownerRect = ownerGuard ? ownerGuard->frameGeometry() : QRect();
      QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
      QRect desktop = screen ? screen->geometry() : QRect();
      const QRect frame = box.frameGeometry();
      const ui::Point at = place(ToRect(ownerRect), ToRect(desktop), ToRect(frame));
      // Wherever its rule puts it, the whole box stays in the work area.
      const QRect area = screen ? screen->availableGeometry() : QRect();
      const ui::Rect kept =
          ui::KeptInside({at.X, at.Y, frame.width(), frame.height()}, ToRect(area));
      box.move(kept.Left, kept.Top);
    };
    // Placed before it shows, again once its frame is known, and again whenever it takes the
    // activation: a box that the user or a window manager moved comes back to its place.
    box.adjustSize();
    placeBox();
    QTimer::singleShot(0, &box, placeBox);
    placeOnActivation.emplace(&box, placeBox);
  }
  if (request.Buttons & ui::mb::SetForeground) {
    QTimer::singleShot(0, &box, [&box] {
      box.raise();
      box.activateWindow();
    });
  }
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  for (const auto& s : specs) {
    if (clicked && box.standardButton(clicked) == s.Button) return s.Result;
  }
  // When no listed button was clicked, the first button's result is returned.
  return specs.front().Result;
}

}  // namespace platform::linux_backend
