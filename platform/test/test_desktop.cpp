/*
 * Desktop and process services of the test backend, both reading and writing public fields of
 * their TestPlatform. Window activation stores the matched title in found_, which CloseFoundWindow
 * then records. Starting a program hands out the next pid and registers a window titled with the
 * program's name, which ActivateProgramWindow can find. End records the first exit code and always
 * throws ProcessEnded to unwind the caller.
 */
#include <algorithm>
#include <cctype>

#include "platform/test/test_services.h"
#include "platform/ui/form.h"

namespace platform::test {
namespace {

std::string Lower(std::string s) {
  // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative values,
  // which it does not accept.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

int TestDesktop::ScreenWidth() { return p_.ScreenW; }
int TestDesktop::ScreenHeight() { return p_.ScreenH; }
int TestDesktop::CaptionHeight() { return p_.CaptionH; }
ui::Point TestDesktop::CursorPos() { return p_.Cursor; }
bool TestDesktop::LeftButtonDown() { return p_.LeftButton; }

ui::Rect TestDesktop::WindowRect(const ui::Form& form) {
  // A FormRects entry wins. Otherwise the form's twip geometry is divided by the twips per pixel,
  // and integer division drops any remainder.
  if (auto it = p_.FormRects.find(&form); it != p_.FormRects.end()) return it->second;
  constexpr int k = ui::kTwipsPerPixel;
  return {form.Left / k, form.Top / k, form.Width / k, form.Height / k};
}

// Other programs' windows, this program's application title and its visible forms.
bool TestDesktop::ActivateByTitle(const std::string& title) {
  // The candidate order is other programs' windows, then the application title, then loaded
  // visible forms. Among several prefix matches, the first in this order wins.
  std::vector<std::string> titles = p_.WindowTitles;
  if (!p_.ApplicationTitle.empty()) titles.push_back(p_.ApplicationTitle);
  for (const ui::Form* f : ui::AllForms()) {
    if (f->Loaded() && f->Visible()) titles.push_back(f->Caption);
  }
  // found_ is cleared before any early return, so after a failed or empty search CloseFoundWindow
  // records nothing.
  found_.clear();
  if (title.empty()) return false;
  std::string wanted = Lower(title);
  // An exact case-insensitive match anywhere beats a prefix match. For example, with titles
  // "Notepad - a" and "notepad", searching "NOTEPAD" picks "notepad".
  auto match = std::find_if(titles.begin(), titles.end(),
                            [&](const std::string& t) { return Lower(t) == wanted; });
  if (match == titles.end()) {
    match = std::find_if(titles.begin(), titles.end(),
                         [&](const std::string& t) { return Lower(t).starts_with(wanted); });
  }
  if (match == titles.end()) return false;
  found_ = *match;
  // Activated records the title that was asked for, while found_ keeps the full title that
  // matched.
  p_.Activated.push_back(title);
  return true;
}

bool TestDesktop::ActivateProgramWindow(const ChildProgram& program) {
  found_.clear();
  auto window = p_.ProgramWindows.find(program.Pid);
  if (window == p_.ProgramWindows.end()) return false;
  found_ = window->second;
  p_.Activated.push_back(found_);
  return true;
}

void TestDesktop::CloseFoundWindow() {
  // found_ is not cleared here, so calling again records the same title again.
  if (!found_.empty()) p_.Closed.push_back(found_);
}
void TestDesktop::SetApplicationTitle(const std::string& title) { p_.ApplicationTitle = title; }
void TestDesktop::Beep() { ++p_.Beeps; }

std::string TestProcess::CommandLine() { return p_.Command; }

std::string TestProcess::Env(const std::string& name) {
  auto it = p_.Environment.find(name);
  return it == p_.Environment.end() ? "" : it->second;
}

std::string TestProcess::ProgramFolder() { return p_.ProgramDir; }
bool TestProcess::AnotherInstanceRunning() { return p_.OtherInstance; }
bool TestProcess::InstanceLockPlaced() { return !p_.NoInstanceLock; }

std::optional<ChildProgram> TestProcess::Start(const std::string& program, WindowStyle style) {
  // A "*" entry in Startable lets every program start.
  if (!p_.Startable.contains("*") && !p_.Startable.contains(program)) return std::nullopt;
  const long pid = ++lastPid_;
  p_.Started.push_back({program, style});
  p_.ProgramWindows[pid] = program;
  return ChildProgram{pid, program};
}

void TestProcess::End(int code) {
  // Only the first End sets the code; later calls keep it but still throw.
  if (!p_.HasEnded) {
    p_.HasEnded = true;
    p_.EndCode = code;
  }
  // The exception is thrown every time, so End never returns. The outermost Advance catches it.
  throw ProcessEnded{code};
}

bool TestProcess::Ended() { return p_.HasEnded; }

}  // namespace platform::test
