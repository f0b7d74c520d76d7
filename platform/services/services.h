// What the forms ask of the machine they run on. The Qt backend implements these for a Linux
// desktop; the test backend implements them deterministically on a virtual clock.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/ui/types.h"

namespace ui {
class Form;
}

namespace platform {

// The single thread's event loop and clock.
class Loop {
 public:
  virtual ~Loop() = default;
  // Milliseconds since an arbitrary start; wraps at 2^32.
  virtual std::uint32_t TickCount() = 0;
  // Local time of day in seconds since midnight, with fraction.
  virtual double TimeOfDay() = 0;
  // Serves what is pending (input, due timer ticks, browser and player events) once, then returns.
  virtual void DoEvents() = 0;
  // A repeating timer: tick runs on the loop every intervalMs until stopped.
  virtual int StartTimer(int intervalMs, std::function<void()> tick) = 0;
  virtual void StopTimer(int id) = 0;
  // Runs fn on the loop after the current handler has returned.
  virtual void Post(std::function<void()> fn) = 0;
};

// Where a placed message box opens: given the owner's outer rectangle, the desktop's rectangle
// and the box's own rectangle (screen pixels), the box's top-left corner.
using BoxPlacement =
    std::function<ui::Point(const ui::Rect& owner, const ui::Rect& desktop, const ui::Rect& box)>;

struct MsgBoxRequest {
  std::string Prompt;
  int Buttons = ui::mb::OKOnly;  // ui::mb flags
  std::string Title;
  const ui::Form* Owner = nullptr;  // placed against this form when Place is set
  BoxPlacement Place;               // empty: the system's place
};

// Modal message boxes. Timers keep ticking while a box is open.
class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Returns the ui::mb result of the button pressed.
  virtual int MsgBox(const MsgBoxRequest& request) = 0;
};

// A program this process started, as its windows are found again.
struct ChildProgram {
  long Pid = 0;
  std::string Name;  // as it was started: a bare name or a path
};

// Screen, windows of any program on the display, and the pointer.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual int ScreenWidth() = 0;    // pixels, primary screen
  virtual int ScreenHeight() = 0;   // pixels
  virtual int CaptionHeight() = 0;  // pixels of one window caption bar
  virtual ui::Point CursorPos() = 0;
  virtual bool LeftButtonDown() = 0;
  // Outer rectangle of one of this program's forms, in screen pixels.
  virtual ui::Rect WindowRect(const ui::Form& form) = 0;
  // Brings to the front the top-level window whose title equals title (ignoring case), else
  // one whose title begins with it. False when none matched. The window matched is remembered
  // as the found window, also when it cannot be brought to the front (minimized, unmapped).
  virtual bool ActivateByTitle(const std::string& title) = 0;
  // Brings to the front a window of a program this one started, found and remembered as
  // ActivateByTitle does: one of its own process, else one whose class names the program (a
  // program may hand its work to a copy already running and end). False when none is shown.
  virtual bool ActivateProgramWindow(const ChildProgram& program) = 0;
  // The Alt+F4 stand-in: asks the found window of the last activation, and only it, to
  // close, and waits until it has gone or 2 s pass. Nothing when that call found no window.
  virtual void CloseFoundWindow() = 0;
  // The title by which other programs find this one (its application title).
  virtual void SetApplicationTitle(const std::string& title) = 0;
  virtual void Beep() = 0;
};

enum class WindowStyle { Hidden = 0, NormalFocus = 1, MinimizedFocus = 2, MaximizedFocus = 3 };

// This process: its command line, environment, folder, siblings and end.
class Process {
 public:
  virtual ~Process() = default;
  // The arguments as one text, joined by single blanks (empty when none).
  virtual std::string CommandLine() = 0;
  // The value of an environment variable; "" when unset.
  virtual std::string Env(const std::string& name) = 0;
  // The folder of the running program, without a trailing separator.
  virtual std::string ProgramFolder() = 0;
  // Is another copy of this same program running (for this user)?
  virtual bool AnotherInstanceRunning() = 0;
  // False when the answer above means nothing: there is no place for the instance lock that
  // only this user can write.
  virtual bool InstanceLockPlaced() = 0;
  // Starts a program by path, or by bare name through PATH, with the environment this process
  // was started with and its output kept out of this one's. Nothing when it cannot be started.
  virtual std::optional<ChildProgram> Start(const std::string& program, WindowStyle style) = 0;
  // Ends the process at once: no further handler or tick runs.
  [[noreturn]] virtual void End(int code = 0) = 0;
  // True once End has run (only a test backend lives on to answer).
  virtual bool Ended() { return false; }
};

// Thrown by a backend whose End cannot stop the process (the test backend) to unwind the
// handler that called End. Not a std::exception, so handlers that ignore failures never catch it.
struct ProcessEnded {
  int Code = 0;
};

enum class Existence { No, Yes, Error };

// Whether a read takes a path whose last part is a symbolic link: the program's own files may
// be installed as links; the user's data file is taken only as itself.
enum class Links { Follow, Refuse };

