/*
 * Tests CheckBank against a hand-built bank that passes and against copies of it, each broken in
 * one way. Each broken copy must give exactly one message, naming the fault and the question with
 * its ids. ParseStrings, which reads a strings file into such a source, is tested last for line
 * endings, comments, blank and empty lines, and its two kinds of error.
 */
#include "modules/bank_check.h"

#include <gtest/gtest.h>

#include <functional>

#include "exam/bank.h"

namespace modules {
namespace {

using exam::ChoiceId;
using exam::EntryId;

// A sound bank of 30 questions: choice questions, with question 2 typed and question 3 numeric.
BankSource SoundBank() {
  // Every entry the check reads is present, and a blank one holds one space, since the "emptied
  // blank" case shows an empty text is refused. The section cycles through 23-1 to 23-9; question
  // 8, for example, gets 8 % 9 + 1 = 9.
  BankSource bank;
  bank.Module = "23";
  bank.Strings[1098] = "23";
  bank.Strings[1099] = "30";
  for (int k = 1; k <= 30; ++k) {
    for (int l = 0; l < 6; ++l) bank.Strings[EntryId(k, l)] = l == 0 ? "   Which one?" : " ";
    for (int c = 1; c <= 5; ++c) {
      bank.Strings[ChoiceId(k, c)] = "  choice";
      bank.Strings[ChoiceId(k, c) + 1] = " ";
    }
    bank.Strings[EntryId(k, 16)] = " ";
    bank.Strings[EntryId(k, 17)] = " ";
    bank.Strings[EntryId(k, 18)] = "23-" + std::to_string(k % 9 + 1);
  }
  bank.Strings[EntryId(2, 0)] = "   |Name it";
  // Question 3 names #1 and #2 in order. Its VarSpec, after a leading comma, gives four fields per
  // variable (minimum, maximum, step, decimals): 100 to 990 by 10 with 0 decimals, and 0.1 to 0.99
  // by 0.01 with 2.
  bank.Strings[EntryId(3, 0)] = "   #Add #1 and";
  bank.Strings[EntryId(3, 1)] = "   #2 ~W";
  bank.Strings[EntryId(3, 17)] = ",100,990,10,0,0.1,0.99,0.01,2";
  // Typed and numeric questions keep all five choices blank; a choice text there is an error.
  for (int k : {2, 3})
    for (int c = 1; c <= 5; ++c) bank.Strings[ChoiceId(k, c)] = " ";
  // Question 4 shows figure 1000, whose bitmap is added below with 1095 to 1097; the last case
  // shows that 1095 must be present.
  bank.Strings[EntryId(4, 19)] = "1000";
  for (int id : {1000, 1095, 1096, 1097}) bank.Bitmaps[id] = std::to_string(id) + ".png";
  return bank;
}

TEST(BankCheck, SoundBankPasses) { EXPECT_EQ(CheckBank(SoundBank()), std::vector<std::string>{}); }

// One break: what names the case in the failure output, breakIt changes a fresh SoundBank, and
// message must occur inside the single error.
struct BrokenBank {
  const char* what;
  std::function<void(BankSource&)> breakIt;
  const char* message;  // part of the one message expected
};

class BankCheckRejects : public ::testing::TestWithParam<BrokenBank> {};

TEST_P(BankCheckRejects, NamingTheQuestion) {
  BankSource bank = SoundBank();
  GetParam().breakIt(bank);
  const auto errors = CheckBank(bank);
  // Exactly one error, so a break must not set off further messages.
  ASSERT_EQ(errors.size(), 1u) << GetParam().what << ": " << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find(GetParam().message), std::string::npos) << errors[0];
}

// The lambda captures the id and the literal's pointer by value, so it outlives the call that made
// it.
auto Set(int id, const char* text) {
  return [=](BankSource& b) { b.Strings[id] = text; };
}
auto Erase(int id) {
  return [=](BankSource& b) { b.Strings.erase(id); };
}

// The expected ids give each question 20 of them: question k spans 1080 + 20k to 1099 + 20k, so
// question 5 is 1180-1199 and EntryId(31, 0) is 1700, past the 30 questions.
INSTANTIATE_TEST_SUITE_P(
    Conventions, BankCheckRejects,
    ::testing::Values(
        BrokenBank{"missing entry", Erase(EntryId(5, 16)), "question 5 (ids 1180-1199): the units"},
        BrokenBank{"emptied blank", Set(EntryId(6, 3), ""),
                   "question 6 (ids 1200-1219): text line 4"},
        BrokenBank{"blank first line", Set(EntryId(7, 0), "   "), "question 7 (ids 1220-1239)"},
        BrokenBank{"unknown marker", Set(EntryId(8, 0), "  %What"),
                   "question 8 (ids 1240-1259): \"%\""},
        BrokenBank{"four choices", Set(ChoiceId(9, 5), " "),
                   "question 9 (ids 1260-1279): a choice"},
        BrokenBank{"typed with a choice", Set(ChoiceId(2, 1), "  yes"),
                   "question 2 (ids 1120-1139): a typed"},
        BrokenBank{"no leading comma", Set(EntryId(3, 17), "100,990,10,0,0.1,0.99,0.01,2"),
                   "question 3 (ids 1140-1159): the variables"},
        BrokenBank{"decimals out of range", Set(EntryId(3, 17), ",100,990,10,5,0.1,0.99,0.01,2"),
                   "decimals 0 to 4"},
        BrokenBank{"field not a number", Set(EntryId(3, 17), ",100,abc,10,0,0.1,0.99,0.01,2"),
                   "decimal numbers"},
        BrokenBank{"three fields", Set(EntryId(3, 17), ",100,990,10,0,0.1,0.99,0.01"),
                   "four fields"},
        BrokenBank{"zero step", Set(EntryId(3, 17), ",100,990,0,0,0.1,0.99,0.01,2"),
                   "positive step"},
        BrokenBank{"undefined variable", Set(EntryId(3, 1), "   #3 ~W"), "\"#3\" names a variable"},
        BrokenBank{"variable zero", Set(EntryId(3, 1), "   #0 ~W"), "\"#0\" names a variable"},
        BrokenBank{"blank VarSpec", Set(EntryId(3, 17), " "), "\"#1\" names a variable"},
        BrokenBank{"out of order",
                   [](BankSource& b) {
                     // Names #2 before #1, so only the order rule is broken.
                     b.Strings[EntryId(3, 0)] = "   #Add #2 and";
                     b.Strings[EntryId(3, 1)] = "   #1";
                   },
                   "in the order 1, 2, 3"},
        BrokenBank{"unreferenced variable", Set(EntryId(3, 1), "   ~W"), "each of the 2 variables"},
        BrokenBank{"double hash", Set(EntryId(3, 1), "   ##2"), "each of the 2 variables"},
        BrokenBank{"figure without bitmap", Set(EntryId(4, 19), "1001"),
                   "question 4 (ids 1160-1179): the figure \"1001\""},
        BrokenBank{"figure not a number", Set(EntryId(4, 19), "fig"), "the figure \"fig\""},
        BrokenBank{"picture choice without bitmap", Set(ChoiceId(5, 2), "`1003"),
                   "bitmap \"1003\""},
        BrokenBank{"another module's section", Set(EntryId(10, 18), "22-4"),
                   "question 10 (ids 1280-1299): the section \"22-4\""},
        BrokenBank{"section with leading zero", Set(EntryId(10, 18), "23-04"),
                   "the section \"23-04\""},
        BrokenBank{"wrong module number", Set(1098, "22"), "entry 1098"},
        BrokenBank{"count not a number", Set(1099, "thirty"), "entry 1099"},
        BrokenBank{"too few questions", Set(1099, "29"), "at least 30"},
        BrokenBank{"entry beyond the bank", Set(EntryId(31, 0), "   Stray"),
                   "id 1700 lies outside"},
        BrokenBank{"check box bitmap missing", [](BankSource& b) { b.Bitmaps.erase(1095); },
                   "bitmap 1095"}));

TEST(BankSourceFile, LinesCommentsAndErrors) {
  std::vector<std::string> errors;
  const auto strings = ParseStrings(
      "// a comment\r\n1098\t23\r\n\n1100\t   |What?\n1101\t \n1102\t\n1103 no tab\n1098\tagain\n",
      "strings.txt", errors);
  EXPECT_EQ(strings.at(1098), "23");
  EXPECT_EQ(strings.at(1100), "   |What?");
  EXPECT_EQ(strings.at(1101), " ");
  EXPECT_EQ(strings.at(1102), "");
  EXPECT_EQ(errors,
            (std::vector<std::string>{"strings.txt:7: expected a decimal id, a TAB and the text",
                                      "strings.txt:8: id 1098 given twice"}));
}

}  // namespace
}  // namespace modules
