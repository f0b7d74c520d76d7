// Each control kind's widget shows what the model's control holds and passes the user's input
// back to the model.
#include "platform/linux/control_adapters.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "platform/linux/embedded_adapter.h"
#include "platform/linux/label_adapter.h"
#include "platform/test/test_platform.h"

namespace {

using platform::linux_backend::ControlAdapter;
using platform::linux_backend::EmbeddedAdapter;
using platform::linux_backend::LabelAdapter;
using platform::linux_backend::MakeControlAdapter;
// Model positions are in twips, so multiplying by kTw lets each test state the widget's expected
// geometry in pixels: a control moved to 10 * kTw twips should stand at x 10.
constexpr int kTw = ui::kTwipsPerPixel;

// Each test gets a shown form and a shown 400 by 300 window that holds the adapters' widgets, so
// widgets can be clicked and grabbed as painted.
class Adapters : public ::testing::Test {
 protected:
  // Both are shown here, but the wait for the window to be exposed is in SetUp, where a failed
  // assertion ends the test before its body runs.
  Adapters() {
    form.Show();
    window.resize(400, 300);
    window.show();
  }
  void SetUp() override { ASSERT_TRUE(QTest::qWaitForWindowExposed(&window)); }

  // The adapter of a control, synced once. Input reaches the model at once, until the control
  // is gone.
  std::unique_ptr<ControlAdapter> Adapt(ui::Control& c) {
    // The first callback gives the adapter its control, or null once the test sets gone, so input
    // after that reaches no model. The second counts each delivery in delivered and runs it at
    // once. A timer gets no adapter at all, hence the check below.
    auto adapter = MakeControlAdapter(c, &window,
                                      {[this, &c]() -> ui::Control* { return gone ? nullptr : &c; },
                                       [this](std::function<void()> input) {
                                         ++delivered;
                                         input();
                                       }});
    // Synced once so the widget already shows the control's state before the test looks at it.
    if (adapter) adapter->Sync(c);
    return adapter;
  }
  template <class W>
  static W* WidgetOf(const std::unique_ptr<ControlAdapter>& adapter) {
    // qobject_cast gives null when the adapter chose another widget class; the expectation then
    // reports the wrong kind.
    W* w = qobject_cast<W*>(adapter->Widget());
    EXPECT_TRUE(w);
    return w;
  }
  static bool WaitFor(const std::function<bool()>& condition) {
    // qWaitFor keeps processing events until the condition holds or 5000 ms pass.
    return QTest::qWaitFor(condition, 5000);
  }
  // Grabbing renders the widget into an image, so this checks what is painted rather than a
  // property that might not be drawn.
  static QColor PixelAt(QWidget* w, QPoint p) { return w->grab().toImage().pixelColor(p); }

  // Members are built in declaration order, so the test platform exists before the form and
  // outlives it.
  platform::test::TestPlatform platform;
  ui::Form form{"frm"};
  QWidget window;
  // Set by a test to make the control lookup in Adapt return null.
  bool gone = false;
  // Counts the inputs that went through the delivery callback, so tests can tell the user's input
  // from syncs made by code.
  int delivered = 0;
};

TEST_F(Adapters, EveryKindTakesTheControlsPlaceStateTipFontAndVisibility) {
  ui::CommandButton button(form, "cmd");
  ui::OptionButton option(form, "opt");
  ui::Label label(form, "lbl");
  ui::TextBox text(form, "txt");
  ui::ListBox list(form, "lst");
  ui::PictureBox picture(form, "pic");
  ui::Image image(form, "img");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&button, &option, &label, &text, &list,
                                                            &picture, &image}) {
    SCOPED_TRACE(c->Name());
    // A control at 10, 20 of size 100 by 30 in pixels; the geometry check below expects exactly
    // QRect(10, 20, 100, 30).
    c->Move(10 * kTw, 20 * kTw, 100 * kTw, 30 * kTw);
    c->Enabled = false;
    c->ToolTipText = "Tip";
    c->FontInfo = {"Arial", 12, true};
    auto adapter = Adapt(*c);
    ASSERT_TRUE(adapter);
    QWidget* w = adapter->Widget();
    EXPECT_EQ(w->parentWidget(), &window);
    EXPECT_EQ(w->geometry(), QRect(10, 20, 100, 30));
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(w->toolTip(), "Tip");
    EXPECT_TRUE(w->font().bold());
    EXPECT_TRUE(w->isVisibleTo(&window));
    // The two-argument Move changes only the position, so only pos() is checked after the next
    // Sync.
    c->Move(40 * kTw, 50 * kTw);
    c->Visible = false;
    c->Enabled = true;
    adapter->Sync(*c);
    EXPECT_EQ(w->pos(), QPoint(40, 50));
    EXPECT_TRUE(w->isEnabled());
    EXPECT_FALSE(w->isVisibleTo(&window));
    // A QPointer turns null when its widget is deleted, which shows whether resetting the adapter
    // destroyed the widget.
    QPointer<QWidget> made = w;
    adapter.reset();
    EXPECT_FALSE(made) << "the widget goes with its adapter";
  }
  ui::Timer timer(form, "tmr");
  EXPECT_FALSE(Adapt(timer)) << "a timer has no widget";
}

