// The four record forms and the marker's readings of them.
#include "exam/answer_record.h"

#include <gtest/gtest.h>

namespace exam {
namespace {

// A grid row with the draw's choice order and the kind set by the drawing.
GridRowText Row(int bank, std::array<int, 5> order, const char* kind) {
  // Slot 0 holds the bank number, slots 1 to 5 the display order, and slot 14 the kind flag. Every
  // other slot stays empty until a test fills it.
  GridRowText row;
  row[0] = std::to_string(bank);
  for (int i = 0; i < 5; ++i) row[1 + i] = std::to_string(order[i]);
  row[14] = kind;
  return row;
}

// Each bank question owns an even run of ids. For example, bank 7 choice 1 gives 140 + 1084 + 2 =
// 1226, and bank 12 choice 5 gives 240 + 1084 + 10 = 1334.
int ChoiceId(int bank, int k) { return 20 * bank + 1084 + 2 * k; }

TEST(AnswerRecord, ChoiceFormAnsweredAndNot) {
  auto row = Row(7, {3, 1, 4, 5, 2}, "FlagMCQ");
  row[6] = std::to_string(ChoiceId(7, 1));
  row[7] = "2";
  const std::string answered = BuildAnswerRecord("@", row);
  // The choice form is the tag, the answer id, the five order numbers, the id again, the chosen
  // position and the bank number, all joined by "~".
  EXPECT_EQ(answered, "@~1226~3~1~4~5~2~1226~2~7");
  const auto r = ParseRecord(answered);
  EXPECT_EQ(r.BankNumber, 7);
  EXPECT_EQ(RecordKind(r), QuestionKind::MCQ);
  EXPECT_EQ(FormOf(r, QuestionKind::MCQ), RecordForm::Choice);
  EXPECT_EQ(AnswerField(r), "2");
  const auto order = GetOrder(r, QuestionKind::MCQ);
  // The order is read from index 1 to 5, so index 2 holds the bank choice shown second. Here that
  // is 1, which NumToLetter turns into "(a)".
  EXPECT_EQ((std::array<float, 5>{order[1], order[2], order[3], order[4], order[5]}),
            (std::array<float, 5>{3, 1, 4, 5, 2}));
  EXPECT_EQ(NumToLetter(order[2]), "(a)");

  // Clearing both slots keeps the choice form and leaves its answer fields empty.
  row[6] = row[7] = "";
  const std::string open = BuildAnswerRecord("@", row);
  EXPECT_EQ(open, "@~~3~1~4~5~2~~~7") << "two empty fields before the bank number";
  const auto u = ParseRecord(open);
  EXPECT_EQ(AnswerField(u), "");
  EXPECT_EQ(GetOrder(u, QuestionKind::MCQ)[1], 3) << "the order is read for a question not done";
}

TEST(AnswerRecord, TypedAndTwoAnswerForms) {
  auto typed = Row(12, {1, 2, 3, 4, 5}, "FlagText");
  typed[6] = " exclusive or ";
  const auto t = ParseRecord(BuildAnswerRecord("|", typed));
  // A typed answer keeps its spaces untrimmed between the tag and the bank number.
  EXPECT_EQ(t.Text, "|~ exclusive or ~12");
  EXPECT_EQ(FormOf(t, QuestionKind::Text), RecordForm::Typed);
  EXPECT_EQ(AnswerField(t), " exclusive or ");

  auto pair = Row(40, {2, 1, 3, 5, 4}, "FlagText2");
  pair[6] = "last";
  pair[13] = "first";
  const auto p = ParseRecord(BuildAnswerRecord("$", pair));
  // Slot 6 (the first box) comes before slot 13. AnswerField reads slot 13, while FirstBoxAnswer
  // reads slot 6.
  EXPECT_EQ(p.Text, "$~last~first~40");
  EXPECT_EQ(FormOf(p, QuestionKind::Text2), RecordForm::TwoAnswer);
  EXPECT_EQ(AnswerField(p), "first");
  EXPECT_EQ(FirstBoxAnswer(p), "last");

  // A typed question whose box is still empty has the choice form; its kind stays in the tag.
  auto empty = Row(12, {5, 4, 3, 2, 1}, "FlagText");
  const auto e = ParseRecord(BuildAnswerRecord("|", empty));
  EXPECT_EQ(e.Text, "|~~5~4~3~2~1~~~12");
  EXPECT_EQ(RecordKind(e), QuestionKind::Text);
  EXPECT_EQ(FormOf(e, QuestionKind::Text), RecordForm::Choice);
  EXPECT_EQ(AnswerField(e), "");
}

TEST(AnswerRecord, NeverDrawnHasNoKindMarker) {
  GridRowText row;
  row[0] = "33";
  const auto r = ParseRecord(BuildAnswerRecord("", row));
  // A row that was never drawn still gives ten fields: an empty tag, eight empty fields and the
  // bank number. RecordKind has no kind to find in it.
  EXPECT_EQ(r.Text, "~~~~~~~~~33");
  EXPECT_EQ(r.BankNumber, 33);
  EXPECT_EQ(RecordKind(r), std::nullopt);
  KeyVariables v;
  GetVars(r, QuestionKind::Vars, 3, v);
  // GetVars leaves the variables at 0 when the record has no values.
  EXPECT_EQ(v.A, 0);
}

TEST(AnswerRecord, CheckAllFormAndPicks) {
  auto row = Row(9, {3, 5, 2, 1, 4}, "FlagMMCQ");
  row[9] = std::to_string(ChoiceId(9, 5));   // display row 2 shows bank choice 5
  row[11] = std::to_string(ChoiceId(9, 1));  // display row 4 shows bank choice 1
  row[10] = "0";                             // ticked and cleared again
  const auto r = ParseRecord(BuildAnswerRecord("}", row));
  // In the check-all form, slots 6 to 12 follow the order, and slot 8 + n - 1 holds display row n.
  // The "0" in slot 10 reads back as an empty pick.
  EXPECT_EQ(r.Text, "}~3~5~2~1~4~~~~1274~0~1266~~9");
  EXPECT_EQ(FormOf(r, QuestionKind::MMCQ), RecordForm::CheckAll);
  const auto order = GetOrder(r, QuestionKind::MMCQ);
  EXPECT_EQ(order[2], 5);
  EXPECT_EQ(order[4], 1);
  const auto picks = GetPicks(r);
  ASSERT_TRUE(picks);
  EXPECT_EQ((*picks)[1], "");
  EXPECT_EQ((*picks)[2], "1274");
  EXPECT_EQ((*picks)[3], "");
  EXPECT_EQ((*picks)[4], "1266");
  // PickedChoice inverts ChoiceId. For 1274 in bank 9: (1274 - 1084 - 180) / 2 = 5.
  EXPECT_EQ(PickedChoice((*picks)[2], 9), 5);
  EXPECT_EQ(PickedChoice((*picks)[4], 9), 1);

  // No box ticked: the choice form, not done.
  auto clear = Row(9, {3, 5, 2, 1, 4}, "FlagMMCQ");
  // A box ticked and then cleared stores "0". A row whose only pick is "0" still counts as having
  // none ticked.
  clear[8] = "0";
  const auto c = ParseRecord(BuildAnswerRecord("}", clear));
  EXPECT_EQ(FormOf(c, QuestionKind::MMCQ), RecordForm::Choice);
  EXPECT_FALSE(GetPicks(c));
  EXPECT_EQ(GetOrder(c, QuestionKind::MMCQ)[1], 3);
}

TEST(AnswerRecord, PickedChoiceForEveryBankAndChoice) {
  // The loop covers every choice of banks 1 to 142, so no two ids within a bank can read back as
  // the same choice.
  for (int bank = 1; bank <= 142; ++bank) {
    for (int k = 1; k <= 5; ++k) {
      EXPECT_EQ(PickedChoice(std::to_string(ChoiceId(bank, k)), bank), k) << bank << "," << k;
    }
  }
}

TEST(AnswerRecord, VariablesFromTheTag) {
  // Only "#" followed by a digit counts as a reference, so "#Bits" is not counted and the total is
  // 5.
  const std::array<std::string, 6> fiveRefs = {"   #Bits #1 #2", " #3", "#4 and #5", " ", " ", " "};
  EXPECT_EQ(ReferenceCount(fiveRefs, QuestionKind::Vars), 5);
  auto row = Row(35, {1, 2, 3, 4, 5}, "FlagVars");
  row[6] = "45";
  // The values after "##" in the tag fill A to E in order, while the typed answer "45" is left
  // alone.
  const auto r = ParseRecord(BuildAnswerRecord("##~1~0~1~1~0", row));
  KeyVariables v;
  GetVars(r, QuestionKind::Vars, 5, v);
  EXPECT_EQ((std::array<float, 5>{v.A, v.B, v.C, v.D, v.E}), (std::array<float, 5>{1, 0, 1, 1, 0}));

  // A typed question whose text holds one reference: "|" "#" "~" value.
  const std::array<std::string, 6> oneRef = {"  |Name", "  the #1 gate", " ", " ", " ", " "};
  EXPECT_EQ(ReferenceCount(oneRef, QuestionKind::Text), 1);
  auto text = Row(20, {1, 2, 3, 4, 5}, "FlagText");
  text[6] = "nand";
  KeyVariables t;
  GetVars(ParseRecord(BuildAnswerRecord("|#~47", text)), QuestionKind::Text, 1, t);
  EXPECT_EQ(t.A, 47);

  // Values run out before N in the typed form: the rest keep 0, the answer is not a value.
  KeyVariables s;
  // The last two fields, 12 and 35, are the answer and the bank number, so only 310 and 0.47 are
  // values.
  GetVars(ParseRecord("##~310~0.47~12~35"), QuestionKind::Vars, 3, s);
  EXPECT_EQ(s.A, 310);
  EXPECT_EQ(s.B, 0.47f) << "single precision";
  EXPECT_EQ(s.C, 0);

  // An unanswered numeric question: the values stand before the eight choice-form fields.
  auto open = Row(35, {4, 2, 3, 1, 5}, "FlagVars");
  KeyVariables o;
  GetVars(ParseRecord(BuildAnswerRecord("##~9~8~7", open)), QuestionKind::Vars, 3, o);
  EXPECT_EQ((std::array<float, 3>{o.A, o.B, o.C}), (std::array<float, 3>{9, 8, 7}));

  // More than five values: the sixth is not read.
  KeyVariables six;
  GetVars(ParseRecord("##~1~2~3~4~5~6~x~1"), QuestionKind::Vars, 6, six);
  EXPECT_EQ(six.E, 5);
}

TEST(AnswerRecord, LettersAndNumbers) {
  // Only whole numbers from 1 to 5 map to a letter. A text number such as "5    " is read despite
  // its trailing blanks.
  EXPECT_EQ(NumToLetter(3.0), "(c)");
  EXPECT_EQ(NumToLetter("5    "), "(e)");
  for (double bad : {0.0, 6.0, 2.5, -1.0}) EXPECT_EQ(NumToLetter(bad), kNotDone) << bad;
  EXPECT_EQ(NumToLetter(""), kNotDone);
  EXPECT_EQ(std::string(kNotDone).size(), 24u);
  // LetterToNum trims the input and accepts only lowercase letters from (a) to (e); anything else
  // gives an empty result.
  EXPECT_EQ(LetterToNum(" (b) "), "2");
  EXPECT_EQ(LetterToNum("(B)"), "");
  EXPECT_EQ(LetterToNum("(f)"), "");
}

TEST(AnswerRecord, CheckAllPickedNeedsEveryKeyLetter) {
  // The first argument is the key. Its letters are matched regardless of case and order, and an
  // empty key is always satisfied.
  EXPECT_TRUE(CheckAllPicked("(a)(e)", "(e)(a)"));
  EXPECT_TRUE(CheckAllPicked("(A)(E)", "(e)(a)"));
  EXPECT_FALSE(CheckAllPicked("(a)(c)", "(a)"));
  EXPECT_TRUE(CheckAllPicked("", "(a)"));
}

}  // namespace
}  // namespace exam
