// Start-up of the course window: folders, blocks, the first and the second instance, and the
// small procedures the viewer's windows share.
#include <gtest/gtest.h>

#include "course_window_fixture.h"
#include "viewer/frmHist.h"
#include "viewer/frmIndex.h"
#include "viewer/frmSearch.h"
#include "viewer/viewer_procs.h"

namespace viewer::testing {
namespace {

// A screen size and the contents page expected for the class that size falls into.
struct ScreenCase {
  int W, H;
  const char* Contents;
};

// Names such as "1920x1080" come from the screen size, so each size may appear only once in the
// list.
std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
  return std::to_string(info.param.W) + "x" + std::to_string(info.param.H);
}

class StartUpByScreen : public CourseWindow, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(StartUpByScreen, OpensTheContentsPageOfTheClassThenShowsAndLogsIt) {
  const ScreenCase& c = GetParam();
  tp.ScreenW = c.W;
  tp.ScreenH = c.H;
  // The contents page is registered with three links, so its load completes when the ticks
  // advance.
  Page(c.Contents, {"bkcra.bk", "bka.bk", "bk050001.bk"});
  Start(false);
  ASSERT_FALSE(browser().Navigations.empty());
  EXPECT_EQ(browser().Navigations.front(), kBase + c.Contents);
  // The first navigation has already been made while the window is still hidden. Only the
  // completed load shows it.
  EXPECT_FALSE(bk().Visible()) << "hidden until the first page has loaded";
  EXPECT_TRUE(bk().TimerEnd.IsEnabled());
  EXPECT_EQ(bk().ScreenWidth, c.W);
  EXPECT_EQ(bk().ScreenHeight, c.H);

  // After 500 ms of ticks the page has loaded. The caption loses its leading spaces, and the page
  // becomes the current page and the first history entry.
  tp.Advance(500);
  EXPECT_TRUE(bk().Visible());
  EXPECT_EQ(bk().Caption, "Vandor");
  EXPECT_EQ(bk().CurPage, c.Contents);
  ASSERT_FALSE(HistoryEntries().empty());
  EXPECT_EQ(HistoryEntries().front(), c.Contents);
}

// 1280 x 1024 falls into class 4 and 800 x 600 into class 1, so they open bkd.bk and bka.bk.
INSTANTIATE_TEST_SUITE_P(Screens, StartUpByScreen,
                         ::testing::Values(ScreenCase{1920, 1080, "bkf.bk"},
                                           ScreenCase{1366, 768, "bkb.bk"},
                                           ScreenCase{2560, 1440, "bkg.bk"},
                                           ScreenCase{1280, 1024, "bkd.bk"},
                                           ScreenCase{800, 600, "bka.bk"}),
                         ScreenCaseName);

TEST_F(CourseWindow, CaptionBeforeAnyPageAndApplicationTitle) {
  Start(false);
  // Before any page has loaded, the caption carries three leading spaces, which the loaded page
  // later removes.
  EXPECT_EQ(bk().Caption, "   Vandor");
  EXPECT_EQ(tp.ApplicationTitle, "Vandor");
  EXPECT_EQ(bk().FileLocn, kBase);
  EXPECT_EQ(bk().State(), ui::WindowState::Maximized);
  EXPECT_TRUE(bk().KeyPreview);
}

struct FolderCase {
  std::map<std::string, std::string> Env;
  std::string DataDir, ProgFiles;
};

std::string FolderCaseName(const ::testing::TestParamInfo<FolderCase>& info) {
  // Names are picked by the case's index, so they must stay in the same order as the Values below.
  static const char* const names[] = {"AppData", "XdgDataHome", "Home"};
  return names[info.index];
}

class StartUpFolders : public CourseWindow, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(StartUpFolders, FoldersFollowTheEnvironmentAndTheDataFolderIsCreated) {
  tp.Environment = GetParam().Env;
  Start();
  EXPECT_EQ(bk().DataDir, GetParam().DataDir);
  EXPECT_EQ(bk().ProgFiles, GetParam().ProgFiles);
  // Whatever folder the environment selects is created by start-up.
  EXPECT_EQ(tp.files().FolderExists(bk().DataDir), platform::Existence::Yes);
}

// APPDATA comes before XDG_DATA_HOME, but an empty APPDATA is passed over. With only HOME set,
// data goes under .local/share and the program folder is /opt. ProgramFiles(x86) comes before
// ProgramFiles.
INSTANTIATE_TEST_SUITE_P(
    Environments, StartUpFolders,
    ::testing::Values(
        FolderCase{{{"APPDATA", "/a"},
                    {"XDG_DATA_HOME", "/x"},
                    {"HOME", "/h"},
                    {"ProgramFiles(x86)", "/p86"},
                    {"ProgramFiles", "/p"}},
                   "/a/Morvane/Vandorix/",
                   "/p86"},
        FolderCase{
            {{"APPDATA", ""}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}, {"ProgramFiles", "/p"}},
            "/x/Morvane/Vandorix/",
            "/p"},
        FolderCase{{{"HOME", "/home/s"}}, "/home/s/.local/share/Morvane/Vandorix/", "/opt"}),
    FolderCaseName);

