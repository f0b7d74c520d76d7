// The results report: header, column heads, one line per marked question in fixed columns,
// the marks beside the lines; the marker window's keys and its exit question.
#include <gtest/gtest.h>

#include "exam/frmMark.h"
#include "marker_fixture.h"
#include "platform/ui/input.h"

namespace exam::marktest {
namespace {

using Report = MarkerTest;

// The columns are fixed. "Qn" starts at 9 and the answer column at 12. "Wg" starts at 65 and "Rt"
// at 68, the columns the mark pictures stand in.
const std::string kHeads = "         Qn Your Answer:         Correct Answer:         Section Wg Rt";

// A question line as the columns place it.
std::string Line(int q, const std::string& answer, const std::string& correct,
                 const std::string& section) {
  // For q = 1, the number and two blanks fill columns 9 to 11. The answer takes 12 to 31, then a
  // blank at 32. The correct answer takes 33 to 58, then a blank at 59, so the section starts at
  // 60. answer must be at most 20 characters and correct at most 26, the widths they are padded
  // to.
  std::string out = std::string(9, ' ') + std::to_string(q) + (q < 10 ? "  " : " ");
  out += answer + std::string(20 - answer.size(), ' ') + " ";
  out += correct + std::string(26 - correct.size(), ' ') + " " + section;
  return out;
}

TEST(ReportColumns, FitAndPad) {
  // FitAnswer trims both ends, cuts to 20 characters and pads with blanks to 20, so "12 V" gets 16
  // blanks.
  EXPECT_EQ(FitAnswer("  12 V  "), "12 V" + std::string(16, ' '));
  EXPECT_EQ(FitAnswer("a very long answer indeed"), "a very long answer i");
  EXPECT_EQ(FitAnswer("nineteen characters x"), "nineteen characters ");
  // Cut at 20, the text ends in a blank. That blank is trimmed and then refilled, so the result
  // still comes to 20.
  EXPECT_EQ(FitAnswer("abcdefghijklmnopqrs tuv"), "abcdefghijklmnopqrs" + std::string(1, ' '))
      << "cut, trimmed again, filled";
  // FitCorrect cuts to 26 characters, and "0010 0101 1001|1001011001|" is exactly 26.
  EXPECT_EQ(FitCorrect("0010 0101 1001|1001011001|001001011001"), "0010 0101 1001|1001011001|");
  // The two-byte Ω counts as one character, so "Ω ohm" is five characters and gets 15 blanks.
  EXPECT_EQ(FitAnswer("\xCE\xA9 ohm"), "\xCE\xA9 ohm" + std::string(15, ' '))
      << "characters, not bytes";
  // RowPad keeps the answer column at 12 whether the number has one digit or two.
  EXPECT_EQ(RowPad(9), "  ");
  EXPECT_EQ(RowPad(10), " ");
}

TEST_F(Report, HeaderHeadsAndALinePerKind) {
  StartExam(10);
  exam_.TIMETOOK = 12;
  Draw(1, 1, {3, 1, 4, 5, 2});  // key "(c)" shown at display position 1
  Choose(1, 1);
  Draw(2, 4, {3, 1, 4, 5, 2});  // not answered: the correct answer by its display letter
  Draw(3, kBits, {1, 2, 3, 4, 5}, "~1~0~1~1~0");
  Type(3, "12");  // units "V"
  Draw(4, kPair);
  Type(4, "last", "first");
  Draw(5, kCheckAll, {3, 5, 2, 1, 4});
  Tick(5, 2);
  Tick(5, 4);
  Draw(6, kTextGate);
  Type(6, "a typed answer that is far too long");
  Draw(7, kBcd, {1, 2, 3, 4, 5}, "~2~5~9");
  Type(7, "0010 0101 1001");
  // 8 never drawn (a numeric question: its key from zeros); 9 and 10 drawn, not answered.
  exam_.ExamGrid[8][slot::BankNumber] = kTwice;
  Draw(9, kVolts);
  Draw(10, 2);
  Mark();

  const auto lines = Lines();
  // The report holds the header, the column heads and one line for each of the ten questions.
  ASSERT_EQ(lines.size(), 12u);
  // 13 blanks first.
  EXPECT_EQ(lines[0], "             Time Taken: 12 minutes.  Percent: 40 %     Module: 23");
  EXPECT_EQ(lines[1], kHeads);
  // The 20-character notice fills the answer column exactly.
  const std::string notDone = "QUESTION NOT DONE!!!";
  EXPECT_EQ(lines[2], Line(1, "(a)", "(a)", "23-2"));
  EXPECT_EQ(lines[3], Line(2, notDone, "(b)", "23-5"));
  EXPECT_EQ(lines[4], Line(3, "12 V", "45 V", "23-1"));
  EXPECT_EQ(lines[5], Line(4, "first|last", "last;first", "23-2"));
  EXPECT_EQ(lines[6], Line(5, "(b)(d)", "(b)(d)", "23-3"));
  // Question 6's answer is cut to 20 characters and its trailing blank trimmed, as in FitAnswer.
  EXPECT_EQ(lines[7], Line(6, "a typed answer that", "Exclusive|XOR|exclusive or", "23-16"));
  EXPECT_EQ(lines[8], Line(7, "0010 0101 1001", "0010 0101 1001|1001011001|", "23-4"));
  EXPECT_EQ(lines[9], Line(8, notDone, "0 mA", "23-6"));
  EXPECT_EQ(lines[10], Line(9, notDone, "12 V", "23-5"));
  EXPECT_EQ(lines[11], Line(10, notDone, "(a)", "23-3"));

  // The heads' columns.
  EXPECT_EQ(kHeads.find("Wg"), 65u);
  EXPECT_EQ(kHeads.find("Rt"), 68u);
  // The section stands one blank after the 26 columns of the correct answer, also after one
  // that fills them (question 7).
  EXPECT_EQ(lines[2].find("23-2"), 60u);
  // Question 7's correct answer fills columns 33 to 58, so its last '|' sits at 58 and the blank
  // at 59. Its section therefore starts at 60, as it does after a short answer.
  EXPECT_EQ(lines[8].find("| 23-4"), 58u);
}

// A character question never drawn has the key of code 0, a control character: the report's
// font would draw it as a box. No control character is printed.
TEST_F(Report, ANeverDrawnCharacterQuestionShowsNoBoxAsItsCorrectAnswer) {
  StartExam(1);
  exam_.ExamGrid[1][slot::BankNumber] = kCharacter;
  Mark();
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], Line(1, "QUESTION NOT DONE!!!", "", "23-7"));
  EXPECT_EQ(FitCorrect(std::string("a\x01\x7F\xC2\x85"
                                   "b\tc")),
            "abc" + std::string(23, ' '))
      << "C0, DEL and C1 characters left out";
}

