/*
 * Checks how the exam window presents one bank question in a grid row: the text it draws, which
 * answer controls it shows, and what it restores from or writes to the row. ShowFixture starts a
 * three-question exam and reads a picture box's text by joining its drawing operations. Each test
 * edits the fake bank's strings or bitmaps and the grid row, calls ShowBankQuestion with a row and
 * a bank number, then inspects the flags, QTag, captions, focus and visibility. The character
 * after three leading blanks in a question's first line decides its kind and is kept in QTag, such
 * as '}' for check-all. LockButtons is checked on a question already shown.
 */
#include <gtest/gtest.h>

#include "exam_fixture.h"

namespace exam {
namespace {

using testing::ExamFixture;
using testing::FakeBank;

struct ShowFixture : ExamFixture {
  ShowFixture() { StartExam(3); }
  // Joins all drawn texts, losing line breaks and positions. Vertical placement is checked
  // separately through Y where it matters.
  std::string Text(const ui::PictureBox& box) const {
    std::string text;
    for (const auto& op : box.Drawing()) text += op.Text;
    return text;
  }
};

TEST(ShowQuestion, ChoiceQuestionShowsItsChoicesInTheDrawnOrder) {
  ShowFixture f;
  GridRow& row = f.exam.ExamGrid[2];
  // Display positions 1 to 5 get bank choices 5 down to 1, so picAnswer[0] shows choice 7.5 and
  // picAnswer[4] shows choice 7.1.
  for (int p = 1; p <= 5; ++p) row[p] = 6 - p;  // bank choices 5, 4, 3, 2, 1
  f.ShowBankQuestion(2, 7);
  // A choice question sets FlagMCQ, records its kind in the row and keeps the '@' marker in QTag.
  EXPECT_TRUE(f.exam.FlagMCQ);
  EXPECT_EQ(row[slot::Kind], GridValue("FlagMCQ"));
  EXPECT_EQ(f.exam.QTag[2], "@");
  EXPECT_EQ(f.exam.lblQNo.Caption, "  2");
  EXPECT_EQ(f.Text(f.exam.picQuestion), "   Question 7     ");
  EXPECT_EQ(f.Text(f.exam.picAnswer[0]), "  Choice 7.5 ");
  EXPECT_EQ(f.Text(f.exam.picAnswer[4]), "  Choice 7.1 ");
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(f.exam.optAnswer[i].Visible);
    EXPECT_FALSE(f.exam.optAnswer[i].Value());
    EXPECT_FALSE(f.exam.picCheck[i].Visible);
    EXPECT_FALSE(f.exam.lblRight[i].Visible);
    EXPECT_TRUE(f.exam.lblLeft[i].Visible);
    EXPECT_TRUE(f.exam.picAnswer[i].Visible);
  }
  EXPECT_EQ(f.exam.lblMMCQ.Caption, "Please check the best answer!");
  EXPECT_TRUE(f.exam.lblMMCQ.Visible);
  EXPECT_FALSE(f.exam.txtInBox.Visible);
  EXPECT_FALSE(f.exam.lblAnswer.Visible);
  EXPECT_FALSE(f.exam.Image1.Visible);
}

// Row 3 is the last of three, so its question gets the banner, while row 1 below does not.
TEST(ShowQuestion, LastQuestionCarriesTheBanner) {
  ShowFixture f;
  f.ShowBankQuestion(3, 7);
  EXPECT_EQ(f.Text(f.exam.picQuestion),
            "**LAST QUESTION! PLEASE CHECK ANSWERS BEFORE EXIT.**   Question 7     ");
  // The banner is drawn at Y 0 and the question text on a later line.
  EXPECT_EQ(f.exam.picQuestion.Drawing().front().Y, 0);
  EXPECT_GT(f.exam.picQuestion.Drawing().back().Y, 0);  // the text starts on the second line
  f.ShowBankQuestion(1, 7);
  EXPECT_EQ(f.Text(f.exam.picQuestion), "   Question 7     ");
}

// The banner keeps to the box: where it is wider than the box at the question's size it is
// drawn smaller, whole; the question's lines keep their own size and place.
TEST(ShowQuestion, LastQuestionBannerFitsTheBoxWhole) {
  ShowFixture f;
  f.ShowBankQuestion(3, 7);
  const ui::DrawOp wide = f.exam.picQuestion.Drawing().front();
  const int lineTop = f.exam.picQuestion.Drawing().back().Y;
  // At a width of 3000, the banner is wider than the box at the question's size, so it must be
  // drawn smaller.
  f.exam.picQuestion.Width = 3000;
  f.ShowBankQuestion(3, 7);
  const auto& ops = f.exam.picQuestion.Drawing();
  const ui::DrawOp& banner = ops.front();
  auto& metrics = f.platform.text();
  EXPECT_EQ(banner.Text, wide.Text);
  EXPECT_EQ(banner.TextFont.Name, wide.TextFont.Name);
  EXPECT_LT(banner.TextFont.Size, wide.TextFont.Size);
  // The banner must fit the width less 60, while a size 0.25 larger must not. So the size chosen
  // is the largest that fits, to that step.
  EXPECT_LE(metrics.TextWidth(banner.TextFont, banner.Text), 3000 - 60);
  ui::Font larger = banner.TextFont;
  larger.Size += 0.25;
  EXPECT_GT(metrics.TextWidth(larger, banner.Text), 3000 - 60) << "no smaller than it must be";
  // The question's own line keeps MainFont and the same Y it had in the wide box.
  EXPECT_EQ(ops.back().TextFont, f.exam.MainFont);
  EXPECT_EQ(ops.back().Y, lineTop);
}

TEST(ShowQuestion, ComingBackSelectsTheChosenOption) {
  ShowFixture f;
  // ChosenPosition is 1-based, so 4 selects optAnswer[3].
  f.exam.ExamGrid[1][slot::ChosenPosition] = 4;
  f.ShowBankQuestion(1, 7);
  EXPECT_TRUE(f.exam.optAnswer[3].Value());
  for (int i : {0, 1, 2, 4}) EXPECT_FALSE(f.exam.optAnswer[i].Value());
  EXPECT_TRUE(f.exam.optAnswer[3].HasFocus());
  // Showing also writes the answer slot: the bank choice id found at display position 4.
  EXPECT_EQ(f.exam.ExamGrid[1][slot::Answer],
            GridValue(ChoiceId(7, f.exam.ExamGrid[1][4].Number())));
}

TEST(ShowQuestion, CheckAllQuestionShowsItsTicks) {
  ShowFixture f;
  f.bank->Strings[EntryId(7, 0)] = "   }Tick all";
  // FirstCheck + 1 is the second check slot, and picCheck[1] shows it ticked. The unticked slots
  // show the empty box.
  f.exam.ExamGrid[1][slot::FirstCheck + 1] = ChoiceId(7, 3);
  f.ShowBankQuestion(1, 7);
  EXPECT_TRUE(f.exam.FlagMMCQ);
  EXPECT_EQ(f.exam.QTag[1], "}");
  EXPECT_EQ(f.Text(f.exam.picQuestion), "   Tick all     ");
  EXPECT_EQ(f.exam.picCheck[1].Picture.Width, 14);  // the ticked box ...
  EXPECT_EQ(f.exam.picCheck[1].Picture.Data, f.bank->Bitmaps[kTickedBoxBitmap].Data);
  EXPECT_EQ(f.exam.picCheck[0].Picture.Data, f.bank->Bitmaps[kEmptyBoxBitmap].Data);
  for (int i = 0; i < 5; ++i) {
    EXPECT_TRUE(f.exam.picCheck[i].Visible);
    EXPECT_TRUE(f.exam.lblRight[i].Visible);
    EXPECT_FALSE(f.exam.optAnswer[i].Visible);
  }
  EXPECT_EQ(f.exam.lblMMCQ.Caption, "Please check ALL the right answers!");
}

TEST(ShowQuestion, TypedQuestionShowsItsBoxAndUnitsFromTheGrid) {
  ShowFixture f;
  f.bank->Put(9, {"   |Which unit?"}, {}, " mA ");
  // The typed answer kept in the row is put back into txtInBox, which takes focus.
  f.exam.ExamGrid[1][slot::Answer] = "twelve";
  f.ShowBankQuestion(1, 9);
  EXPECT_TRUE(f.exam.FlagText);
  EXPECT_EQ(f.exam.ExamGrid[1][slot::Kind], GridValue("FlagText"));
  EXPECT_EQ(f.exam.txtInBox.Text(), "twelve");
  EXPECT_TRUE(f.exam.txtInBox.Visible);
  EXPECT_TRUE(f.exam.txtInBox.HasFocus());
  // The units entry " mA " is trimmed to "mA". A blank units entry hides the units box, as shown
  // at the end of this test.
  EXPECT_EQ(f.exam.txtUnits.Text(), "mA");
  EXPECT_TRUE(f.exam.txtUnits.Visible);
  EXPECT_TRUE(f.exam.lblAnswer.Visible);
  EXPECT_FALSE(f.exam.txtInBox2.Visible);
  EXPECT_FALSE(f.exam.lblMMCQ.Visible);
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(f.exam.picAnswer[i].Visible);
    EXPECT_FALSE(f.exam.optAnswer[i].Visible);
    EXPECT_FALSE(f.exam.lblLeft[i].Visible);
  }
  f.bank->Put(9, {"   |Which unit?"}, {}, " ");
  f.ShowBankQuestion(1, 9);
  EXPECT_FALSE(f.exam.txtUnits.Visible);
}

