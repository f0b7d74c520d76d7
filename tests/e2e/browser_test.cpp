// The browser on Qt WebEngine against pages served on the loopback address: one completion per
// finished load, with the links readable when it comes; a link written; back.
#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "temp_folder.h"

namespace e2e {
namespace {

// Run with the sandbox switch set: once the engine has read it, the switch leaves the program's
// environment, so that nothing it starts inherits it, and the engine goes on loading pages.
TEST(BrowserTest, ReportsEachLoadWithItsLinks) {
  TempFolder site;
  site.Write("first.html",
             "<html><body><a href=\"second.html\">next</a> <a href=\"/c05/page.bk\">page</a>"
             "</body></html>");
  site.Write("second.html", "<html><body><p>No links here.</p></body></html>");
  ChildProcess server({"python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1",
                       "--directory", site.Path()});
  std::string serving = server.WaitFor("Serving HTTP on 127.0.0.1 port ", 10000);
  ASSERT_NE(serving, "") << "python3's http.server did not start";
  std::string port = serving.substr(std::string("Serving HTTP on 127.0.0.1 port ").size());
  port = port.substr(0, port.find(' '));
  std::string base = "http://127.0.0.1:" + port + "/";

  ChildProcess app({"env", "QTWEBENGINE_DISABLE_SANDBOX=1", E2E_APP, "browser", base + "first.html",
                    base + "second.html"});
  EXPECT_EQ(app.WaitFor("complete", 30000), "complete " + base + "first.html links 2");
  EXPECT_EQ(app.WaitFor("link 0", 1000), "link 0 " + base + "second.html");
  EXPECT_EQ(app.WaitFor("link 1", 1000), "link 1 " + base + "c05/page.bk");
  EXPECT_EQ(app.WaitFor("setlink", 1000), "setlink 1 " + base + "second.html");
  EXPECT_EQ(app.WaitFor("complete", 20000), "complete " + base + "second.html links 0");
  EXPECT_EQ(app.WaitFor("back", 1000), "back 1");
  EXPECT_EQ(app.WaitFor("complete", 20000), "complete " + base + "first.html links 2");
  EXPECT_EQ(app.WaitFor("sandbox switch", 1000), "sandbox switch gone");
  EXPECT_NE(app.WaitFor("done", 1000), "");
  EXPECT_EQ(app.WaitExit(10000), 0);
}

}  // namespace
}  // namespace e2e
