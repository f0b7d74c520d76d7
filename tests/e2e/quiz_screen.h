// The module-23 exam program as a test drives it on the X screen: where its controls stand, how
// its windows are told apart, and the keys and clicks that run an exam.
#pragma once

#include <sys/stat.h>

#include <memory>
#include <string>
#include <vector>

#include "child_process.h"
#include "polling.h"
#include "temp_folder.h"
#include "x_screen.h"

namespace e2e {

inline const std::string kQuiz = std::string(E2E_OUT_DIR) + "/../bin/quiz23";
inline const std::string kTitle = "Vandor Practice Exam - Module 23";

// Screen places in pixels. Nothing moves the windows (there is no window manager): the set-up
// dialog stands where it is designed, the exam window and the marker fill the screen from 0, 0.
constexpr int kDialogX = 320, kDialogY = 282;  // the middle of the set-up dialog
constexpr int kNextX = 32, kNextY = 148;
constexpr int kExitX = 608, kExitY = 84;
constexpr int kHintX = 608, kHintY = 116;
constexpr int kCalcX = 32, kCalcY = 84;
constexpr int kFirstOptionX = 80, kFirstOptionY = 192;  // optAnswer(0)
constexpr int kAnswerBoxX = 436, kAnswerBoxY = 457;     // the middle of txtInBox
constexpr int kAnswer2X = 188;                          // the middle of txtInBox2
constexpr unsigned kExamYellow = 0x00C0FFFF, kMarkerCyan = 0x00FFFF80;
// The report in its fixed-pitch font: a text line is 15 pixels high; the header stands on the
// second line, the question lines from the fifth; the marks stand under the heads "Wg" and "Rt".
constexpr int kReportLine = 15, kFirstReportLine = 60;
constexpr int kWgLeft = 500, kRtLeft = 527, kMarkWidth = 25;

// The top of question n's line in the report, and whether its mark stands in the column at left.
inline int ReportLineTop(int n) { return kFirstReportLine + (n - 1) * kReportLine; }
inline bool Crossed(int left, int n) {
  return DarkPixels(left, ReportLineTop(n), kMarkWidth, kReportLine) > 10;
}

// How many viewable windows carry exactly this title.
inline int VisibleWindows(const std::string& title) {
  const std::string ids =
      Output("xdotool search --onlyvisible --name '^" + title + "$' 2>/dev/null");
  int lines = 0;
  for (char c : ids) lines += c == '\n';
  return lines;
}

inline bool Shows(unsigned color) { return Near(PixelAt(1500, 800), color, 6); }
// The exam window's Hint button drawn: its caption dark on its face.
inline bool HintShown() { return DarkPixels(kHintX - 18, kHintY - 8, 36, 16) > 30; }

// Keys go to the window under the pointer.
inline void Keys(int x, int y, const std::string& keys) {
  Shell("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) +
        " sleep 0.2 key --delay 60 " + keys);
}

// One run of the exam program, its instance lock in a runtime folder of its own so that exam
// programs run elsewhere by the same user stay out of the way.
class QuizRun {
 public:
  // runtime: a runtime folder to share (a viewer's, to meet it in BKwav); "" for one of its own.
  explicit QuizRun(std::string runtime = "") : runtime_(std::move(runtime)) {
    if (runtime_.empty()) runtime_ = own_.Path();
    chmod(own_.Path().c_str(), 0700);
  }
  const std::string& Runtime() const { return runtime_; }

  std::vector<std::string> Command(const std::string& program = kQuiz) const {
    return {"env", "XDG_RUNTIME_DIR=" + runtime_, program};
  }
  void Start() { process = std::make_unique<ChildProcess>(Command()); }

  // title: the exam program's, for another module's build.
  static bool DialogShown(const std::string& title = kTitle) {
    return WaitUntil([&] { return VisibleWindows(title) == 1 && !Shows(kExamYellow); }, 20000);
  }
  // Enters the number of questions, keeps the 90 minutes and presses Enter (OK); true once the
  // exam window shows with its buttons.
  static bool BeginExam(int questions) {
    Keys(kDialogX, kDialogY, "End BackSpace BackSpace " + std::to_string(questions) + " Return");
    return WaitUntil([] { return Shows(kExamYellow) && HintShown(); }, 20000);
  }
  // Exit, then Yes: the exam ends into the marker's report.
  static bool FinishExam(const std::string& title = kTitle) {
    Click(kExitX, kExitY);
    if (!WaitUntil([&] { return VisibleWindows(title) == 2; }, 10000)) return false;
    Keys(960, 700, "Return");
    return WaitUntil([] { return Shows(kMarkerCyan); }, 10000);
  }
  // Esc at the marker, then Yes: the program ends.
  bool LeaveMarker() {
    Keys(960, 700, "Escape");
    if (!WaitUntil([] { return VisibleWindows(kTitle) == 1; }, 10000)) return false;
    Keys(960, 700, "Return");
    return process->WaitExit(10000) == 0;
  }

  std::unique_ptr<ChildProcess> process;

 private:
  TempFolder own_;
  std::string runtime_;
};

}  // namespace e2e