TEST_F(Report, MarksStandBesideTheirLinesUnderTheHeads) {
  StartExam(3);
  Draw(1, 2);
  Choose(1, 1);  // right
  Draw(2, 2);
  Choose(2, 2);  // wrong
  Draw(3, 3);    // not done
  Mark();
  const auto& drawing = mark_.Drawing();
  const auto& heads = drawing[1];
  ASSERT_EQ(heads.Text, kHeads);
  // Column positions are counted in widths of "x", so the columns line up only while every
  // character is as wide as "x".
  const int charWidth = platform::Current().text().TextWidth(heads.TextFont, "x");
  const int lineHeight = platform::Current().text().TextHeight(heads.TextFont);
  const ui::Picture cross = bank_.Bitmaps[kCrossBitmap];
  const ui::Picture blank = bank_.Bitmaps[kEmptyBoxBitmap];
  // drawing[0] is the header and drawing[1] the heads. So row r's line is drawing[1 + r], and its
  // marks are picWg[r - 1] and picRt[r - 1].
  for (int r = 1; r <= 3; ++r) {
    const auto& line = drawing[static_cast<std::size_t>(1 + r)];
    const auto& wg = mark_.picWg[static_cast<std::size_t>(r - 1)];
    const auto& rt = mark_.picRt[static_cast<std::size_t>(r - 1)];
    EXPECT_EQ(wg.Left, 65 * charWidth);
    EXPECT_EQ(rt.Left, 68 * charWidth);
    EXPECT_GE(wg.Top, line.Y);
    EXPECT_LE(wg.Top + wg.Height, line.Y + lineHeight) << "within its line";
    // A right answer puts the cross under Rt and a blank box under Wg. A wrong or undone one (rows
    // 2 and 3) gets the reverse.
    const bool right = r == 1;
    EXPECT_EQ(wg.Picture.Data, (right ? blank : cross).Data) << r;
    EXPECT_EQ(rt.Picture.Data, (right ? cross : blank).Data) << r;
  }
  EXPECT_TRUE(mark_.picWg[3].Picture.Empty()) << "rows without a line keep what they showed";
  // and stand on in the columns below the last line, one line apart.
  EXPECT_EQ(mark_.picWg[3].Left, 65 * charWidth);
  // picRt[29] stands 27 line heights below picRt[2], so the marks run on for at least 30 rows, one
  // line apart.
  EXPECT_EQ(mark_.picRt[29].Left, 68 * charWidth);
  EXPECT_EQ(mark_.picWg[3].Top - mark_.picWg[2].Top, lineHeight);
  EXPECT_EQ(mark_.picRt[29].Top - mark_.picRt[2].Top, 27 * lineHeight);
  // Results[q].Row records the report row in which question q was printed.
  EXPECT_EQ(mark_.Results[3].Row, 3);
}

