// Every built bank against its build's row of the table of shipped banks: the number of
// questions of each kind, with a figure and with units, and the figures used with their sizes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "exam/bank.h"
#include "exam/basic_text.h"
#include "modules/embedded_resources.h"

namespace modules {
namespace {

// One shipped module: its question total, the counts by kind, and the questions with a figure or
// with units. In every row the counts by kind sum to the total; module 23, for example, has 30 +
// 10 + 0 + 20 = 60.
struct BankRow {
  int Module;
  int Questions, Choice, Typed, TwoAnswer, Numeric;
  int WithFigure, WithUnits;
  std::vector<std::pair<int, int>> FigureRanges;      // inclusive id ranges
  std::map<int, std::pair<int, int>> OddFigureSizes;  // the figures not 480 x 250
};

// Built once, on the first call; both tests below read the same rows.
const std::vector<BankRow>& ShippedBanks() {
  static const std::vector<BankRow> rows = {
      {20, 74, 43, 10, 0, 21, 21, 16, {{1000, 1005}}, {}},
      {21, 70, 41, 12, 0, 17, 24, 9, {{1000, 1012}}, {}},
      {22, 61, 30, 14, 0, 17, 18, 23, {{1000, 1005}, {1009, 1017}}, {{1000, {404, 283}}}},
      {23, 60, 30, 10, 0, 20, 13, 0, {{1000, 1012}}, {}},
      {24, 142, 87, 39, 14, 2, 1, 2, {{1000, 1000}}, {{1000, {480, 252}}}},
  };
  return rows;
}

// Other counts the MMCQ kind, which the test requires to be absent from every shipped bank.
struct Counted {
  int Questions = 0, Choice = 0, Typed = 0, TwoAnswer = 0, Numeric = 0, Other = 0;
  int WithFigure = 0, WithUnits = 0;
  std::set<int> Figures;
};

Counted CountBank(platform::Resources& bank) {
  Counted c;
  // A missing count reads as 0 questions; a count that starts with no number makes std::stoi
  // throw.
  c.Questions = std::stoi(bank.String(exam::kQuestionCountId).value_or("0"));
  for (int k = 1; k <= c.Questions; ++k) {
    switch (exam::KindOfFirstLine(bank.String(exam::EntryId(k, 0)).value_or(""))) {
      case exam::QuestionKind::MCQ:
        ++c.Choice;
        break;
      case exam::QuestionKind::Text:
        ++c.Typed;
        break;
      case exam::QuestionKind::Text2:
        ++c.TwoAnswer;
        break;
      case exam::QuestionKind::Vars:
        ++c.Numeric;
        break;
      case exam::QuestionKind::MMCQ:
        ++c.Other;
        break;
    }
    // Units that are absent, empty or only blanks count as none.
    if (!exam::Trim(bank.String(exam::EntryId(k, exam::entry::Units)).value_or("")).empty())
      ++c.WithUnits;
    // Any figure entry counts, and its text is the bitmap id.
    if (const auto figure = bank.String(exam::EntryId(k, exam::entry::Figure))) {
      ++c.WithFigure;
      c.Figures.insert(std::stoi(*figure));
    }
  }
  return c;
}

// Only this direction is checked here. The next test asserts a bank for every row, so together the
// two tests require built modules and rows to be the same set.
TEST(ShippedBanks, EveryBuiltBankHasItsRow) {
  for (int module : BuiltModules()) {
    bool found = false;
    for (const auto& row : ShippedBanks()) found = found || row.Module == module;
    EXPECT_TRUE(found) << "module " << module << " is built but has no row";
  }
}

TEST(ShippedBanks, CountsAndFiguresMatchTheTable) {
  for (const auto& row : ShippedBanks()) {
    SCOPED_TRACE("module " + std::to_string(row.Module));
    platform::Resources* bank = BankResources(row.Module);
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->String(exam::kModuleNumberId), std::to_string(row.Module));
    const Counted c = CountBank(*bank);
    EXPECT_EQ(c.Questions, row.Questions);
    EXPECT_EQ(c.Choice, row.Choice);
    EXPECT_EQ(c.Typed, row.Typed);
    EXPECT_EQ(c.TwoAnswer, row.TwoAnswer);
    EXPECT_EQ(c.Numeric, row.Numeric);
    EXPECT_EQ(c.Other, 0);
    EXPECT_EQ(c.WithFigure, row.WithFigure);
    EXPECT_EQ(c.WithUnits, row.WithUnits);

    std::set<int> expected;
    // Ranges are inclusive: module 22's {1000, 1005} and {1009, 1017} give 15 ids, leaving 1006 to
    // 1008 unused.
    for (const auto& [first, last] : row.FigureRanges)
      for (int id = first; id <= last; ++id) expected.insert(id);
    EXPECT_EQ(c.Figures, expected);
    for (int id : expected) {
      const auto picture = bank->Bitmap(id);
      ASSERT_TRUE(picture) << "figure " << id;
      const auto odd = row.OddFigureSizes.find(id);
      // Each figure must be 480 x 250 unless the row lists it, as module 24's figure 1000 must be
      // 480 x 252.
      const auto size = odd == row.OddFigureSizes.end() ? std::pair{480, 250} : odd->second;
      EXPECT_EQ(std::pair(picture->Width, picture->Height), size) << "figure " << id;
    }
  }
}

}  // namespace
}  // namespace modules