TEST(ShowQuestion, TwoAnswerQuestionShowsBothBoxesFocusOnTheLeft) {
  ShowFixture f;
  f.bank->Put(9, {"   $First and last?"});
  // Only the second answer slot holds text. txtInBox2 shows it and takes focus.
  f.exam.ExamGrid[1][slot::Answer2] = "last";
  f.ShowBankQuestion(1, 9);
  EXPECT_TRUE(f.exam.FlagText2);
  EXPECT_EQ(f.exam.txtInBox.Text(), "");
  EXPECT_EQ(f.exam.txtInBox2.Text(), "last");
  EXPECT_TRUE(f.exam.txtInBox2.HasFocus());
  EXPECT_TRUE(f.exam.lblAns1.Visible && f.exam.lblAns2.Visible && f.exam.txtInBox2.Visible);
  EXPECT_FALSE(f.exam.lblMod.Visible || f.exam.lblChNo.Visible || f.exam.lblFinal.Visible ||
               f.exam.lblAnswer.Visible);
}

TEST(ShowQuestion, FigureOfATypedQuestionAtOnceOfAChoiceQuestionBehindItsButton) {
  ShowFixture f;
  // The figure entry " 1004 " is trimmed to bitmap 1004, which is 480 pixels wide and shown at
  // once for this question.
  f.bank->Put(9, {"   #Value?"}, {}, " ", " ", "23-1", " 1004 ");
  f.ShowBankQuestion(1, 9);
  EXPECT_TRUE(f.exam.picFigure2.Visible);
  EXPECT_EQ(f.exam.picFigure2.Picture.Width, 480);
  EXPECT_FALSE(f.exam.Image1.Visible);

  // For a choice question, the figure goes into picFigure but stays hidden, and the button Image1
  // is shown instead.
  f.bank->Strings[EntryId(7, entry::Figure)] = "1004";
  f.bank->Bitmaps[kFigureButtonBitmap] = ui::Picture{{4, 5, 6}, 36, 164};
  f.ShowBankQuestion(1, 7);
  EXPECT_FALSE(f.exam.picFigure2.Visible);
  EXPECT_FALSE(f.exam.picFigure.Visible);
  EXPECT_TRUE(f.exam.Image1.Visible);
  EXPECT_EQ(f.exam.Image1.Picture.Data, f.bank->Bitmaps[kFigureButtonBitmap].Data)
      << "the button wears the build's face";
  EXPECT_EQ(f.exam.picFigure.Picture.Width, 480);
  // picFigure's width is the bitmap's pixel width converted to twips.
  EXPECT_EQ(f.exam.picFigure.Width, 480 * ui::kTwipsPerPixel);

  // A figure entry that is not a number, or names no bitmap, shows no button, and the answers
  // still appear.
  for (const char* bad : {"abc", "1005"}) {  // not a number; no such bitmap
    f.bank->Strings[EntryId(7, entry::Figure)] = bad;
    f.ShowBankQuestion(1, 7);
    EXPECT_FALSE(f.exam.Image1.Visible) << bad;
    EXPECT_TRUE(f.exam.picAnswer[0].Visible) << bad;
  }
}

TEST(LockButtons, DisablesNavigationAndHidesFigures) {
  ShowFixture f;
  f.bank->Put(9, {"   #Value?"}, {}, " ", " ", "23-1", "1004");
  f.ShowBankQuestion(1, 9);
  // Navigation, exit, calculator and the figure button are disabled, while Hint and Mark stay
  // enabled. The figure box is hidden but the typed answer box stays.
  f.exam.LockButtons();
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &f.exam.Image1, &f.exam.cmdNextQ, &f.exam.cmdBack, &f.exam.cmdExit, &f.exam.cmdCalc})
    EXPECT_FALSE(c->Enabled) << c->Name();
  EXPECT_TRUE(f.exam.cmdHint.Enabled);
  EXPECT_TRUE(f.exam.cmdMark.Enabled);
  EXPECT_FALSE(f.exam.picFigure2.Visible);
  EXPECT_TRUE(f.exam.txtInBox.Visible);
}

}  // namespace
}  // namespace exam
