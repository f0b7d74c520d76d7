// The window the model activates is raised, and the window system's activations reach the model
// unless a newer request of the model overtook them.
#include "platform/linux/activation.h"

#include <gtest/gtest.h>

#include "platform/test/test_platform.h"

namespace {

using platform::linux_backend::Activation;

class Activations : public ::testing::Test {
 protected:
  Activations() {
    first.Show();
    second.Show();  // the active one
  }

  platform::test::TestPlatform platform;
  ui::Form first{"first"}, second{"second"};
  std::int64_t now = 0;
  Activation activation{[this] { return now; }};
};

TEST_F(Activations, AnOlderActivationOfAnotherWindowIsDroppedWithinTheGrace) {
  activation.Asked(second);
  now += Activation::kGraceMs - 1;
  EXPECT_FALSE(activation.Arrived(first)) << "queued before the model asked for the second";
  EXPECT_FALSE(activation.Arrived(second)) << "the model knows it is active";
  // The awaited one came: the next activation of another window is the user's.
  EXPECT_TRUE(activation.Arrived(first));

  activation.Asked(second);
  now += Activation::kGraceMs;
  EXPECT_TRUE(activation.Arrived(first)) << "after the grace, the user's own choice";
}

TEST_F(Activations, AHiddenOrUnloadedFormIsNeverActivatedByItsWindow) {
  first.Hide();
  EXPECT_FALSE(activation.Arrived(first));
  ui::Form never{"never"};
  EXPECT_FALSE(activation.Arrived(never));
}

TEST_F(Activations, TheModelsActivationRaisesTheWindowOnceItExists) {
  // Activated before its window was made: raised as soon as it is.
  EXPECT_FALSE(activation.TakeRaise(second));
  activation.WindowMade(second);
  activation.WindowMade(first);
  EXPECT_TRUE(activation.TakeRaise(second));
  EXPECT_FALSE(activation.TakeRaise(second)) << "once";
  EXPECT_FALSE(activation.TakeRaise(first)) << "not active";
  // Raising it makes it the awaited one.
  EXPECT_FALSE(activation.Arrived(first));

  first.Activate();
  activation.Asked(first);
  EXPECT_TRUE(activation.TakeRaise(first));
  // A handler took the activation elsewhere before the pass: the window is not raised.
  first.Activate();
  activation.Asked(first);
  second.Activate();
  activation.Settled(first);
  EXPECT_FALSE(activation.TakeRaise(first));

  activation.WindowDropped(&second);
  activation.Asked(second);
  EXPECT_FALSE(activation.TakeRaise(second)) << "no window to raise";
}

// The window system activated a window and the model heard of it: raising it again at a later
// pass would take the focus back from a window the user activated meanwhile. What the model's
// handlers activate while they hear of it is the model's own, and raised.
TEST_F(Activations, TheWindowSystemsOwnActivationIsNotAskedOfItAgain) {
  activation.WindowMade(first);
  activation.WindowMade(second);
  ASSERT_TRUE(activation.TakeRaise(second));
  now += Activation::kGraceMs;
  ASSERT_TRUE(activation.Arrived(first));
  const auto heard = [&](ui::Form& form) {  // as the model's activation tells the renderer
    form.Activate();
    activation.Asked(form);
  };
  activation.FromWindow(first, [&] { heard(first); });
  activation.Settled(first);
  EXPECT_FALSE(activation.TakeRaise(first)) << "the window's own activation";

  activation.FromWindow(first, [&] { heard(second); });
  activation.Settled(second);
  EXPECT_TRUE(activation.TakeRaise(second)) << "a handler's";

  heard(first);
  activation.Settled(first);
  EXPECT_TRUE(activation.TakeRaise(first)) << "the model's, after the window's was heard";
}

TEST_F(Activations, TheProgramsWindowIsTheActiveFormsElseTheFirstShown) {
  EXPECT_EQ(Activation::Target({}), 0u);
  EXPECT_EQ(Activation::Target({{&first, 11}, {&second, 22}}), 22u);
  second.Hide();
  first.Hide();
  ASSERT_FALSE(first.Active());
  EXPECT_EQ(Activation::Target({{&second, 22}, {&first, 11}}), 22u) << "none active";
}

}  // namespace
