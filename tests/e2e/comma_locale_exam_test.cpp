// An exam program run under a German user locale, whose numbers have a decimal comma: a numeric
// question drawn with decimal values takes its answer typed with a point, and the instant check
// and the report mark it right, and its whole part alone wrong. The program's clock is frozen,
// so that the test knows the draw from the same generator and seeding the program uses.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "exam/answer_key_table.h"
#include "exam/basic_text.h"
#include "exam/draw_rules.h"
#include "exam/markup.h"
#include "exam/number_format.h"
#include "exam/variables.h"
#include "modules/answer_keys.h"
#include "modules/embedded_resources.h"
#include "platform/rnd.h"
#include "quiz_screen.h"
#include "tests/modules/key_draws.h"
#include "tests/support/decimal_comma_locale.h"

namespace e2e {
namespace {

constexpr int kModule = 21;  // its numeric questions draw values with decimals
const std::string kTitle21 = "Vandor Practice Exam - Module 21";
constexpr int kMarkX = 32, kMarkY = 116;
// Inside the instant check's verdict box, on its empty first line: the box's colour is the verdict.
constexpr int kVerdictX = 215, kVerdictY = 62;
constexpr unsigned kCorrectGreen = 0x0000FF00, kIncorrectRed = 0x000000FF;

// Question 1 of an exam started at a frozen time of day.
struct FrozenExam {
  int TimeOfDay = 0;  // seconds since midnight
  int BankNumber = 0;
  std::vector<std::string> Values;  // of its variables, as drawn
  std::string Key;                  // the right answer, with a point
  std::string WholePart;            // the key's digits before the point: more than 1 % off
};

std::string BankText(int id) { return modules::BankResources(kModule)->String(id).value_or(""); }

// The values of the variables of bank question `number`, drawn for an exam started at timeOfDay.
std::vector<std::string> DrawnValues(int number, int timeOfDay) {
  const int first = 20 * number + 1080;
  std::array<std::string, 10> min, max, step, dec;
  exam::ReadVarSpec(exam::Trim(BankText(first + 17)), {min, max, step, dec});
  std::vector<std::string> values;
  for (int lineId = first; lineId < first + 6; ++lineId) {
    exam::ScanQuestionLine(BankText(lineId), [&](int n) {
      const double r = platform::RandomGenerator::ForSeed(exam::VariableSeed(timeOfDay, lineId, n));
      const double value =
          exam::VariableValue(exam::LeadingNumber(min[n]), exam::LeadingNumber(max[n]),
                              exam::LeadingNumber(step[n]), r);
      values.push_back(exam::FormatDecimals(value, static_cast<int>(exam::LeadingNumber(dec[n]))));
      return values.back();
    });
  }
  return values;
}

// The first time of day from 10:00:00 at which question 1 is numeric, shows a value with
// decimals, and has a right answer with decimals whose whole part alone is wrong.
std::optional<FrozenExam> FindFrozenExam() {
  const auto keys = exam::AnswerKeyTable::Parse(modules::AnswerKeyText(kModule));
  const int total = static_cast<int>(exam::LeadingNumber(BankText(1099)));
  for (int second = 0; second < 60; ++second) {
    // The program's first draw: its generator fresh, reseeded from the clock's second.
    platform::RandomGenerator generator;
    generator.Randomize((second + 1) * 500.0);
    const int number = exam::DrawnNumber(generator.Next(), total);
    const auto* key = keys.Find(number);
    if (exam::Trim(BankText(20 * number + 1080)).rfind('#', 0) != 0 || !key || !*key) continue;
    for (int minute = 0; minute < 60; ++minute) {
      FrozenExam found{36000 + 60 * minute + second, number, {}, {}, {}};
      found.Values = DrawnValues(number, found.TimeOfDay);
      const auto entry = (*key)->Evaluate(modules::keytest::ReadBack(found.Values));
      if (!entry) continue;
      found.Key = exam::KeyText(*entry);
      const auto right = exam::NumberOf(found.Key);
      bool decimals = false;
      for (const auto& v : found.Values) decimals = decimals || v.find('.') != std::string::npos;
      if (!right || found.Key.find('.') == std::string::npos || !decimals) continue;
      const double whole = std::trunc(*right);
      if (std::abs(*right - whole) <= 0.02 * std::abs(whole)) continue;
      found.WholePart = exam::Digits(static_cast<std::int64_t>(std::abs(whole)));
      return found;
    }
  }
  return std::nullopt;
}

std::string Clock(int timeOfDay) {
  char text[32];
  std::snprintf(text, sizeof text, "2026-12-17 %02d:%02d:%02d", timeOfDay / 3600,
                timeOfDay / 60 % 60, timeOfDay % 60);
  return text;
}

// The keys a person presses to type a number.
std::string KeysOf(const std::string& number) {
  std::string keys;
  for (char c : number) {
    keys += c == '.' ? "period " : c == '-' ? "minus " : std::string(1, c) + " ";
  }
  return keys;
}

// Types the answer into the emptied answer box and presses Mark: true for "Correct!!!", false
// for "Incorrect!!!", nullopt when no verdict showed. Returns once the verdict is gone.
std::optional<bool> InstantVerdict(const std::string& answer, const std::string& shot) {
  Click(kAnswerBoxX, kAnswerBoxY);
  std::string erase;
  for (int i = 0; i < 20; ++i) erase += "BackSpace ";
  Keys(kAnswerBoxX, kAnswerBoxY, "End " + erase + KeysOf(answer));
  Click(kMarkX, kMarkY);
  std::optional<bool> right;
  WaitUntil(
      [&] {
        const Rgb p = PixelAt(kVerdictX, kVerdictY);
        if (Near(p, kCorrectGreen)) right = true;
        if (Near(p, kIncorrectRed)) right = false;
        return right.has_value();
      },
      5000);
  if (right) Shot(shot);
  WaitUntil(
      [] {
        const Rgb p = PixelAt(kVerdictX, kVerdictY);
        return !Near(p, kCorrectGreen) && !Near(p, kIncorrectRed);
      },
      5000);
  return right;
}

TEST(CommaLocaleExam, ANumericQuestionIsAnsweredWithAPointAndMarkedRight) {
  TempFolder locales;
  if (!testsupport::MakeCommaLocale(locales.Path()))
    GTEST_SKIP() << "no locale with a decimal comma can be made on this machine";
  ASSERT_STRNE(E2E_FAKETIME, "") << "libfaketime (package faketime) freezes the exam's clock";
  const auto frozen = FindFrozenExam();
  ASSERT_TRUE(frozen) << "no time of day draws a numeric question with decimals first";
  std::string values;
  for (const auto& v : frozen->Values) values += " " + v;
  SCOPED_TRACE("bank question " + std::to_string(frozen->BankNumber) + " at " +
               Clock(frozen->TimeOfDay) + ", values" + values + ", key " + frozen->Key);

  // Appended, not concatenated: GCC 12 at -O2 reports a false array-bounds on the latter.
  const auto german = [](std::string setting) { return setting.append(testsupport::kCommaLocale); };
  QuizRun run;
  // The clock library shares its clock with the program's children through a shared memory
  // object and a semaphore named by the pid, which it removes only at an exit that runs
  // destructors; the exam ends without running them.
  struct RemoveSharedClock {
    pid_t pid = -1;
    ~RemoveSharedClock() {
      if (pid <= 0) return;
      const std::string id = std::to_string(pid);
      std::filesystem::remove("/dev/shm/faketime_shm_" + id);
      std::filesystem::remove("/dev/shm/sem.faketime_sem_" + id);
    }
  } sharedClock;
  ChildProcess quiz({"env", "XDG_RUNTIME_DIR=" + run.Runtime(), "LOCPATH=" + locales.Path(),
                     german("LANG="), german("LC_ALL="), "TZ=UTC", "LD_PRELOAD=" E2E_FAKETIME,
                     "FAKETIME=" + Clock(frozen->TimeOfDay), "FAKETIME_DONT_FAKE_MONOTONIC=1",
                     std::string(E2E_BIN_DIR) + "/quiz" + std::to_string(kModule)});
  sharedClock.pid = quiz.Pid();
  ASSERT_TRUE(QuizRun::DialogShown(kTitle21)) << "the set-up dialog";
  ASSERT_TRUE(QuizRun::BeginExam(1)) << "the exam window";
  ASSERT_TRUE(WaitUntil([] { return DarkPixels(64, 8, 513, 153) > 300; }, 5000))
      << "the question text";
  Shot("comma_locale_question");

  EXPECT_EQ(InstantVerdict(frozen->WholePart, "comma_locale_incorrect"), std::optional(false))
      << "the whole part alone";
  EXPECT_EQ(InstantVerdict(frozen->Key, "comma_locale_correct"), std::optional(true));

  ASSERT_TRUE(QuizRun::FinishExam(kTitle21)) << "the marker";
  ASSERT_TRUE(WaitUntil([] { return DarkPixels(100, 15, 400, 15) > 100; }, 5000)) << "the header";
  Shot("comma_locale_report");
  EXPECT_TRUE(Crossed(kRtLeft, 1) && !Crossed(kWgLeft, 1)) << "the report marks it right";

  Keys(960, 700, "Escape");
  ASSERT_TRUE(WaitUntil([] { return VisibleWindows(kTitle21) == 1; }, 10000))
      << "the exit question";
  Keys(960, 700, "Return");  // Yes
  EXPECT_EQ(quiz.WaitExit(10000), 0);
}

}  // namespace
}  // namespace e2e
