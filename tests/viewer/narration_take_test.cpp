#include "viewer/narration_take.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace viewer {
namespace {

// A block of this process whose flushes can run a write from "another program" at that moment.
class Block : public platform::SharedBlock {
 public:
  std::uint8_t* Data() override { return bytes.data(); }
  std::size_t Size() const override { return bytes.size(); }
  void Flush(std::size_t n) override {
    flushes.push_back(n);
    if (auto hook = std::exchange(onFlush, nullptr)) hook();
  }
  // The exam's write: the request in UTF-16LE, blanks to the end.
  void Write(const std::string& request) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
      const std::size_t k = i / 2;
      bytes[i] = static_cast<std::uint8_t>(k < request.size() ? request[k] : ' ');
      bytes[i + 1] = 0;
    }
    bytes.back() = ' ';
  }
  std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(255, 0);
  std::vector<std::size_t> flushes;
  std::function<void()> onFlush;
};

TEST(NarrationTake, NothingPendingInAZeroBlock) {
  Block b;
  EXPECT_FALSE(IsPending(CopyBlock(b)));
}

TEST(NarrationTake, TakingClearsByteZeroAndFlushesIt) {
  Block b;
  b.Write("v2302");
  const BlockCopy copy = CopyBlock(b);
  ASSERT_TRUE(IsPending(copy));
  EXPECT_TRUE(TakeRequest(b, copy));
  EXPECT_EQ(b.bytes[0], 0);
  EXPECT_EQ(b.flushes, std::vector<std::size_t>{1});
  // The rest of the old request stays behind byte 0.
  EXPECT_EQ(b.bytes[2], '2');
  EXPECT_FALSE(IsPending(CopyBlock(b)));
}

// Where the exam's write lands relative to the viewer's steps.
enum class Landing { BetweenCopyAndClear, RightAfterClear };

class NarrationRace : public testing::TestWithParam<Landing> {};

TEST_P(NarrationRace, ANewerRequestIsNeitherLostNorPlayedTwice) {
  Block b;
  b.Write("v2302");
  const BlockCopy copy = CopyBlock(b);
  if (GetParam() == Landing::BetweenCopyAndClear)
    b.Write("v2405");
  else
    b.onFlush = [&] { b.Write("v2405"); };

  // The stale copy is not acted on; the newer request stays pending.
  EXPECT_FALSE(TakeRequest(b, copy));
  const BlockCopy next = CopyBlock(b);
  ASSERT_TRUE(IsPending(next));
  EXPECT_EQ(next[2], '2');
  EXPECT_EQ(next[4], '4');

  // The next poll takes it, once.
  EXPECT_TRUE(TakeRequest(b, next));
  EXPECT_FALSE(IsPending(CopyBlock(b)));
}

INSTANTIATE_TEST_SUITE_P(Landings, NarrationRace,
                         testing::Values(Landing::BetweenCopyAndClear, Landing::RightAfterClear));

TEST(NarrationTake, SameRequestWrittenAgainIsTakenOnce) {
  Block b;
  b.Write("v0000");
  const BlockCopy copy = CopyBlock(b);
  b.Write("v0000");
  EXPECT_TRUE(TakeRequest(b, copy));
  EXPECT_FALSE(IsPending(CopyBlock(b)));
}

}  // namespace
}  // namespace viewer
