// The viewer in a network namespace of its own, where the loopback port of its content base is
// free: nothing listens there, or a copy of the course server answers from a folder of the
// test's that holds "bka.bk" (what serve.sh asks for when it starts) and the pages the test
// writes; every other page is 404.
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "viewer_run.h"

namespace e2e {

class PrivateCourseServer {
 public:
  // pages: name under the content base and its text; env goes to the viewer as ViewerRun's.
  PrivateCourseServer(ViewerRun& run, bool serving,
                      const std::map<std::string, std::string>& pages = {},
                      const std::vector<std::string>& env = {})
      : root_(run.appData / "server"), serving_(serving) {
    namespace fs = std::filesystem;
    fs::create_directories(root_ / "bk_cbt/bk2");
    for (const char* file : {"serve.sh", "nginx.conf.in"})
      fs::copy_file(ViewerRun::kSource / "course" / file, root_ / file);
    fs::create_symlink(ViewerRun::kSource / "course/bk_cbt/bk2/bka.bk",
                       root_ / "bk_cbt/bk2/bka.bk");
    for (const auto& [name, text] : pages) std::ofstream(root_ / "bk_cbt/bk2" / name) << text;
    std::vector<std::string> argv = {
        "unshare",
        "-n",
        "sh",
        "-c",
        "ip link set lo up && " + (serving ? Serve("start") + " && " : "") + "exec \"$@\"",
        "sh"};
    run.UseServerLog(root_ / "run/access.log");
    const auto viewer = run.Command(env);
    argv.insert(argv.end(), viewer.begin(), viewer.end());
    run.viewer = std::make_unique<ChildProcess>(argv);
  }
  ~PrivateCourseServer() {
    if (serving_) Shell(Serve("stop"));
  }
  PrivateCourseServer(const PrivateCourseServer&) = delete;
  PrivateCourseServer& operator=(const PrivateCourseServer&) = delete;

  // Whether this machine lets the tests make a network namespace.
  static bool Possible() { return Shell("unshare -n true >/dev/null 2>&1") == 0; }

 private:
  std::string Serve(const std::string& verb) const {
    return ViewerRun::ServeScript(verb, root_ / "serve.sh", root_ / "run");
  }
  std::filesystem::path root_;
  bool serving_;
};

}  // namespace e2e
