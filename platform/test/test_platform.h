// The deterministic backend: a virtual clock, scripted message boxes and fakes of the browser,
// player, desktop, process, files, printer and shared memory. Constructing one installs it as
// the current platform (and restarts the process-wide Rnd generator); destroying it uninstalls it.
//
// The clock starts at tick count 100000 and 10:00:00. Timer ticks and posted events run in the
// order they fall due (ties: in the order they were scheduled), only inside Advance, RunPending,
// DoEvents and a scripted box's advance. Once the process has ended nothing runs any more; an End
// inside a handler run from Advance, RunPending or a top-level DoEvents stops there.
//
// Text metrics: a character (UTF-8 code point) is round(size x 8) twips wide and a line
// round(size x 20) twips high, whatever the font's name; MS Sans Serif 8.25 gives 66 x 165.
//
// Files: appending needs the file's folder to exist (a folder exists when listed in Folders or
// when a file or folder lies beneath it).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/services/services.h"
#include "platform/ui/form.h"

namespace platform::test {

// A page of the fake web: its links, in document order.
struct FakePage {
  std::vector<std::string> Links;
  bool Exists = true;  // false: the server answers with an error page (still completes)
};

class FakeBrowser;
class FakeMediaPlayer;

struct ShownBox {
  MsgBoxRequest Request;
  std::optional<ui::Point> PlacedAt;  // where Place put it (box size: 300 x 120 px)
  int Result = 0;
};

struct StartedProgram {
  std::string Program;
  WindowStyle Style;
};

class TestPlatform : public Platform {
 public:
  TestPlatform();
  ~TestPlatform() override;

  // --- clock and loop ---
  // Moves the virtual clock forward, running due timer ticks and posted events in time order.
  void Advance(int ms);
  // Runs posted events (browser document-complete and the like) without moving the clock.
  void RunPending();
  // Milliseconds since the platform was made.
  std::uint64_t Now() const;
  // Runs fn on the loop after ms (the fakes' own events use this).
  void PostAfter(int ms, std::function<void()> fn);
  void SetTickCount(std::uint32_t ms);  // e.g. just before the 32-bit wrap
  void SetTimeOfDay(double secondsSinceMidnight);
  // How far DoEvents moves the clock on each call (default 10 ms), so waits end.
  int DoEventsStepMs = 10;

  // --- message boxes ---
  // The next box gets this answer, after the clock has moved advanceMs (ticks land under it).
  void AnswerNextBox(int result, int advanceMs = 0);
  // Boxes with no scripted answer get the first button of their set (OK, Yes, Abort, Retry).
  // Every box shown, in order; PlacedAt uses the owner's FormRects entry (else the form's own
  // rectangle in pixels), the desktop (0, 0, ScreenW, ScreenH) and a box of 300 x 120 at (0, 0).
  std::vector<ShownBox> Boxes;

  // --- desktop ---
  int ScreenW = 1920, ScreenH = 1080, CaptionH = 23;
  ui::Point Cursor;
  bool LeftButton = false;
  std::vector<std::string> WindowTitles;  // titles of other programs' windows on the desktop
  // Titles passed to successful ActivateByTitle, and titles of started programs' windows brought
  // to the front.
  std::vector<std::string> Activated;
  std::vector<std::string> Closed;  // titles of the windows asked to close
  int Beeps = 0;
  std::string ApplicationTitle;
  std::map<const ui::Form*, ui::Rect> FormRects;  // outer rectangles; default from the form

  // --- process ---
  std::string Command;
  std::map<std::string, std::string> Environment;
  std::string ProgramDir = "/opt/test/bin";
  bool OtherInstance = false;
  bool NoInstanceLock = false;      // no private place for the instance lock
  std::set<std::string> Startable;  // programs Start succeeds for ("*" = all)
  std::vector<StartedProgram> Started;
  // Shown windows of started programs, by process id: their titles. Each start shows one, titled
  // as the program's name; a test takes it away as a user closes it.
  std::map<long, std::string> ProgramWindows;
  bool HasEnded = false;
  int EndCode = 0;

