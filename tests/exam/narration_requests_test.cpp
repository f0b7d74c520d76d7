// Narration requests from the exam window into BKwav: Hint, the background click, Esc and the
// unloading; nothing at all when the link could not be opened.
#include "tests/exam/exam_window_fixture.h"

namespace exam::testing {
namespace {

using ui::input::Click;

// The block as the viewer expects it: the request in UTF-16LE, then blanks to byte 254.
std::vector<std::uint8_t> BlockHolding(const std::string& request) {
  // Each even byte holds character i/2 of the request and each odd byte its zero high byte. Past
  // the request's end the characters are blanks. For "v0000", bytes 0 to 9 spell the request and
  // every even byte from 10 on is ' '. Byte 254 is even, so it holds a blank with no high byte
  // after it.
  std::vector<std::uint8_t> bytes(255);
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::size_t c = i / 2;
    bytes[i] = i % 2 ? 0 : static_cast<std::uint8_t>(c < request.size() ? request[c] : ' ');
  }
  return bytes;
}

class NarrationRequestsTest : public ExamWindowTest {
 protected:
  std::vector<std::uint8_t>& Block() { return platform.Blocks.at("BKwav"); }
  // The block as the viewer leaves it after taking a request.
  void Taken() { Block().assign(255, 0); }
  // Compares against the all-zero state Taken leaves, so any request written to the block shows up
  // as a difference.
  bool Untouched() { return Block() == std::vector<std::uint8_t>(255, 0); }
};

// Opening the link yields a 255-byte block and a live view, and no message box is raised.
TEST_F(NarrationRequestsTest, TheLinkOpensWithTheExamWindow) {
  StartExam({kChoice12});
  EXPECT_EQ(Block().size(), 255u);
  EXPECT_TRUE(exam.BKwav.HasView());
  EXPECT_TRUE(platform.Boxes.empty());
}

TEST_F(NarrationRequestsTest, HintAsksForTheSectionWithTwoDigitsPerPart) {
  StartExam({kTyped, kChoiceWithFigure});
  Click(exam.cmdHint);
  EXPECT_EQ(Block(), BlockHolding("v2316"));
  ASSERT_FALSE(platform.Flushes.empty());
  // Each request is followed by a flush of the whole 255-byte BKwav block.
  EXPECT_EQ(platform.Flushes.back(), (std::pair<std::string, std::size_t>{"BKwav", 255}));

  // Before the viewer has read it, the next request replaces it whole.
  Click(exam.cmdNextQ);
  Click(exam.cmdHint);
  // Nothing is left over from v2316, since BlockHolding compares all 255 bytes.
  EXPECT_EQ(Block(), BlockHolding("v2302"));
}

TEST_F(NarrationRequestsTest, BackgroundClickAndEscStopTheClip) {
  StartExam({kTyped});
  ui::input::FormMouseUp(exam, ui::mouse::Right, 0, 100, 100);
  EXPECT_EQ(Block(), BlockHolding("v0000"));

  // Emptying the block first shows that Esc writes the stop request itself, rather than leaving
  // the right click's request in place.
  Taken();
  exam.txtInBox.SetFocus();
  // KeyPress returning 0 means Esc is swallowed. Other keys come back unchanged, as 'a' does
  // below.
  EXPECT_EQ(ui::input::KeyPress(exam, 27), 0);
  EXPECT_EQ(Block(), BlockHolding("v0000"));
}

TEST_F(NarrationRequestsTest, OtherKeysAndClicksOnControlsSendNothing) {
  StartExam({kTyped, kChoiceWithFigure});
  Taken();
  EXPECT_EQ(ui::input::KeyPress(exam, 'a'), 'a');
  Click(exam.picQuestion);
  Click(exam.cmdNextQ);
  Click(exam.picAnswer[0]);
  Click(exam.optAnswer[0]);
  // Neither typing nor clicks on these controls change the block, which stays as Taken left it.
  EXPECT_TRUE(Untouched());
}

TEST_F(NarrationRequestsTest, UnloadingStopsTheClipThenReleasesTheLink) {
  StartExam({kTyped});
  Taken();
  exam.Unload();
  EXPECT_EQ(Block(), BlockHolding("v0000"));
  EXPECT_FALSE(exam.BKwav.HasView());
  // Unloading releases the view but does not end the program, unlike the system close in the next
  // test.
  EXPECT_FALSE(platform.HasEnded);
}

TEST_F(NarrationRequestsTest, ClosedByTheSystemTheProgramStopsTheClipAndEnds) {
  StartExam({kTyped});
  Taken();
  ui::input::CloseBox(exam);
  EXPECT_EQ(Block(), BlockHolding("v0000"));
  EXPECT_TRUE(platform.HasEnded);
}

// name labels the instantiated case. mapped tells whether the mapping succeeds so that only the
// view fails. boxes lists the expected prompts in order.
struct LinkFailure {
  const char* name;
  bool mapped;
  std::vector<std::string> boxes;
};

class LinkFailureTest : public NarrationRequestsTest,
                        public ::testing::WithParamInterface<LinkFailure> {};

TEST_P(LinkFailureTest, TheBoxesTellOnceThenNothingIsSentOrReported) {
  // Mapped cases fail at the view (NoView), the others already at the mapping (NoMapping).
  const LinkFailure& c = GetParam();
  (c.mapped ? platform.NoView : platform.NoMapping) = {"BKwav"};
  StartExam({kTyped});

  std::vector<std::string> boxes;
  // Every box must carry the title QUIZ23 and only an OK button.
  for (const auto& box : platform.Boxes) {
    boxes.push_back(box.Request.Prompt);
    EXPECT_EQ(box.Request.Title, "QUIZ23");
    EXPECT_EQ(box.Request.Buttons, ui::mb::OKOnly);
  }
  EXPECT_EQ(boxes, c.boxes);

  // With a working link, each of these actions would send a request.
  Click(exam.cmdHint);
  ui::input::KeyPress(exam, 27);
  ui::input::FormMouseUp(exam, ui::mouse::Left, 0, 5, 5);
  exam.Unload();
  // No flush and no further box: the failure is reported only at start.
  EXPECT_TRUE(platform.Flushes.empty());
  EXPECT_EQ(platform.Boxes.size(), c.boxes.size());
  // Block() reads through at(), so the block is inspected only in the mapped case.
  if (c.mapped) {
    EXPECT_TRUE(Untouched());
  }
}

// A missing mapping yields both prompts in order, a missing view only the second. The lambda turns
// name into the case's suffix.
INSTANTIATE_TEST_SUITE_P(Failures, LinkFailureTest,
                         ::testing::Values(LinkFailure{"NoMapping",
                                                       false,
                                                       {"Can't create file map",
                                                        "Can't create map view"}},
                                           LinkFailure{"NoView", true, {"Can't create map view"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace exam::testing
