// Every test program shares the display with the next: a key it leaves held down (an xdotool
// press whose window went before the release) turns the next program's keys into other
// keystrokes. Each program ends by checking that no key stays down.
#include <gtest/gtest.h>

#include "x_screen.h"

namespace e2e {
namespace {

class NoKeyLeftDown : public ::testing::Environment {
 public:
  void TearDown() override { EXPECT_EQ(KeysHeldDown(), "") << "keys left held down"; }
};

[[maybe_unused]] const auto* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new NoKeyLeftDown);

}  // namespace
}  // namespace e2e
