// One course viewer run by a fault or load test: its own application-data and runtime folders,
// the course server (with its access log, where the clips the viewer fetched are counted), and
// the narration block as an exam program writes it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "child_process.h"
#include "links/request_text.h"
#include "platform/posix/posix_shared_memory.h"
#include "polling.h"
#include "tests/support/block_bytes.h"
#include "x_screen.h"

namespace e2e {

namespace fs = std::filesystem;

// The sample course's page background.
inline bool IsPage(const Rgb& p) { return Near(p, 0x00F5FAFB, 6); }
// Waits until the course window shows a page: its background fills the window's middle.
inline bool PageShown(int timeoutMs = 10000) {
  return WaitUntil([] { return IsPage(PixelAt(1500, 700)); }, timeoutMs);
}

// The centre of a course-window toolbar button, in pixels, from its left edge in twips.
inline int ToolbarX(int leftTwips) { return (leftTwips + 975 / 2) / 15; }
constexpr int kToolbarY = (30 + 280 / 2) / 15;

// How often a text holds a needle.
inline int Occurrences(const std::string& text, const std::string& needle) {
  int count = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
    ++count;
  return count;
}

class ViewerRun {
 public:
  static inline const fs::path kSource = E2E_SOURCE_DIR;
  // The viewer built for the tests' own course server (tests/e2e/CMakeLists.txt).
  static inline const std::string kViewer = std::string(E2E_BIN_DIR) + "/bk";

  // A fresh folder of its own (mkdtemp: no one else can have made it first).
  ViewerRun() : appData(MakeFolder()), serverLog_(AccessLog()), serverLogMark_(LogMark()) {
    fs::create_directories(appData / "run");
    fs::permissions(appData / "run", fs::perms::owner_all, fs::perm_options::replace);
  }
  ~ViewerRun() {
    viewer.reset();
    fs::remove_all(appData);
  }
  ViewerRun(const ViewerRun&) = delete;
  ViewerRun& operator=(const ViewerRun&) = delete;

