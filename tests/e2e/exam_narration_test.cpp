// The exam program and the course viewer together, as real processes on one X screen: Hint in a
// running quiz23 makes the running viewer fetch the section's clip from the course server, and
// the end of the exam program, through the marker's exit or closed by another module's exam,
// stops the narration.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "links/request_text.h"
#include "quiz_screen.h"
#include "tests/support/block_bytes.h"
#include "viewer_run.h"

namespace e2e {
namespace {

const std::string kQuiz21 = std::string(E2E_OUT_DIR) + "/../bin/quiz21";

// The clip the viewer fetches for a request: the module's folder, then the request.
std::string ClipOf(const std::string& request) {
  return "c" + request.substr(1, 2) + "/" + request + ".wav";
}

class ExamNarration : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(ViewerRun::ServeCourse()); }

  // The viewer on its opening page, then an exam of one question in front of it.
  void SetUp() override {
    ASSERT_TRUE(bkwav.View);
    viewer.Start();
    ASSERT_TRUE(viewer.ContentsSettled());
    ASSERT_TRUE(PageShown()) << "the viewer's page";
    quiz.Start();
    ASSERT_TRUE(QuizRun::DialogShown());
    ASSERT_TRUE(QuizRun::BeginExam(1)) << "the exam window";
  }

  // The request standing in the block, pending or taken (byte 0 read as the "v" it was).
  std::string Written() {
    links::RequestBytes bytes;
    const std::vector<std::uint8_t> block = test_support::BytesOf(*bkwav.View);
    std::copy_n(block.begin(), bytes.size(), bytes.begin());
    if (bytes[0] == 0) bytes[0] = 'v';
    return links::DecodeRequestText(bytes);
  }
  // For failure messages: what the block holds.
  std::string Holds() {
    const bool taken = test_support::BytesOf(*bkwav.View)[0] == 0;
    return (taken ? "taken \"" : "pending \"") + Written().substr(1) + "\"";
  }
  // The block as the viewer leaves it once it took this request: byte 0 cleared, the rest as
  // the exam wrote it.
  bool Taken(const std::string& request) {
    const auto written = links::EncodeRequestText(request);
    const std::vector<std::uint8_t> block = test_support::BytesOf(*bkwav.View);
    return block[0] == 0 && std::equal(written.begin() + 1, written.end(), block.begin() + 1);
  }

  // Zeroes the block (nothing pending), so that what stands in it later was written later.
  void Forget() { bkwav.View->Write(0, std::vector<std::uint8_t>(255, 0)); }

  // Hint on the question on screen, pressed once; the request it wrote, "" when none came.
  std::string Hint() {
    Forget();
    std::string request;
    const auto sent = [&] {
      request = Written();
      return request.size() == 5 && request.rfind("v23", 0) == 0;
    };
    Click(kHintX, kHintY);
    return WaitUntil(sent, 10000) ? request : "";
  }
  // Hint, and the viewer takes the request and fetches the section's clip.
  void HintPlaysTheClip() {
    const auto mark = ViewerRun::LogMark();
    const std::string request = Hint();
    ASSERT_NE(request, "") << "Hint's request for a section of module 23; " << Holds();
    // The next poll within a second, then the player's start (slower on a loaded machine).
    EXPECT_TRUE(WaitUntil([&] { return Taken(request); }, 5000))
        << "the viewer takes " << request << "; " << Holds();
    EXPECT_TRUE(WaitUntil([&] { return ViewerRun::Fetches(ClipOf(request), mark) > 0; }, 15000))
        << ClipOf(request) << " fetched";
    played = request;
  }

  ViewerRun viewer;
  platform::SharedBlockOpen bkwav =
      platform::posix::PosixSharedMemory(viewer.Runtime()).OpenOrCreate("BKwav", 255);
  QuizRun quiz{viewer.Runtime()};
  std::string played;
};

TEST_F(ExamNarration, HintPlaysTheSectionsClipAndTheMarkersExitStopsIt) {
  ASSERT_NO_FATAL_FAILURE(HintPlaysTheClip());

  ASSERT_TRUE(QuizRun::FinishExam()) << "Exit, Yes: the marker";
  Shot("exam_narration_marker");
  EXPECT_TRUE(Taken(played)) << "the exam's end into the marker leaves the clip playing; "
                             << Holds();

  Forget();
  const auto mark = ViewerRun::LogMark();
  ASSERT_TRUE(quiz.LeaveMarker()) << "Esc, Yes at the marker ends the program";
  EXPECT_TRUE(WaitUntil([&] { return Taken("v0000"); }, 5000))
      << "the exam window's unloading sends the stop, and the viewer takes it; " << Holds();

  // The viewer lives on and plays the next request; the stop itself fetched nothing.
  const auto next = links::EncodeRequestText("v2302");
  bkwav.View->Write(0, next);
  EXPECT_TRUE(WaitUntil([&] { return Taken("v2302"); }, 5000)) << Holds();
  EXPECT_TRUE(WaitUntil([&] { return ViewerRun::Fetches("c23/v2302.wav", mark) > 0; }, 15000))
      << ViewerRun::LogSince(mark);
  EXPECT_EQ(ViewerRun::LogSince(mark).find("v0000"), std::string::npos)
      << ViewerRun::LogSince(mark);
  EXPECT_TRUE(viewer.Running());
}

TEST_F(ExamNarration, AnotherModulesExamClosingThisOneStopsTheNarration) {
  ASSERT_NO_FATAL_FAILURE(HintPlaysTheClip());

  // quiz21 sends the running exam of module 23 the close request as it starts.
  Forget();
  QuizRun other{viewer.Runtime()};
  other.process = std::make_unique<ChildProcess>(other.Command(kQuiz21));
  EXPECT_EQ(quiz.process->WaitExit(20000), 0) << "quiz23 ends with its exam window";
  EXPECT_TRUE(WaitUntil([&] { return Taken("v0000"); }, 5000))
      << "the exam window's unloading sends the stop, and the viewer takes it; " << Holds();
  EXPECT_TRUE(viewer.Running());
}

}  // namespace
}  // namespace e2e
