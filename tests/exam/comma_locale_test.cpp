// Numbers under a user locale whose decimal separator is a comma: the exam program's Qt start
// sets the C library's locale from the environment, so every number it writes or reads must
// come out the same as under the "C" locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "exam/answer_key_table.h"
#include "exam/answer_matching.h"
#include "exam/basic_text.h"
#include "exam/format_mask.h"
#include "exam/frmMark.h"
#include "exam/number_format.h"
#include "exam/text_values.h"
#include "exam_fixture.h"
#include "platform/ui/input.h"
#include "tests/support/decimal_comma_locale.h"

namespace exam {
namespace {

namespace fs = std::filesystem;

// A German locale compiled into a folder of the test's own and made the C library's locale.
class CommaLocale : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // A fresh folder of the test's own: a name given in advance could be taken by anyone.
    std::string pattern = (fs::temp_directory_path() / "comma-locale-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    made_ = testsupport::MakeCommaLocale(folder_);
  }
  static void TearDownTestSuite() {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  void SetUp() override {
    if (made_) {
      setenv("LOCPATH", folder_.c_str(), 1);
      std::setlocale(LC_ALL, testsupport::kCommaLocale);
    }
    if (!made_ || std::localeconv()->decimal_point != std::string(",")) {
      TearDown();
      GTEST_SKIP() << "no locale with a decimal comma can be made on this machine";
    }
  }
  void TearDown() override {
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
  }

  static inline fs::path folder_;
  static inline bool made_ = false;
};

TEST_F(CommaLocale, NumbersAreWrittenAndReadWithAPoint) {
  EXPECT_EQ(FormatWithMask(45, "###0"), "45");
  EXPECT_EQ(FormatWithMask(12.45, "###0.0"), "12.5");
  EXPECT_EQ(FormatWithMask(-0.5, "0.000"), "-0.500");
  EXPECT_EQ(FormatDecimals(51, 0), "51");
  EXPECT_EQ(FormatDecimals(0.1, 2), "0.10");
  EXPECT_EQ(FormatDecimals(1234567.25, 1), "1234567.3");
  EXPECT_EQ(NumberText(12.5), "12.5");
  EXPECT_EQ(NumberText(-3), "-3");
  EXPECT_EQ(NumberOf(" 12.5 "), 12.5);
  EXPECT_EQ(NumberOf("+1.25E1"), 12.5);
  EXPECT_EQ(NumberOf("12,5"), std::nullopt) << "the locale's separator is not a number's";
  EXPECT_EQ(LeadingNumber("5.1 ohms"), 5.1);
  EXPECT_EQ(NumberOf("1e400"), std::nullopt);
  EXPECT_EQ(NumberOf("1e-400"), 0.0);
}

TEST_F(CommaLocale, ANumericQuestionIsDrawnMarkedAndReportedWithAPoint) {
  testing::ExamFixture f(1);
  f.bank->Put(1, {"   #R is #1 ohms at #2 V"}, {}, "V", ",51,51,1,0,12.5,12.5,0.5,1");
  const auto key = AnswerKeyTable::Parse("1: fmt(B, \"###0.0\")\n");
  InstallAnswerKeyTable(&key);
  frmMark mark;
  f.StartExam(1);

  std::string shown;
  for (const auto& op : f.exam.picQuestion.Drawing()) shown += op.Text;
  EXPECT_NE(shown.find("   R is 51 ohms at 12.5 V "), std::string::npos) << shown;
  EXPECT_EQ(f.exam.QTag[1], "##~51~12.5");

  for (const auto& [answer, right] : {std::pair{"12", false}, {"12.5 V", true}, {"12.5", true}}) {
    ui::input::TextEdited(f.exam.txtInBox, answer);
    ui::input::Click(f.exam.cmdMark);
    EXPECT_EQ(mark.Right, right ? 1 : 0) << answer;
  }

  std::string report;
  for (const auto& op : mark.Drawing()) report += op.Text + "\n";
  EXPECT_NE(report.find(" 1  12.5 V" + std::string(15, ' ') + "12.5 V"), std::string::npos)
      << report;
  InstallAnswerKeyTable(nullptr);
}

}  // namespace
}  // namespace exam