TEST_F(CourseWindow, AnExistingDataFolderIsKeptAsItIs) {
  tp.Files[std::string(kHistoryFile)] = "\"bk050002.bk\"\r\n";
  Start(false);
  // The history is kept byte for byte, CR LF included, so start-up neither rewrites nor clears an
  // existing data folder.
  EXPECT_EQ(History(), "\"bk050002.bk\"\r\n");
}

TEST_F(CourseWindow, BlocksAreOpenedInOrderAndTheEndFlagIsReset) {
  // The end flag starts at 1 and the name block starts full, to show which blocks start-up resets
  // and which it leaves alone.
  tp.Blocks["QuollEnd"] = {1, 0, 0, 0};
  tp.Blocks["QuollName"] = std::vector<std::uint8_t>(255, 'x');
  Start(false);
  EXPECT_EQ(tp.Blocks["QuollEnd"], (std::vector<std::uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(tp.Blocks["BKwav"].size(), 255u);
  EXPECT_EQ(tp.Blocks["QuollPrev"].size(), 1u);
  EXPECT_EQ(tp.Blocks["QuollName"], std::vector<std::uint8_t>(255, 'x')) << "left as found";
  // Only the end flag is flushed, all 4 of its bytes, once it has been set to zero.
  ASSERT_EQ(tp.Flushes.size(), 1u);
  EXPECT_EQ(tp.Flushes[0], (std::pair<std::string, std::size_t>{"QuollEnd", 4}));
  EXPECT_EQ(bk().EndValue, 0);
}

TEST_F(CourseWindow, ABlockThatFailsIsReportedAndStartUpGoesOn) {
  // BKwav fails at its view and QuollPrev at its mapping. The boxes come in the order the blocks
  // are opened, each with the plain "Vandor" title and an OK button.
  tp.NoMapping = {"QuollPrev"};
  tp.NoView = {"BKwav"};
  Start(false);
  ASSERT_EQ(tp.Boxes.size(), 3u);
  EXPECT_EQ(tp.Boxes[0].Request.Prompt, "Can't create map view");  // BKwav
  EXPECT_EQ(tp.Boxes[1].Request.Prompt, "Can't create file map");  // QuollPrev
  EXPECT_EQ(tp.Boxes[2].Request.Prompt, "Can't create map view");
  for (const auto& box : tp.Boxes) {
    EXPECT_EQ(box.Request.Title, "Vandor");
    EXPECT_EQ(box.Request.Buttons, ui::mb::OKOnly);
  }
  EXPECT_FALSE(bk().Blocks.BKwav.HasView());
  EXPECT_FALSE(bk().Blocks.QuollPrev.HasMapping());
  // A failed block does not stop the others. QuollEnd still has its view and the course page still
  // opens.
  EXPECT_TRUE(bk().Blocks.QuollEnd.HasView());
  EXPECT_EQ(browser().Navigations.size(), 1u) << "the course still opens";
}

TEST_F(CourseWindow, ASecondInstancePreparesTheSameGroundButNeverShowsTheCourse) {
  // A second instance resets the end flag and creates the data folder like the first. It creates
  // the course window but never navigates or shows it, and then it ends.
  tp.OtherInstance = true;
  tp.Blocks["QuollEnd"] = {1, 0, 0, 0};
  EXPECT_TRUE(Ends([&] { Start(); }));
  EXPECT_EQ(tp.Blocks["QuollEnd"], (std::vector<std::uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(tp.files().FolderExists(kDataDir), platform::Existence::Yes);
  ASSERT_TRUE(FormExists<frmBK>());
  EXPECT_TRUE(browser().Navigations.empty());
  EXPECT_FALSE(bk().Visible());
  EXPECT_FALSE(bk().TimerEnd.IsEnabled());
}

// With no place for the instance lock that only the user can write, the viewer cannot tell a
// first start from a second: it says so and ends rather than show a second course window.
TEST_F(CourseWindow, WithoutAPlaceForTheInstanceLockItSaysSoAndEnds) {
  // Without an instance lock, start-up shows one critical box that names XDG_RUNTIME_DIR, and then
  // it ends.
  tp.NoInstanceLock = true;
  EXPECT_TRUE(Ends([&] { Start(); }));
  ASSERT_EQ(tp.Boxes.size(), 1u);
  EXPECT_NE(tp.Boxes[0].Request.Prompt.find("XDG_RUNTIME_DIR"), std::string::npos);
  EXPECT_EQ(tp.Boxes[0].Request.Title, "Vandor");
  EXPECT_EQ(tp.Boxes[0].Request.Buttons, ui::mb::OKOnly | ui::mb::Critical);
  EXPECT_TRUE(browser().Navigations.empty());
  // The course window may or may not be created here; if it is, it must stay hidden.
  EXPECT_FALSE(FormExists<frmBK>() && bk().Visible());
}

// Activation creates the search, index and history windows hidden, and none of their loaded flags
// is set yet.
TEST_F(CourseWindow, ActivationCreatesTheFindingWindowsHidden) {
  Page("bkf.bk");
  Start();
  EXPECT_TRUE(bk().Active());
  ASSERT_TRUE(FormExists<frmSearch>());
  ASSERT_TRUE(FormExists<frmIndex>());
  ASSERT_TRUE(FormExists<frmHist>());
  EXPECT_FALSE(TheForm<frmSearch>().Visible());
  EXPECT_FALSE(TheForm<frmIndex>().Visible());
  EXPECT_FALSE(TheForm<frmHist>().Visible());
  EXPECT_FALSE(bk().SearchLoaded || bk().IndexLoaded || bk().HistLoaded);
}

class Procedures : public CourseWindow {};

// Only files count: a folder is not found whether it is named with or without the trailing slash.
// A plain miss shows no box.
TEST_F(Procedures, FileExistsFindsFilesOnly) {
  Start(false);
  tp.Files["/d/f.txt"] = "x";
  tp.Folders.insert("/d/sub/");
  EXPECT_TRUE(FileExists("/d/f.txt"));
  EXPECT_FALSE(FileExists("/d/missing"));
  EXPECT_FALSE(FileExists("/d/sub/"));
  EXPECT_FALSE(FileExists("/d/sub"));
  EXPECT_TRUE(tp.Boxes.empty());
}

TEST_F(Procedures, FileExistsRetriesOnOkAndEndsOnCancel) {
  Start(false);
  // A failing test shows the Setup box. OK tests again and fails again, and Cancel then ends the
  // program.
  tp.FailingPaths.insert("/d/f.txt");
  tp.AnswerNextBox(ui::mb::OK);
  tp.AnswerNextBox(ui::mb::Cancel);
  EXPECT_TRUE(Ends([] { FileExists("/d/f.txt"); }));
  ASSERT_EQ(tp.Boxes.size(), 2u);
  EXPECT_EQ(tp.Boxes[0].Request.Prompt, "Please run Setup on the USB");
  EXPECT_EQ(tp.Boxes[0].Request.Title, "Vandor");
  EXPECT_EQ(tp.Boxes[0].Request.Buttons, ui::mb::OKCancel | ui::mb::Exclamation);
}

TEST_F(Procedures, FileExistsAnswersOnceTheRetrySucceeds) {
  Start(false);
  tp.FailingPaths.insert("/d/f.txt");
  tp.Files["/d/f.txt"] = "x";
  // The file system recovers while the box is open; OK then tests again.
  tp.PostAfter(5, [&] { tp.FailingPaths.clear(); });
  tp.AnswerNextBox(ui::mb::OK, 10);
  EXPECT_TRUE(FileExists("/d/f.txt"));
  EXPECT_EQ(tp.Boxes.size(), 1u);
  EXPECT_FALSE(tp.HasEnded);
}

TEST_F(Procedures, FolderExists) {
  Start(false);
  tp.Folders.insert("/d/sub/");
  // Folders are found with or without the trailing slash, and an empty path is not a folder.
  EXPECT_TRUE(FolderExists("/d/sub/"));
  EXPECT_TRUE(FolderExists("/d/sub"));
  EXPECT_FALSE(FolderExists("/d/none/"));
  EXPECT_FALSE(FolderExists(""));
  EXPECT_TRUE(tp.Boxes.empty());

  // A failing folder test shows "File Error", and OK tests again. Unlike FileExists, Cancel here
  // returns false and does not end the program.
  tp.FailingPaths.insert("/bad/");
  tp.AnswerNextBox(ui::mb::OK);
  tp.AnswerNextBox(ui::mb::Cancel);
  EXPECT_FALSE(FolderExists("/bad/"));
  ASSERT_EQ(tp.Boxes.size(), 2u);
  EXPECT_EQ(tp.Boxes[0].Request.Prompt, "File Error");
  EXPECT_EQ(tp.Boxes[0].Request.Title, "File Error");
  EXPECT_EQ(tp.Boxes[0].Request.Buttons, ui::mb::OKCancel | ui::mb::Exclamation);
  EXPECT_FALSE(tp.HasEnded);
}

TEST_F(Procedures, PauseSecondServesEventsForOneSecondAcrossTheTickWrap) {
  Start(false);
  // Start values near 0xFFFFFFFF make the 32-bit tick count wrap during the wait. From 0xFFFFFFFF
  // - 300 it wraps after 301 ticks, yet the wait must still last one second.
  for (std::uint32_t start : {1000u, 0xFFFFFFFFu - 300u, 0xFFFFFFFFu}) {
    tp.SetTickCount(start);
    bool served = false;
    tp.PostAfter(400, [&] { served = true; });
    const auto before = tp.Now();
    PauseSecond();
    const auto waited = tp.Now() - before;
    // The wait lasts at least 1000 ms and at most one DoEvents step longer, and the event posted
    // at 400 ms is served during it.
    EXPECT_GE(waited, 1000u) << start;
    EXPECT_LE(waited, 1000u + tp.DoEventsStepMs) << start;
    EXPECT_TRUE(served) << start;
  }
}

}  // namespace
}  // namespace viewer::testing