TEST_F(Adapters, AClickedButtonClicksTheControlWhileItLives) {
  ui::CommandButton button(form, "cmd");
  button.Caption = "&Next";
  button.Move(0, 0, 80 * kTw, 25 * kTw);
  int clicks = 0;
  button.Click = [&] { ++clicks; };
  auto adapter = Adapt(button);
  auto* b = WidgetOf<QPushButton>(adapter);
  EXPECT_EQ(b->text(), "&Next");
  // The widget gets no Qt shortcut for "&Next", though its text keeps the access mark.
  EXPECT_TRUE(b->shortcut().isEmpty()) << "access keys go through the model";
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
  // From here the lookup returns null, so the second click must leave clicks at 1.
  gone = true;
  QTest::mouseClick(b, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Adapters, OptionButtonsShowTheModelsChoiceWhateverTheWidgetDid) {
  // Two option buttons of one name with indices 0 and 1, so choosing one in the model clears the
  // other.
  ui::OptionButton first(form, "opt", 0), second(form, "opt", 1);
  first.SetValue(true);
  first.Caption = "&One";
  second.Caption = "&Two";
  first.Move(0, 0, 80 * kTw, 20 * kTw);
  second.Move(0, 30 * kTw, 80 * kTw, 20 * kTw);
  auto a = Adapt(first), b = Adapt(second);
  auto *firstBox = WidgetOf<QRadioButton>(a), *secondBox = WidgetOf<QRadioButton>(b);
  EXPECT_TRUE(firstBox->isChecked());
  // A point inside the radio indicator, where a click is sure to hit the button.
  const QPoint indicator(6, 10);
  QTest::mouseClick(secondBox, Qt::LeftButton, {}, indicator);
  EXPECT_TRUE(second.Value());
  EXPECT_FALSE(first.Value()) << "the model clears the others";
  // The widgets are not expected to change until Sync; the checks after it see the model's choice.
  a->Sync(first);
  b->Sync(second);
  EXPECT_FALSE(firstBox->isChecked());
  EXPECT_TRUE(secondBox->isChecked());
  // A click on the chosen one unchecks the widget, not the model.
  QTest::mouseClick(secondBox, Qt::LeftButton, {}, indicator);
  b->Sync(second);
  EXPECT_TRUE(secondBox->isChecked());
  // Its background is the control's colour, not the button face.
  second.BackColor = 0x0000FF;  // red
  b->Sync(second);
  // A pixel near the bottom-right corner of the 80 by 20 button, away from its indicator and
  // caption.
  EXPECT_EQ(PixelAt(secondBox, {78, 18}), QColor(Qt::red));
}

TEST_F(Adapters, ALabelShowsItsCaptionWithoutAccessMarks) {
  // Each case pairs a caption with its text once access marks are removed: "&&" shows one
  // ampersand, a trailing "&" stays, and "N&&&ew" gives "N&ew" because "&&" becomes "&" and the
  // next "&" only marks the "e".
  const struct {
    const char* caption;
    const char* shown;
  } cases[] = {{"&Name:", "Name:"},
               {"Fish && chips", "Fish & chips"},
               {"100 &", "100 &"},
               {"", ""},
               {"N&&&ew", "N&ew"}};
  for (const auto& c : cases) {
    EXPECT_EQ(LabelAdapter::WithoutAccessMarks(c.caption), QString::fromUtf8(c.shown)) << c.caption;
  }
}

TEST_F(Adapters, ALabelTakesAlignmentWrapBorderAndBackground) {
  ui::Label label(form, "lbl");
  label.Caption = "&Result";
  label.Move(0, 0, 100 * kTw, 40 * kTw);
  label.Alignment = ui::Align::Right;
  label.WordWrap = false;
  label.Border = true;
  label.Opaque = false;
  auto adapter = Adapt(label);
  auto* l = WidgetOf<QLabel>(adapter);
  EXPECT_EQ(l->text(), "Result");
  // Right alignment in the model maps to right and top in the widget.
  EXPECT_EQ(l->alignment(), Qt::AlignRight | Qt::AlignTop);
  EXPECT_FALSE(l->wordWrap());
  EXPECT_EQ(l->frameShadow(), QFrame::Sunken);
  EXPECT_FALSE(l->autoFillBackground()) << "a transparent label shows the form behind it";
  label.Opaque = true;
  label.WordWrap = true;
  label.Border = false;
  label.BackColor = 0xFF0000;  // blue
  adapter->Sync(label);
  EXPECT_TRUE(l->autoFillBackground());
  EXPECT_TRUE(l->wordWrap());
  EXPECT_EQ(l->frameShape(), QFrame::NoFrame);
  // A pixel near the bottom-left corner, away from the text, so it shows the filled background.
  EXPECT_EQ(PixelAt(l, {2, 38}), QColor(Qt::blue));
}

TEST_F(Adapters, ATextBoxPassesTypingOnAndShowsTheModelsText) {
  ui::TextBox box(form, "txt");
  box.Move(0, 0, 120 * kTw, 24 * kTw);
  box.Alignment = ui::Align::Center;
  auto adapter = Adapt(box);
  auto* e = WidgetOf<QLineEdit>(adapter);
  EXPECT_EQ(e->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // Each typed character reaches the model as its own delivery, leaving the caret after "ab" at 2.
  QTest::keyClicks(e, "ab");
  EXPECT_EQ(box.Text(), "ab");
  EXPECT_EQ(box.SelStart, 2);
  // The caret the user placed stays where it is while the model's text does not change, and
  // a selection made by code shows.
  QTest::keyClick(e, Qt::Key_Left);
  EXPECT_EQ(box.SelStart, 1);
  adapter->Sync(box);
  EXPECT_EQ(e->cursorPosition(), 1);
  box.SelStart = 0;
  box.SelLength = 2;
  adapter->Sync(box);
  EXPECT_EQ(e->selectedText(), "ab");
  // The count is 3: the two characters and the Left key. Setting SelStart and SelLength in code
  // and syncing delivers nothing.
  EXPECT_EQ(delivered, 3) << "two characters and a caret move, not the code's selection";
  box.SetText("xyz");
  box.Locked = true;
  adapter->Sync(box);
  EXPECT_EQ(e->text(), "xyz");
  EXPECT_TRUE(e->isReadOnly());
  // Current tells whether this adapter's widget kind still fits the control as synced.
  EXPECT_TRUE(adapter->Current());
  box.MultiLine = true;
  adapter->Sync(box);
  EXPECT_FALSE(adapter->Current()) << "a multi-line box needs another widget";
}

TEST_F(Adapters, AMultiLineTextBoxShowsTheModelsLineBreaks) {
  ui::TextBox box(form, "txt");
  box.MultiLine = true;
  box.Move(0, 0, 120 * kTw, 60 * kTw);
  box.SetText("one\r\ntwo");
  auto adapter = Adapt(box);
  auto* e = WidgetOf<QPlainTextEdit>(adapter);
  // The model keeps CR LF line breaks; the widget shows a single LF.
  EXPECT_EQ(e->toPlainText(), "one\ntwo");
  e->moveCursor(QTextCursor::End);
  QTest::keyClick(e, Qt::Key_Return);
  QTest::keyClicks(e, "3");
  EXPECT_EQ(box.Text(), "one\r\ntwo\r\n3");
  // Traced: "one\r\ntwo\r\n3" is 3 + 2 + 3 + 2 + 1 = 11 model characters, so the caret at the end
  // is at 11, though the widget holds only 9.
  EXPECT_EQ(box.SelStart, 11) << "a line break is two of the model's characters";
}

TEST_F(Adapters, AListBoxShowsItsItemsAndPassesTheUsersChoiceOn) {
  ui::ListBox list(form, "lst");
  list.Move(0, 0, 150 * kTw, 120 * kTw);
  list.SetItems({"alpha", "beta", "gamma"});
  int clicks = 0;
  list.Click = [&] { ++clicks; };
  // Setting the index in the model runs Click too, so the count is reset before the adapter
  // exists.
  list.SetListIndex(1);
  clicks = 0;
  auto adapter = Adapt(list);
  auto* l = WidgetOf<QListView>(adapter);
  ASSERT_EQ(l->model()->rowCount(), 3);
  EXPECT_EQ(l->model()->index(2, 0).data().toString(), "gamma");
  EXPECT_EQ(l->currentIndex().row(), 1);
  EXPECT_EQ(delivered, 0) << "the sync's own choice is not the user's";

  // A click at the centre of row 2's rectangle picks "gamma" as the user would.
  QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                    l->visualRect(l->model()->index(2, 0)).center());
  EXPECT_EQ(list.ListIndex(), 2);
  EXPECT_EQ(clicks, 1);

  list.SetItems({"delta"});
  adapter->Sync(list);
  EXPECT_EQ(l->model()->rowCount(), 1);
  EXPECT_EQ(l->model()->index(0, 0).data().toString(), "delta");
  // After the items are replaced the widget selects nothing until the model chooses a row.
  EXPECT_FALSE(l->selectionModel()->hasSelection()) << "new items, nothing chosen";
  list.SetListIndex(0);
  adapter->Sync(list);
  EXPECT_TRUE(l->selectionModel()->isRowSelected(0));
  list.SetListIndex(-1);
  adapter->Sync(list);
  EXPECT_FALSE(l->selectionModel()->hasSelection());
  // Only the mouse click was delivered; the syncs for rows 0 and -1 were not.
  EXPECT_EQ(delivered, 1) << "only the user's choice came back to the model";
}

TEST_F(Adapters, APictureBoxDrawsTheModelsCanvasInItsBorder) {
  ui::PictureBox box(form, "pic");
  box.Move(0, 0, 60 * kTw, 40 * kTw);
  box.BackColor = 0x00FF00;  // green
  box.Border = true;
  auto adapter = Adapt(box);
  QWidget* w = adapter->Widget();
  // The centre of the 60 by 40 box shows the background colour.
  EXPECT_EQ(PixelAt(w, {30, 20}), QColor(Qt::green));
  EXPECT_NE(PixelAt(w, {0, 0}), QColor(Qt::green)) << "the sunken border";
  box.Border = false;
  box.BackColor = 0xFF0000;
  adapter->Sync(box);
  // Without a border, the corner pixel shows the background too.
  EXPECT_EQ(PixelAt(w, {0, 0}), QColor(Qt::blue));
}

TEST_F(Adapters, AnImageIsDrawnAgainWhenItsPictureChanges) {
  // Encodes an 8 by 8 image of one colour as PNG bytes, giving a picture of that size for the
  // model.
  const auto pictureOf = [](Qt::GlobalColor color) {
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return ui::Picture{{bytes.begin(), bytes.end()}, 8, 8};
  };
  ui::Image image(form, "img");
  image.Move(0, 0, 16 * kTw, 16 * kTw);
  image.Picture = pictureOf(Qt::red);
  auto adapter = Adapt(image);
  QWidget* w = adapter->Widget();
  // Unstretched, the 8 by 8 picture covers 4, 4 in the 16 by 16 control but not 12, 12.
  EXPECT_EQ(PixelAt(w, {4, 4}), QColor(Qt::red));
  // Drawn again on screen, not only when asked for a picture of it.
  struct PaintCount : QObject {
    int paints = 0;
    // Counts paint events and returns false, so the widget still paints normally.
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++paints;
      return false;
    }
  } counter;
  w->installEventFilter(&counter);
  const int before = counter.paints;
  image.Picture = pictureOf(Qt::blue);
  adapter->Sync(image);
  // grab() paints on its own, so only a counted paint event shows that Sync scheduled a repaint on
  // screen.
  EXPECT_TRUE(WaitFor([&] { return counter.paints > before; }));
  EXPECT_EQ(PixelAt(w, {4, 4}), QColor(Qt::blue));
  image.Stretch = true;
  adapter->Sync(image);
  // Stretched, the picture covers the whole 16 by 16 control, including 12, 12.
  EXPECT_EQ(PixelAt(w, {12, 12}), QColor(Qt::blue)) << "stretched over the control";
}