  static fs::path MakeFolder() {
    std::string pattern = (fs::temp_directory_path() / "bk-run-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    // Readable by the course server's workers, which serve a copy of the course from it.
    fs::permissions(pattern, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    return pattern;
  }
  // The tests' course server answers, started here when nothing started it before the tests
  // (a test program run by hand) and then stopped when this program ends. Only the server of the
  // tests' folder will do: another on the port would serve other pages and keep another log.
  static bool ServeCourse() {
    static const bool serving = [] {
      if (Shell(ServeScript("ours")) == 0) return true;
      if (Shell(ServeScript("start")) != 0) return false;
      std::atexit([] { Shell(ServeScript("stop")); });
      return true;
    }();
    return serving;
  }
  // The server's script with the tests' port and folder.
  static std::string ServeScript(const std::string& verb,
                                 const fs::path& script = kSource / "course/serve.sh",
                                 const fs::path& folder = ServerFolder()) {
    std::string command = "BK_COURSE_PORT=" E2E_COURSE_PORT " BK_COURSE_RUN=";
    command += folder.string();
    command += " bash ";
    command += script.string();
    command += " ";
    command += verb;
    return command += " >/dev/null";
  }
  // Where the tests' server keeps its files, and its access log.
  static fs::path ServerFolder() { return E2E_COURSE_RUN; }
  static fs::path AccessLog() { return ServerFolder() / "access.log"; }
  // An access log from a mark on (the tests' server's unless another is named); LogMark() is
  // the mark for what comes next.
  static std::string LogSince(std::size_t mark = 0, const fs::path& log = AccessLog()) {
    const std::string text = ReadFile(log);
    return mark < text.size() ? text.substr(mark) : "";
  }
  static std::size_t LogMark() { return ReadFile(AccessLog()).size(); }
  // How often a server was asked for a path under the content base (since a mark).
  static int Fetches(const std::string& path, std::size_t mark = 0,
                     const fs::path& log = AccessLog()) {
    return Occurrences(LogSince(mark, log), "GET /bk_cbt/bk2/" + path + " ");
  }

  // The viewer's command with this run's folders; extra arguments go to env before the program.
  std::vector<std::string> Command(const std::vector<std::string>& env = {},
                                   const std::vector<std::string>& args = {}) const {
    std::vector<std::string> argv = {"env", "APPDATA=" + appData.string(),
                                     "XDG_RUNTIME_DIR=" + Runtime(),
                                     "ProgramFiles=" + (appData / "programs").string()};
    argv.insert(argv.end(), env.begin(), env.end());
    argv.push_back(kViewer);
    argv.insert(argv.end(), args.begin(), args.end());
    return argv;
  }
  void Start(const std::vector<std::string>& env = {}) {
    viewer = std::make_unique<ChildProcess>(Command(env));
  }
  // The viewer's runtime folder, where its instance lock and its blocks lie.
  std::string Runtime() const { return (appData / "run").string(); }
  fs::path HistoryFile() const { return appData / "Morvane/Vandorix/history.bk"; }
  std::string History() const { return ReadFile(HistoryFile()); }
  bool Logged(const std::string& page, int timeoutMs = 30000) const {
    return WaitUntil([&] { return LoggedTimes(page) > 0; }, timeoutMs);
  }
  bool Running() { return viewer && !viewer->Exited(); }
  // How often the history holds a page.
  int LoggedTimes(const std::string& page) const {
    return Occurrences(History(), "\"" + page + "\"\r\n");
  }

  // The server this run's viewer asks from here on: another than the tests' own (a private one
  // with a log of its own).
  void UseServerLog(const fs::path& log) {
    serverLog_ = log;
    serverLogMark_ = 0;
  }
  // How often this run's viewer fetched a path under the content base.
  int FetchedTimes(const std::string& path) const {
    return Fetches(path, serverLogMark_, serverLog_);
  }
  // The contents page as it stays. The window shows, maximized, when the page first completes,
  // and the Resize that brings loads the page again (every Resize does): a click or a key sent
  // before that load completes may go to the page it replaces. True once the page was loaded
  // twice and every load completed (each logs the page, whether the server answered or not).
  bool ContentsSettled(int timeoutMs = 30000) const {
    return WaitUntil(
        [&] {
          const int logged = LoggedTimes("bkf.bk");
          return logged >= 2 && logged >= FetchedTimes("bkf.bk");
        },
        timeoutMs);
  }
  // For a viewer that cannot log: the Resize's load asked for, so that a key or a toolbar button
  // replaces it rather than being replaced by it.
  bool ContentsAskedAgain(int timeoutMs = 30000) const {
    return WaitUntil([&] { return FetchedTimes("bkf.bk") >= 2; }, timeoutMs);
  }

  fs::path appData;
  std::unique_ptr<ChildProcess> viewer;

 private:
  fs::path serverLog_;
  std::size_t serverLogMark_;
};

// The lab file handed over in a runtime folder's QuollName block, as the lab program reads it.
inline std::string HandedPath(const std::string& runtime) {
  platform::posix::PosixSharedMemory memory(runtime);
  auto block = memory.OpenOrCreate("QuollName", 255);
  if (!block.View) return "";
  return test_support::TextOf(*block.View);
}

// BKwav as an exam program started with the runtime folder holds it.
class ExamSide {
 public:
  explicit ExamSide(const std::string& runtime)
      : block_(platform::posix::PosixSharedMemory(runtime).OpenOrCreate("BKwav", 255)) {}
  bool Held() const { return block_.View != nullptr; }
  // The exam's write: the request, blank-padded, all 255 bytes, flushed.
  void Send(const std::string& request) {
    const auto bytes = links::EncodeRequestText(request);
    block_.View->Write(0, bytes);
  }
  bool Pending() const { return test_support::BytesOf(*block_.View)[0] != 0; }
  // Takes a request back if it still stands, in one step against the viewer's take: true when
  // it stood (the viewer never took it and now cannot), false when the viewer had taken it.
  bool Withdraw(const std::string& request) {
    return block_.View->ClearFirstIfHolds(links::EncodeRequestText(request));
  }

 private:
  platform::SharedBlockOpen block_;
};

}  // namespace e2e
