// The course server's script, in a network namespace of its own where its port is free: a server
// that it did not start from the same folder is never taken for the folder's own, whose pages
// and access log the viewer and the tests rely on.
#include <gtest/gtest.h>

#include <string>

#include "private_course_server.h"
#include "temp_folder.h"
#include "viewer_run.h"

namespace e2e {
namespace {

// Each step of the script ends it with its own code when it goes wrong.
const char* const kSteps[] = {
    "",
    "the server of folder a starts",
    "folder b does not take a's server for its own",
    "folder b does not start over a's server",
    "folder b says why",
    "a's server stays folder a's",
    "a's server is not taken for a folder a made again after a killed run",
    "nor started over",
};

TEST(CourseServer, AServerOnThePortIsTakenOnlyByTheFolderThatStartedIt) {
  if (!PrivateCourseServer::Possible()) GTEST_SKIP() << "needs a network namespace";
  TempFolder folder;
  const std::string serve = "BK_COURSE_PORT=8642 BK_COURSE_RUN=$PWD/$1 bash " +
                            (ViewerRun::kSource / "course/serve.sh").string() + " $2 >/dev/null";
  const std::string script =
      "ip link set lo up; cd " + folder.Path() + "; serve() { " + serve + "; }" + R"(
    serve a start || exit 1
    pid=$(cat a/nginx.pid)
    trap 'kill $pid; while kill -0 $pid 2>/dev/null; do sleep 0.1; done' EXIT
    serve b ours && exit 2
    serve b start 2>b.err && exit 3
    grep -q "Another server answers on port 8642" b.err || exit 4
    serve a ours || exit 5
    # A run killed before it stopped its server, its folder then removed and made again.
    rm -rf a
    serve a ours && exit 6
    serve a start 2>/dev/null && exit 7
    exit 0)";
  const std::string file = folder.Write("steps.sh", script);
  const int failed = Shell("unshare -n sh " + file);
  ASSERT_GE(failed, 0);
  ASSERT_LT(failed, static_cast<int>(std::size(kSteps)));
  EXPECT_EQ(failed, 0) << kSteps[failed];
}

}  // namespace
}  // namespace e2e
