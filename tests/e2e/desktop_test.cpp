// Two programs on one X display: one brings the other up by its application title and sends it
// the close request that stands for Alt+F4, which the other handles as its close box.
#include <gtest/gtest.h>

#include "child_process.h"

namespace e2e {
namespace {

TEST(DesktopTest, ActivatesByApplicationTitleAndAsksItToClose) {
  ChildProcess peer({E2E_APP, "peer", "PEERAPP"});
  ASSERT_NE(peer.WaitFor("ready", 20000), "");
  // The title is matched ignoring case; a title nobody has finds nothing.
  ChildProcess activator({E2E_APP, "activate", "peerapp"});
  EXPECT_EQ(activator.WaitFor("missing", 20000), "missing 0");
  EXPECT_EQ(activator.WaitFor("activated", 5000), "activated 1");
  EXPECT_NE(activator.WaitFor("closed", 5000), "");
  // The peer ran its QueryUnload for the close box (mode 0) and, with no form left, ended.
  EXPECT_EQ(peer.WaitFor("QueryUnload", 5000), "QueryUnload 0");
  EXPECT_EQ(peer.WaitExit(5000), 0);
}

TEST(DesktopTest, ActivatesByTitlePrefixWhenNoTitleIsEqual) {
  ChildProcess peer({E2E_APP, "peer", "PEERAPP"});
  ASSERT_NE(peer.WaitFor("ready", 20000), "");
  ChildProcess activator({E2E_APP, "activate", "peer wind"});  // the peer's "Peer Window"
  EXPECT_EQ(activator.WaitFor("activated", 20000), "activated 1");
  EXPECT_EQ(peer.WaitFor("QueryUnload", 5000), "QueryUnload 0");
  EXPECT_EQ(peer.WaitExit(5000), 0);
}

}  // namespace
}  // namespace e2e
