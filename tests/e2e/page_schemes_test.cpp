// What a course page may open: a link or a script of the page that names another scheme than
// http or https starts no other program (the desktop's opener is a stand-in here that leaves a
// mark), and the viewer goes on as before.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "private_course_server.h"
#include "viewer_run.h"
#include "x_screen.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

// The contents page of the tests' screen, with two blocks that ask for another program's scheme:
// a link, and a script that sets the page's address. Each turns dark when it takes the click, so
// the test knows the page had it.
const char kPage[] = R"(<!DOCTYPE html>
<html><head><meta charset="utf-8"><title>Schemes</title>
<style>
body { margin: 0; background: #fbfaf5; }
.block { position: absolute; left: 0; width: 1200px; height: 200px; display: block; }
</style></head>
<body>
<a href="bkcrf.bk">Section</a><a href="bkf.bk">Previous</a><a href="bkf.bk">Next</a>
<a class="block" style="top: 100px" href="vandortest:--from-link"
   onclick="this.style.background = '#202020'">&nbsp;</a>
<div class="block" style="top: 400px"
   onclick="this.style.background = '#202020'; location.href = 'vandortest:--from-script'">&nbsp;</div>
</body></html>
)";

// The browser lies 24 pixels below the window's top, which is the screen's.
constexpr int kLinkY = 24 + 200, kScriptY = 24 + 500;

bool Dark(int y) { return DarkPixels(600, y, 10, 1) == 10; }

TEST(PageSchemes, ALinkOrScriptOfAnotherSchemeStartsNoProgramAndTheViewerGoesOn) {
  ASSERT_TRUE(ViewerRun::ServeCourse());
  if (!PrivateCourseServer::Possible()) GTEST_SKIP() << "no right to make a network namespace";
  ViewerRun run;
  const fs::path bin = run.appData / "bin", mark = run.appData / "opened";
  fs::create_directories(bin);
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$@\" >> '" << mark.string() << "'\n";
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  PrivateCourseServer server(run, true, {{"bkf.bk", kPage}},
                             {"PATH=" + bin.string() + ":" + std::getenv("PATH")});
  ASSERT_TRUE(run.ContentsSettled());
  ASSERT_TRUE(PageShown());
  const std::string history = run.History();

  for (const int y : {kLinkY, kScriptY}) {
    SCOPED_TRACE(y == kLinkY ? "the link" : "the script");
    Click(600, y);
    ASSERT_TRUE(WaitUntil([y] { return Dark(y); }, 10000)) << "the page took the click";
  }
  Shot("bk_page_schemes");
  // Contents still opens its page, after anything the clicks asked for.
  Click(ToolbarX(45), kToolbarY);
  EXPECT_TRUE(run.Logged("bkcrf.bk", 15000)) << "Contents navigates";
  // A refused link loads nothing, so the shown page is not completed and logged again.
  EXPECT_EQ(run.History(), history + "\"bkcrf.bk\"\r\n");
  EXPECT_FALSE(WaitUntil([&] { return fs::exists(mark); }, 3000)) << "started: " << ReadFile(mark);
  EXPECT_TRUE(run.Running());
}

}  // namespace
}  // namespace e2e