TEST_F(Report, ThirtyQuestionsThirtyRows) {
  StartExam(30);
  for (int q = 1; q <= 30; ++q) {
    Draw(q, q);
    // Every third question is left undone, so 20 of the 30 are answered.
    if (q % 3 != 0) Choose(q, q == 1 ? 3 : 1);
  }
  Mark();
  EXPECT_EQ(Lines().size(), 32u);
  EXPECT_EQ(mark_.Right, 20);
  // 20 of 30 is 66.7 percent, shown as 67.
  EXPECT_EQ(mark_.PercentText, "67");
  for (int r = 0; r < 30; ++r) {
    const bool wgCross = mark_.picWg[r].Picture.Data == bank_.Bitmaps[kCrossBitmap].Data;
    const bool rtCross = mark_.picRt[r].Picture.Data == bank_.Bitmaps[kCrossBitmap].Data;
    EXPECT_NE(wgCross, rtCross) << "one cross and one blank in row " << r + 1;
  }
}

TEST_F(Report, InstantCheckPrintsOnlyItsQuestionAndAClickPrintsAgain) {
  StartExam(4);
  for (int q = 1; q <= 4; ++q) Draw(q, q + 1);
  Choose(3, 1);
  int passQ = 3;
  // MarkIt prints only this question, as row 1 under the header and heads.
  mark_.MarkIt(passQ);
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], Line(3, "(a)", "(a)", "23-5"));
  EXPECT_EQ(mark_.Results[3].Row, 1);

  ui::input::FormClick(mark_);
  // The click redraws the whole report, producing the same lines.
  EXPECT_EQ(Lines(), lines) << "the window is cleared and the report printed again";
}

TEST_F(Report, ExitQuestionByEscButtonAndCloseBox) {
  StartExam(1);
  Mark();
  mark_.Show();
  // Each box's answer is queued before the action that raises the box.
  platform_.AnswerNextBox(ui::mb::No);
  ui::input::KeyPress(mark_, ui::key::Escape);
  ASSERT_EQ(platform_.Boxes.size(), 1u);
  EXPECT_EQ(platform_.Boxes[0].Request.Prompt, "Are you sure you are ready to Exit the Marker?");
  EXPECT_EQ(platform_.Boxes[0].Request.Buttons, ui::mb::YesNo | ui::mb::Question);
  EXPECT_EQ(platform_.Boxes[0].Request.Title, "Vandor Practice Exam - Module 23");
  EXPECT_FALSE(platform_.HasEnded);
  EXPECT_TRUE(mark_.Visible());

  platform_.AnswerNextBox(ui::mb::No);
  ui::input::CloseBox(mark_);
  // Answering No at the close box keeps the marker loaded and the program running.
  EXPECT_TRUE(mark_.Loaded()) << "No cancels the closing";
  EXPECT_FALSE(platform_.HasEnded);

  welcome_.Load();
  exam_.Load();
  platform_.AnswerNextBox(ui::mb::Yes);
  // Ending the process surfaces as ProcessEnded, which is caught here so the checks below still
  // run.
  try {
    ui::input::Click(mark_.cmdContinue);
  } catch (const platform::ProcessEnded&) {
  }
  EXPECT_TRUE(platform_.HasEnded);
  // Ending also unloads the welcome and exam windows that were loaded just before.
  EXPECT_FALSE(welcome_.Loaded());
  EXPECT_FALSE(exam_.Loaded());
}

TEST_F(Report, ArrowsAndEnterWalkTheButtonAndTheFirstMarks) {
  StartExam(2);
  mark_.Show();
  mark_.cmdContinue.SetFocus();
  // With two questions, Down and Enter step from the button through picWg[0] and picWg[1] and back
  // to the button. Up walks the same ring backwards.
  ui::input::KeyDown(mark_, ui::key::Down, 0);
  EXPECT_EQ(mark_.ActiveControl(), &mark_.picWg[0]);
  // Enter returns 0, so the key is consumed after focus moves.
  EXPECT_EQ(ui::input::KeyPress(mark_, ui::key::Enter), 0);
  EXPECT_EQ(mark_.ActiveControl(), &mark_.picWg[1]);
  ui::input::KeyDown(mark_, ui::key::Down, 0);
  EXPECT_EQ(mark_.ActiveControl(), &mark_.cmdContinue);
  ui::input::KeyDown(mark_, ui::key::Up, 0);
  EXPECT_EQ(mark_.ActiveControl(), &mark_.picWg[1]);
  ui::input::KeyDown(mark_, ui::key::Up, 0);
  EXPECT_EQ(mark_.ActiveControl(), &mark_.picWg[0]);
  ui::input::KeyDown(mark_, ui::key::Up, 0);
  EXPECT_EQ(mark_.ActiveControl(), &mark_.cmdContinue);
}

}  // namespace
}  // namespace exam::marktest
