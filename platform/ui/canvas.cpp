/*
 * Canvas keeps what is drawn as a list of DrawOps. Text is placed at the current position, which
 * then moves by metrics from the current platform, and Cls resets both the list and the position.
 */
#include "platform/services/services.h"
#include "platform/ui/control.h"

namespace ui {

void Canvas::Print(const std::string& text) {
  DrawOp op;
  op.X = CurrentX;
  op.Y = CurrentY;
  op.Text = text;
  op.TextFont = DrawFont;
  op.TextColor = DrawColor;
  drawing_.push_back(std::move(op));
  // The width is added after recording, so the text sits at the old position. A platform must be
  // current for this call.
  CurrentX += platform::Current().text().TextWidth(DrawFont, text);
}

void Canvas::NewLine() {
  // X returns to 0, not to where the line began.
  CurrentX = 0;
  CurrentY += platform::Current().text().TextHeight(DrawFont);
}

void Canvas::Cls() {
  // The Picture property is left untouched.
  drawing_.clear();
  CurrentX = 0;
  CurrentY = 0;
}

void Canvas::PaintPicture(const ui::Picture& picture, int x, int y) {
  DrawOp op;
  op.Kind = DrawOp::What::Picture;
  op.X = x;
  op.Y = y;
  op.Image = picture;
  drawing_.push_back(std::move(op));
}

}  // namespace ui