TEST_F(Adapters, AServicesWidgetLivesInTheFormWhileItsControlDoes) {
  ui::Label stand(form, "brw");  // any control: the adapter shows the service's widget
  stand.Move(0, 0, 200 * kTw, 100 * kTw);
  QWidget service;
  bool shows = true;
  // The adapter is given the service's widget, the window it belongs in, and a predicate that
  // tells whether the widget should be shown.
  auto adapter = std::make_unique<EmbeddedAdapter>(&service, &window, [&] { return shows; });
  adapter->Sync(stand);
  EXPECT_EQ(service.parentWidget(), &window);
  EXPECT_TRUE(service.isVisibleTo(&window));
  // The control's 200 by 100 pixel rectangle at 0, 0 becomes the service widget's geometry.
  EXPECT_EQ(service.geometry(), QRect(0, 0, 200, 100));
  shows = false;  // a player that shows no video
  adapter->Sync(stand);
  EXPECT_FALSE(service.isVisibleTo(&window));
  service.setParent(nullptr);  // a window of its own meanwhile
  shows = true;
  // Each Sync puts the widget back in the window if something else took it out.
  adapter->Sync(stand);
  EXPECT_EQ(service.parentWidget(), &window);
  adapter.reset();
  EXPECT_EQ(service.parentWidget(), nullptr) << "handed back, not deleted";
  EXPECT_FALSE(service.isVisible());
}

}  // namespace
