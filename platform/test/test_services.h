// The service objects of the test backend, one per interface, all reading and writing the
// public state of their TestPlatform.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "platform/test/test_platform.h"

namespace platform::test {

// The backend's clock and event loop. Its public fields are read and set by TestPlatform and
// TestDialogs.
class TestLoop : public Loop {
 public:
  explicit TestLoop(TestPlatform& p) : p_(p) {}
  std::uint32_t TickCount() override;
  double TimeOfDay() override;
  void DoEvents() override;
  int StartTimer(int intervalMs, std::function<void()> tick) override;
  void StopTimer(int id) override;
  void Post(std::function<void()> fn) override;

  // Runs everything due up to target in time order, then sets the clock to target.
  void RunUntil(std::uint64_t target);
  // A due time earlier than now runs next without moving the clock back.
  void PostAt(std::uint64_t due, std::function<void()> fn);

  // Milliseconds since construction; it only moves forward.
  std::uint64_t now = 0;
  // TickCount returns this plus now, modulo 2^32.
  std::uint32_t tickBase = 100000;
  // Seconds after midnight when now is 0.
  double dayBase = 36000;
  int depth = 0;  // runs of RunUntil under way

 private:
  // This is the ordering key for both timers and posted events. seq is unique, so no two keys
  // compare equal and posted_ never overwrites an entry.
  struct Due {
    std::uint64_t at = 0, seq = 0;
    bool operator<(const Due& o) const { return at != o.at ? at < o.at : seq < o.seq; }
  };
  struct Repeating {
    // The interval in ms, at least 1.
    int interval = 0;
    Due next;
    // A shared pointer so a running tick outlives its own StopTimer.
    std::shared_ptr<std::function<void()>> tick;
  };
  TestPlatform& p_;
  // One counter for both timers and posts, so ties between them go in scheduling order.
  std::uint64_t seq_ = 0;
  // Timer ids start at 1 and are never reused.
  int nextId_ = 1;
  std::map<int, Repeating> timers_;
  // Keyed by Due, so begin() is the earliest event.
  std::map<Due, std::function<void()>> posted_;
};

class TestDialogs : public Dialogs {
 public:
  explicit TestDialogs(TestPlatform& p) : p_(p) {}
  int MsgBox(const MsgBoxRequest& request) override;
  // result is what MsgBox returns; advanceMs is how far the clock moves while the box is open.
  struct Answer {
    int result;
    int advanceMs;
  };
  // Consumed from the front, one per box.
  std::deque<Answer> answers;

 private:
  TestPlatform& p_;
};

class TestDesktop : public Desktop {
 public:
  explicit TestDesktop(TestPlatform& p) : p_(p) {}
  int ScreenWidth() override;
  int ScreenHeight() override;
  int CaptionHeight() override;
  ui::Point CursorPos() override;
  bool LeftButtonDown() override;
  ui::Rect WindowRect(const ui::Form& form) override;
  bool ActivateByTitle(const std::string& title) override;
  bool ActivateProgramWindow(const ChildProgram& program) override;
  void CloseFoundWindow() override;
  void SetApplicationTitle(const std::string& title) override;
  void Beep() override;

 private:
  TestPlatform& p_;
  // ActivateProgramWindow also sets this, and both activations clear it first.
  std::string found_;  // the title the last ActivateByTitle matched
};

class TestProcess : public Process {
 public:
  explicit TestProcess(TestPlatform& p) : p_(p) {}
  std::string CommandLine() override;
  std::string Env(const std::string& name) override;
  std::string ProgramFolder() override;
  bool AnotherInstanceRunning() override;
  bool InstanceLockPlaced() override;
  std::optional<ChildProgram> Start(const std::string& program, WindowStyle style) override;
  [[noreturn]] void End(int code) override;
  bool Ended() override;

 private:
  TestPlatform& p_;
  // Pre-incremented, so the first started program gets pid 1001.
  long lastPid_ = 1000;
};

class TestFiles : public FileSystem {
 public:
  explicit TestFiles(TestPlatform& p) : p_(p) {}
  Existence FileExists(const std::string& path) override;
  Existence FolderExists(const std::string& path) override;
  bool CreateFolders(const std::string& path) override;
  bool Append(const std::string& path, const std::string& text) override;
  std::optional<std::string> ReadAll(const std::string& path, Links links) override;
  bool Delete(const std::string& path) override;

 private:
  TestPlatform& p_;
};

class TestPrinter : public Printer {
 public:
  explicit TestPrinter(TestPlatform& p) : p_(p) {}
  bool PrintPicture(const ui::Picture& picture, std::string& error) override;

 private:
  TestPlatform& p_;
};

// Holds no platform reference: the results depend only on the font size and the text.
class TestTextMetrics : public TextMetrics {
 public:
  int TextWidth(const ui::Font& font, const std::string& text) override;
  int TextHeight(const ui::Font& font) override;
};

class TestSharedMemory : public SharedMemory {
 public:
  explicit TestSharedMemory(TestPlatform& p) : p_(p) {}
  SharedBlockOpen OpenOrCreate(const std::string& name, std::size_t size) override;

 private:
  TestPlatform& p_;
};

// One instance of each service, each given the owning platform; the text metrics need none.
struct TestPlatform::Impl {
  explicit Impl(TestPlatform& p)
      : loop(p), dialogs(p), desktop(p), process(p), files(p), printer(p), shared(p) {}
  TestLoop loop;
  TestDialogs dialogs;
  TestDesktop desktop;
  TestProcess process;
  TestFiles files;
  TestPrinter printer;
  TestTextMetrics text;
  TestSharedMemory shared;
};

}  // namespace platform::test