// The local files the viewer reads and writes. Paths use "/". Only regular files are read or
// written, never waiting on what else a path may hold (a pipe, a device).
class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual Existence FileExists(const std::string& path) = 0;    // hidden files count; folders not
  virtual Existence FolderExists(const std::string& path) = 0;  // trailing "/" allowed
  // With every missing parent; the folders it makes are the user's alone.
  virtual bool CreateFolders(const std::string& path) = 0;
  // Opens for append (never through a link; a new file is the user's alone), writes text,
  // closes. False when it could not be written.
  virtual bool Append(const std::string& path, const std::string& text) = 0;
  // The whole file as bytes, or its first kReadLimit bytes; nullopt when it cannot be read.
  virtual std::optional<std::string> ReadAll(const std::string& path, Links links) = 0;
  static constexpr std::size_t kReadLimit = 64u << 20;
  virtual bool Delete(const std::string& path) = 0;
};

// The default printer.
class Printer {
 public:
  virtual ~Printer() = default;
  // Draws the picture at the page's origin at its own size and ends the job.
  // False with a readable description when it could not be printed.
  virtual bool PrintPicture(const ui::Picture& picture, std::string& error) = 0;
};

// String table and bitmaps of an exam build, by numeric id.
class Resources {
 public:
  virtual ~Resources() = default;
  virtual std::optional<std::string> String(int id) = 0;
  virtual std::optional<ui::Picture> Bitmap(int id) = 0;
};

// Text measurement for drawing character by character, in twips.
class TextMetrics {
 public:
  virtual ~TextMetrics() = default;
  virtual int TextWidth(const ui::Font& font, const std::string& text) = 0;
  virtual int TextHeight(const ui::Font& font) = 0;
};

// An embedded web browser; owned by a ui::WebBrowser control.
class Browser {
 public:
  virtual ~Browser() = default;
  virtual void Navigate(const std::string& url) = 0;
  virtual bool GoBack() = 0;  // false when there is no earlier page
  virtual std::string LocationURL() = 0;
  virtual int LinkCount() = 0;
  // Target address of link n (from 0) of the loaded document.
  virtual std::optional<std::string> Link(int n) = 0;
  virtual bool SetLink(int n, const std::string& href) = 0;
  // Flags of the print command (2 = enabled); nullopt with error when the query fails.
  virtual std::optional<std::uint32_t> QueryPrintStatus(std::string& error) = 0;
  // Runs the print command with its dialog. False with error when it fails.
  virtual bool Print(std::string& error) = 0;
  // Raised once per finished load, after the links can be read; set by the control.
  std::function<void(const std::string& url)> DocumentComplete;
};

enum class PlayState {
  Undefined = 0,
  Stopped = 1,
  Paused = 2,
  Playing = 3,
  Buffering = 6,
  Ended = 8,
  Ready = 10
};

// An embedded media player; owned by a ui::MediaPlayer control. A clip starts as soon as
// its URL is set; volume 50; no stretching; no error dialogs.
class MediaPlayer {
 public:
  virtual ~MediaPlayer() = default;
  virtual void SetURL(const std::string& url) = 0;
  virtual std::string URL() = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual PlayState State() = 0;
  // "none", "invisible" or "full"
  virtual void SetUiMode(const std::string& mode) = 0;
  virtual std::string UiMode() = 0;
};

// A named block shared between processes of this user. It is only ever copied in and out whole
// or from its start, one holder at a time, so another process that cuts the object short at any
// moment makes an access fail and never faults the program.
class SharedBlock {
 public:
  virtual ~SharedBlock() = default;
  virtual std::size_t Size() const = 0;
  // Copies the whole block into bytes (Size() of them). False when the object is cut short.
  virtual bool Read(std::vector<std::uint8_t>& bytes) = 0;
  // Writes bytes from offset on (as far as the block goes), for every holder to see at once.
  // False when the object is not whole afterwards.
  virtual bool Write(std::size_t offset, std::span<const std::uint8_t> bytes) = 0;
  // Clears byte 0 in the same step as it finds the block still holding expected (Size() bytes);
  // true when it did. Writers wait for it, so nothing written in between is lost.
  virtual bool ClearFirstIfHolds(std::span<const std::uint8_t> expected) = 0;
  // False once another process has made the object shorter than the block.
  virtual bool Intact() = 0;
};

// How opening a shared block went: no mapping at all, a mapping but no view, or both.
struct SharedBlockOpen {
  bool Mapped = false;                // the named mapping exists or was created
  std::unique_ptr<SharedBlock> View;  // null when no view could be made
};

class SharedMemory {
 public:
  virtual ~SharedMemory() = default;
  // Opens the block if it exists, creates it zeroed otherwise, and maps it whole.
  virtual SharedBlockOpen OpenOrCreate(const std::string& name, std::size_t size) = 0;
};

// The whole platform one program runs on.
class Platform {
 public:
  virtual ~Platform() = default;
  virtual Loop& loop() = 0;
  virtual Dialogs& dialogs() = 0;
  virtual Desktop& desktop() = 0;
  virtual Process& process() = 0;
  virtual FileSystem& files() = 0;
  virtual Printer& printer() = 0;
  virtual TextMetrics& text() = 0;
  virtual SharedMemory& sharedMemory() = 0;
  virtual std::unique_ptr<Browser> CreateBrowser() = 0;
  virtual std::unique_ptr<MediaPlayer> CreateMediaPlayer() = 0;
};

// The platform of this process, installed once by main() or by a test fixture.
// Current() throws std::logic_error when none is installed; CurrentOrNull() gives nullptr.
Platform& Current();
Platform* CurrentOrNull();
void Install(Platform* platform);

// The exam builds' string table and bitmaps, installed by their main().
Resources& CurrentResources();
void InstallResources(Resources* resources);

}  // namespace platform