  // --- files: an in-memory tree; folders are paths ending in "/" ---
  std::map<std::string, std::string> Files;
  std::set<std::string> Folders;
  std::set<std::string> FailingPaths;  // existence tests and reads of these report Error
  bool ReadOnly = false;               // appends, deletes and folder creation fail
  // Runs at the start of every ReadAll with its path: a test changes or removes the file there,
  // as another program could between a reader's existence test and its read.
  std::function<void(const std::string& path)> BeforeRead;

  // --- printer ---
  std::vector<ui::Picture> Printed;
  std::optional<std::string> PrinterError;  // set: printing fails with this description

  // --- shared memory (per test platform: all "processes" of a test share it) ---
  std::map<std::string, std::vector<std::uint8_t>> Blocks;
  std::set<std::string> NoMapping;  // OpenOrCreate of these gives no mapping
  std::set<std::string> NoView;     // ... a mapping but no view
  std::vector<std::pair<std::string, std::size_t>> Flushes;  // block, bytes

  // --- web and media ---
  std::map<std::string, FakePage> Web;      // by whole URL
  int LoadDelayMs = 50;                     // navigate -> document complete
  std::map<std::string, int> ClipLengthMs;  // by URL; missing: the clip never starts
  // By URL: the state a clip is left in after its length instead of Ended (Paused for a clip
  // paused there, Buffering for one whose download stalls there).
  std::map<std::string, PlayState> ClipEndState;
  std::vector<FakeBrowser*> Browsers;
  std::vector<FakeMediaPlayer*> Players;

  // Platform
  Loop& loop() override;
  Dialogs& dialogs() override;
  Desktop& desktop() override;
  Process& process() override;
  FileSystem& files() override;
  Printer& printer() override;
  TextMetrics& text() override;
  SharedMemory& sharedMemory() override;
  std::unique_ptr<Browser> CreateBrowser() override;
  std::unique_ptr<MediaPlayer> CreateMediaPlayer() override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Navigate and GoBack load the page LoadDelayMs later: then LocationURL, History and Links change
// and DocumentComplete is raised. A page missing from Web loads with no links.
class FakeBrowser : public Browser {
 public:
  explicit FakeBrowser(TestPlatform& platform);
  ~FakeBrowser() override;
  void Navigate(const std::string& url) override;
  bool GoBack() override;
  std::string LocationURL() override;
  int LinkCount() override;
  std::optional<std::string> Link(int n) override;
  bool SetLink(int n, const std::string& href) override;
  std::optional<std::uint32_t> QueryPrintStatus(std::string& error) override;
  bool Print(std::string& error) override;

  std::vector<std::string> Navigations;          // every Navigate, in order
  std::vector<std::string> History;              // pages loaded, oldest first
  std::vector<std::string> Links;                // of the loaded page (SetLink writes here)
  std::optional<std::uint32_t> PrintStatus = 2;  // nullopt: the query fails
  std::optional<std::string> PrintError;         // set: Print fails with this description
  int PrintDialogs = 0;

 private:
  TestPlatform& platform_;
  std::string location_;
  int generation_ = 0;  // a newer load cancels an older one still under way
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  void Load(const std::string& url, bool addToHistory);
};

// Setting a URL with a ClipLengthMs entry starts it: Playing for that long, then Ended (or its
// ClipEndState). A URL
// without one never starts and stays Ready (the empty URL: Undefined). Play restarts a clip that
// is not playing; Stop stops it.
class FakeMediaPlayer : public MediaPlayer {
 public:
  explicit FakeMediaPlayer(TestPlatform& platform);
  ~FakeMediaPlayer() override;
  void SetURL(const std::string& url) override;
  std::string URL() override;
  void Play() override;
  void Stop() override;
  PlayState State() override;
  void SetUiMode(const std::string& mode) override;
  std::string UiMode() override;

  std::vector<std::string> Played;  // URLs that started playing, in order
  int Stops = 0;

 private:
  TestPlatform& platform_;
  std::string url_, mode_ = "full";
  PlayState state_ = PlayState::Undefined;
  int generation_ = 0;  // a newer start or a stop cancels the pending end
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  void Start();
};

}  // namespace platform::test
