// The renderer filters the whole application's input, the objects of other libraries included:
// it leaves those alone and asks them nothing (under the sanitizers, a call on an object of a
// library built without run-time type information fails the run).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/linux/renderer.h"
#include "tests/qt/object_without_type_information.h"

namespace {

TEST(RendererInputFilter, PassesOtherLibrariesObjectsTheirInputUntouched) {
  platform::linux_backend::Renderer renderer;
  const ObjectWithoutTypeInformation foreign = MakeObjectWithoutTypeInformation();
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a");
  QMouseEvent click(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  for (QEvent* event : {static_cast<QEvent*>(&press), static_cast<QEvent*>(&release),
                        static_cast<QEvent*>(&click)}) {
    EXPECT_FALSE(QCoreApplication::sendEvent(foreign.get(), event))
        << "event type " << event->type() << " was taken from its object";
  }
}

}  // namespace
