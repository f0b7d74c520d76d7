/*
 * Checks the built bank of module 23 against fixed counts: its module number and question count,
 * how many questions of each kind the first lines give, which questions carry a figure or units,
 * and the sizes of its figure and control bitmaps.
 */
#include <gtest/gtest.h>

#include <set>

#include "exam/bank.h"
#include "exam/basic_text.h"
#include "modules/embedded_resources.h"

namespace modules {
namespace {

using exam::EntryId;

TEST(Bank23, CountsOfTheBuild) {
  platform::Resources* bank = BankResources(23);
  ASSERT_NE(bank, nullptr);
  EXPECT_EQ(bank->String(1098), "23");
  // An assert rather than an expect, since the loop below reads exactly 60 questions.
  ASSERT_EQ(bank->String(1099), "60");
  std::map<std::string, int> kinds;
  std::set<int> figures;
  int withFigure = 0, withUnits = 0;
  for (int k = 1; k <= 60; ++k) {
    ++kinds[exam::KindName(exam::KindOfFirstLine(*bank->String(EntryId(k, 0))))];
    if (auto figure = bank->String(EntryId(k, exam::entry::Figure))) {
      ++withFigure;
      // A figure entry holds its bitmap id as decimal text; std::stoi throws when the text starts
      // with no number, failing the test.
      figures.insert(std::stoi(*figure));
    }
    if (!exam::Trim(*bank->String(EntryId(k, exam::entry::Units))).empty()) ++withUnits;
  }
  EXPECT_EQ(kinds,
            (std::map<std::string, int>{{"FlagMCQ", 30}, {"FlagText", 10}, {"FlagVars", 20}}));
  EXPECT_EQ(withFigure, 13);
  EXPECT_EQ(withUnits, 0);
  std::set<int> expected;
  for (int id = 1000; id <= 1012; ++id) expected.insert(id);
  EXPECT_EQ(figures, expected);
  for (int id = 1000; id <= 1012; ++id) {
    const auto picture = bank->Bitmap(id);
    ASSERT_TRUE(picture) << id;
    EXPECT_EQ(picture->Width, 480);
    EXPECT_EQ(picture->Height, 250);
  }
  EXPECT_EQ(bank->Bitmap(1095)->Width, 14);
  EXPECT_EQ(bank->Bitmap(1095)->Height, 14);
  EXPECT_EQ(bank->Bitmap(1096)->Height, 8);
  EXPECT_EQ(bank->Bitmap(1097)->Height, 8);
  ASSERT_TRUE(bank->Bitmap(exam::kFigureButtonBitmap)) << "the figure button's face";
  EXPECT_EQ(bank->Bitmap(exam::kFigureButtonBitmap)->Width, 36);
  EXPECT_EQ(bank->Bitmap(exam::kFigureButtonBitmap)->Height, 164);
  // No question 61: the bank ends where its count says.
  EXPECT_FALSE(bank->String(EntryId(61, 0)));
}

}  // namespace
}  // namespace modules
