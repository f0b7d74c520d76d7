// The test backend's browser, player, files, shared memory and desktop behave as documented.
#include <gtest/gtest.h>

#include "platform/test/test_platform.h"

namespace {

using platform::Existence;
using platform::PlayState;
using platform::test::TestPlatform;

// Each test gets a fresh test platform, so the browsers, players, files and windows it fakes start
// empty.
class Fakes : public ::testing::Test {
 protected:
  TestPlatform platform;
};

// The page stays empty until the delay passes. A newer Navigate replaces a load still under way,
// so "u/missing" never completes. "u/b" has no entry in Web and so has no links. GoBack returns to
// "u/a", which completes a third time. It fails once the history has nothing earlier.
TEST_F(Fakes, BrowserLoadsLaterKeepsHistoryAndGoesBack) {
  auto browser = platform.CreateBrowser();
  std::vector<std::string> completed;
  browser->DocumentComplete = [&](const std::string& url) { completed.push_back(url); };
  platform.Web["u/a"] = {{"u/b"}};
  browser->Navigate("u/a");
  EXPECT_EQ(browser->LocationURL(), "");
  platform.Advance(platform.LoadDelayMs);
  browser->Navigate("u/missing");
  browser->Navigate("u/b");  // overtakes the load still under way
  platform.Advance(platform.LoadDelayMs);
  EXPECT_EQ(browser->LocationURL(), "u/b");
  EXPECT_EQ(browser->LinkCount(), 0);
  EXPECT_TRUE(browser->GoBack());
  platform.Advance(platform.LoadDelayMs);
  EXPECT_EQ(completed, (std::vector<std::string>{"u/a", "u/b", "u/a"}));
  EXPECT_EQ(browser->Link(0), "u/b");
  // SetLink rewrites an existing link in place and fails for an index past the last link.
  EXPECT_TRUE(browser->SetLink(0, "u/c"));
  EXPECT_EQ(browser->Link(0), "u/c");
  EXPECT_FALSE(browser->SetLink(1, "u/d"));
  EXPECT_FALSE(browser->GoBack());
}

// Resetting the pointer removes the browser from the platform's list, and its pending load raises
// nothing even after a long advance.
TEST_F(Fakes, ABrowserDestroyedBeforeItsLoadCompletesRaisesNothing) {
  auto browser = platform.CreateBrowser();
  bool completed = false;
  browser->DocumentComplete = [&](const std::string&) { completed = true; };
  browser->Navigate("u/a");
  browser.reset();
  platform.Advance(1000);
  EXPECT_FALSE(completed);
  EXPECT_TRUE(platform.Browsers.empty());
}

// A known clip plays from SetURL for exactly its length: still Playing at 2999 ms, Ended at 3000
// ms. A Stop right after Play holds. An unknown clip is left Ready and never recorded, so Played
// lists only the first play and the replay.
TEST_F(Fakes, PlayerPlaysAClipForItsLengthAndNeverStartsAnUnknownOne) {
  auto player = platform.CreateMediaPlayer();
  platform.ClipLengthMs["clip.avi"] = 3000;
  player->SetURL("clip.avi");
  EXPECT_EQ(player->State(), PlayState::Playing);
  platform.Advance(2999);
  EXPECT_EQ(player->State(), PlayState::Playing);
  platform.Advance(1);
  EXPECT_EQ(player->State(), PlayState::Ended);
  player->Play();
  player->Stop();
  platform.Advance(5000);
  EXPECT_EQ(player->State(), PlayState::Stopped);
  player->SetURL("broken.avi");
  platform.Advance(5000);
  EXPECT_EQ(player->State(), PlayState::Ready);
  EXPECT_EQ(platform.Players[0]->Played, (std::vector<std::string>{"clip.avi", "clip.avi"}));
}

// Append fails until the folder exists, and CreateFolders makes the nested path in one call. A
// folder is not a file, so FileExists reports No for it.
TEST_F(Fakes, FilesNeedTheirFolderAndHonourFailuresAndReadOnly) {
  auto& files = platform.files();
  EXPECT_FALSE(files.Append("/home/u/data/history.bk", "x"));
  EXPECT_TRUE(files.CreateFolders("/home/u/data"));
  EXPECT_EQ(files.FolderExists("/home/u/"), Existence::Yes);
  EXPECT_TRUE(files.Append("/home/u/data/history.bk", "a\n"));
  EXPECT_TRUE(files.Append("/home/u/data/history.bk", "b\n"));
  EXPECT_EQ(files.ReadAll("/home/u/data/history.bk", platform::Links::Follow), "a\nb\n");
  EXPECT_EQ(files.FileExists("/home/u/data"), Existence::No);
  // A path in FailingPaths reports Error, not No, and reads as nullopt. ReadOnly makes every
  // write, delete and folder creation fail.
  platform.FailingPaths.insert("/home/u/data/history.bk");
  EXPECT_EQ(files.FileExists("/home/u/data/history.bk"), Existence::Error);
  EXPECT_EQ(files.ReadAll("/home/u/data/history.bk", platform::Links::Follow), std::nullopt);
  platform.FailingPaths.clear();
  platform.ReadOnly = true;
  EXPECT_FALSE(files.Append("/home/u/data/history.bk", "c\n"));
  EXPECT_FALSE(files.Delete("/home/u/data/history.bk"));
  EXPECT_FALSE(files.CreateFolders("/home/v"));
}

// Two opens of one name see the same 16 bytes, zeroed at the start. A write through one view is
// read through the other. Flushes records the block's name with the count of bytes written, here
// 5.
TEST_F(Fakes, SharedBlocksAreSharedByNameStartZeroedAndRecordFlushes) {
  auto& shm = platform.sharedMemory();
  auto a = shm.OpenOrCreate("BKwav", 16);
  auto b = shm.OpenOrCreate("BKwav", 16);
  ASSERT_TRUE(a.View && b.View);
  std::vector<std::uint8_t> seen;
  ASSERT_TRUE(b.View->Read(seen));
  EXPECT_EQ(seen, std::vector<std::uint8_t>(16, 0));
  const std::uint8_t written[] = {0, 0, 0, 'v', 0};
  EXPECT_TRUE(a.View->Write(0, written));
  ASSERT_TRUE(b.View->Read(seen));
  EXPECT_EQ(seen[3], 'v');
  EXPECT_EQ(platform.Flushes, (std::vector<std::pair<std::string, std::size_t>>{{"BKwav", 5}}));
  // NoMapping fails the whole open. NoView leaves a mapping with no view.
  platform.NoMapping.insert("QuollEnd");
  platform.NoView.insert("QuollName");
  auto none = shm.OpenOrCreate("QuollEnd", 4);
  auto mappedOnly = shm.OpenOrCreate("QuollName", 4);
  EXPECT_FALSE(none.Mapped || none.View);
  EXPECT_TRUE(mappedOnly.Mapped);
  EXPECT_FALSE(mappedOnly.View);
}

// "quiz23" matches "QUIZ23" exactly once case is ignored. "Calc" matches only as a prefix of
// "Calculator". Activated records each title as it was asked.
TEST_F(Fakes, ActivateByTitlePrefersAnExactMatchIgnoringCaseThenAPrefix) {
  platform.WindowTitles = {"Calculator", "QUIZ23"};
  auto& desktop = platform.desktop();
  EXPECT_TRUE(desktop.ActivateByTitle("quiz23"));
  EXPECT_TRUE(desktop.ActivateByTitle("Calc"));
  EXPECT_FALSE(desktop.ActivateByTitle("Vandor"));
  desktop.SetApplicationTitle("Vandor");
  // "Vandor" is found only after the application's own title is set.
  EXPECT_TRUE(desktop.ActivateByTitle("Vandor"));  // this program's own title is found too
  EXPECT_EQ(platform.Activated, (std::vector<std::string>{"quiz23", "Calc", "Vandor"}));
}

// Only programs listed in Startable start, and Started records only the starts that succeeded.
TEST_F(Fakes, StartSucceedsOnlyForStartablePrograms) {
  platform.Startable = {"gnome-calculator"};
  EXPECT_TRUE(platform.process().Start("gnome-calculator", platform::WindowStyle::NormalFocus));
  EXPECT_FALSE(platform.process().Start("quoll", platform::WindowStyle::NormalFocus));
  ASSERT_EQ(platform.Started.size(), 1u);
  EXPECT_EQ(platform.Started[0].Program, "gnome-calculator");
}

}  // namespace
