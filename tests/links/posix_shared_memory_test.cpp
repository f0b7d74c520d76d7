// The blocks across real processes: forked children open the same blocks as the test, in a
// runtime folder of the user's and under the POSIX names that stand in without one.
#include "platform/posix/posix_shared_memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>

#include "tests/links/block_places.h"
#include "tests/links/processes.h"
#include "tests/support/block_bytes.h"

namespace {

using links_test::Child;
using links_test::Signal;
using platform::SharedBlockOpen;
using platform::posix::BlockPlace;
using platform::posix::PlaceOfBlock;
using platform::posix::PosixSharedMemory;

constexpr std::size_t kSize = 32;
// Busy-waits: sleeping cannot place a process within the few microseconds of another's steps.
void SpinFor(std::chrono::nanoseconds span) {
  const auto until = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < until) {
  }
}

enum class Where { RuntimeFolder, PosixNames };

class PosixSharedMemoryTest : public ::testing::TestWithParam<Where> {
 protected:
  PosixSharedMemoryTest() {
    if (GetParam() == Where::RuntimeFolder) {
      std::string pattern = (std::filesystem::temp_directory_path() / "bk-runtime-XXXXXX").string();
      runtime_ = mkdtemp(pattern.data()) ? pattern : "";  // mode 0700
    }
    memory_ = PosixSharedMemory(runtime_);
    place_ = PlaceOfBlock(runtime_, name_);
  }
  void TearDown() override {
    links_test::RemovePlace(place_);
    if (!runtime_.empty()) std::filesystem::remove_all(runtime_);
  }

  SharedBlockOpen Open() { return memory_.OpenOrCreate(name_, kSize); }

  static void Put(SharedBlockOpen& block, std::size_t offset, const std::string& text) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    block.View->Write(offset, {bytes, text.size()});
  }
  static std::string Get(SharedBlockOpen& block, std::size_t offset, std::size_t count) {
    const std::vector<std::uint8_t> bytes = test_support::BytesOf(*block.View);
    return std::string(bytes.begin(), bytes.end()).substr(offset, count);
  }
  static bool AllZero(SharedBlockOpen& block) {
    std::vector<std::uint8_t> bytes;
    return block.View->Read(bytes) &&
           std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t b) { return b == 0; });
  }
  // The object as it stands under the name, without joining as a holder; "" when absent.
  std::string Peek() {
    const int fd = links_test::OpenPlace(place_, O_RDONLY);
    if (fd < 0) return "";
    std::string bytes(kSize, '\0');
    const ssize_t got = pread(fd, bytes.data(), kSize, 0);
    close(fd);
    return got == static_cast<ssize_t>(kSize) ? bytes : "";
  }
  bool NameExists() {
    const int fd = links_test::OpenPlace(place_, O_RDONLY);
    if (fd < 0) return false;
    close(fd);
    return true;
  }

  std::string runtime_;
  PosixSharedMemory memory_;
  // The test's name without the "/" before its place: a block name is one path component.
  std::string name_ = "LinksTest" + std::to_string(getpid()) + "_" +
                      std::to_string(std::hash<std::string>()(
                          ::testing::UnitTest::GetInstance()->current_test_info()->name()));
  BlockPlace place_;
};

INSTANTIATE_TEST_SUITE_P(Places, PosixSharedMemoryTest,
                         ::testing::Values(Where::RuntimeFolder, Where::PosixNames),
                         [](const auto& info) {
                           return info.param == Where::RuntimeFolder ? "RuntimeFolder"
                                                                     : "PosixNames";
                         });

TEST(BlockPlace, AFileInTheRuntimeFolderElseAPosixNamePerUser) {
  EXPECT_EQ(PlaceOfBlock("/run/user/1000", "BKwav").Path, "/run/user/1000/BKwav");
  EXPECT_TRUE(PlaceOfBlock("/run/user/1000", "BKwav").IsFile);
  EXPECT_EQ(PlaceOfBlock("", "BKwav").Path, "/BKwav." + std::to_string(geteuid()));
  EXPECT_FALSE(PlaceOfBlock("", "BKwav").IsFile);
}

TEST_P(PosixSharedMemoryTest, NewBlockIsZeroedPrivateAndWhole) {
  auto block = Open();
  ASSERT_TRUE(block.Mapped);
  ASSERT_NE(block.View, nullptr);
  EXPECT_EQ(block.View->Size(), kSize);
  EXPECT_TRUE(AllZero(block));

  const int fd = links_test::OpenPlace(place_, O_RDONLY);
  ASSERT_GE(fd, 0);
  struct stat st {};
  ASSERT_EQ(fstat(fd, &st), 0);
  close(fd);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_uid, geteuid());
  EXPECT_EQ(static_cast<std::size_t>(st.st_size), kSize);
}

TEST_P(PosixSharedMemoryTest, LastHolderToLeaveRemovesTheName) {
  auto first = Open();
  auto second = Open();  // a second holder, even within one process
  Put(first, 0, "kept");
  EXPECT_EQ(Get(second, 0, 4), "kept");
  first.View.reset();
  EXPECT_TRUE(NameExists());
  second.View.reset();
  EXPECT_FALSE(NameExists());
}

TEST_P(PosixSharedMemoryTest, UnusableNameGivesNoMappingAndNoView) {
  auto block = memory_.OpenOrCreate("no/such", kSize);
  EXPECT_FALSE(block.Mapped);
  EXPECT_EQ(block.View, nullptr);
}

TEST_P(PosixSharedMemoryTest, WriteInOneProcessIsReadInAnother) {
  auto mine = Open();
  Child writer([&] {
    auto theirs = Open();
    Put(theirs, 3, "from child");
    return 0;
  });
  ASSERT_EQ(writer.Wait(), 0);
  EXPECT_EQ(Get(mine, 3, 10), "from child");

  Put(mine, 0, "from parent");
  Child reader([&] {
    auto theirs = Open();
    return Get(theirs, 0, 11) == "from parent" ? 0 : 1;
  });
  EXPECT_EQ(reader.Wait(), 0);
}

TEST_P(PosixSharedMemoryTest, BlockHeldByAnotherProcessKeepsItsContents) {
  Signal written, done;
  Child holder([&] {
    auto theirs = Open();
    Put(theirs, 0, "held");
    written.Fire();
    return done.Await() ? 0 : 1;
  });
  ASSERT_TRUE(written.Await());
  for (int round = 0; round < 2; ++round) {  // joining and leaving again changes nothing
    auto mine = Open();
    EXPECT_EQ(Get(mine, 0, 4), "held") << "round " << round;
  }
  done.Fire();
  EXPECT_EQ(holder.Wait(), 0);
  EXPECT_FALSE(NameExists());
}

TEST_P(PosixSharedMemoryTest, BlockWhoseLastHolderDiedIsZeroedForTheNextHolder) {
  Signal written;
  Child holder([&] {
    auto theirs = Open();
    Put(theirs, 0, "stale");
    written.Fire();
    pause();
    return 0;
  });
  ASSERT_TRUE(written.Await());
  holder.Kill();
  // The dead holder never left: its name and contents are still there.
  ASSERT_EQ(Peek().substr(0, 5), "stale");

  auto mine = Open();
  ASSERT_NE(mine.View, nullptr);
  EXPECT_TRUE(AllZero(mine));
}

// Two processes open the block at the same moment and each writes its own byte at once: a
// late joiner that zeroed the block would wipe the earlier one's byte.
TEST_P(PosixSharedMemoryTest, SimultaneousOpenersNeverZeroWhatTheOtherWrote) {
  for (int round = 0; round < 200; ++round) {
    Signal go, wrote, done;
    auto opener = [&](std::size_t byte) {
      return [&, byte] {
        if (!go.Await()) return 2;
        auto theirs = Open();
        if (!theirs.View) return 3;
        Put(theirs, byte, "x");
        wrote.Fire();
        return done.Await() ? 0 : 4;
      };
    };
    Child a(opener(0)), b(opener(1));
    go.Fire(2);
    ASSERT_TRUE(wrote.Await());
    ASSERT_TRUE(wrote.Await());
    {
      auto mine = Open();
      EXPECT_EQ(Get(mine, 0, 2), "xx") << "round " << round;
    }
    done.Fire(2);
    ASSERT_EQ(a.Wait(), 0);
    ASSERT_EQ(b.Wait(), 0);
    ASSERT_FALSE(NameExists()) << "round " << round;
  }
}

// How long the leaver waits after the start in a round: 0 to 100 us, which sweeps the joiner's
// open (it wakes some tens of microseconds after the leaver) across every step of the leave.
std::chrono::nanoseconds LeaverDelay(int round) {
  return std::chrono::nanoseconds(500 * (round % 200));
}

// One process leaves as the last holder while another joins: the joiner must end up in the
// block that lives on under the name, never in the one being removed.
TEST_P(PosixSharedMemoryTest, OpenerRacingTheLastLeaverJoinsTheLiveBlock) {
  for (int round = 0; round < 400; ++round) {
    Signal ready, go, wrote, done;
    Child leaver([&] {
      auto theirs = Open();
      Put(theirs, 0, "L");
      ready.Fire();
      if (!go.Await()) return 2;
      SpinFor(LeaverDelay(round));
      return 0;
    });
    Child joiner([&] {
      if (!go.Await()) return 2;
      auto theirs = Open();
      if (!theirs.View) return 3;
      Put(theirs, 1, "J");
      wrote.Fire();
      return done.Await() ? 0 : 4;
    });
    ASSERT_TRUE(ready.Await());
    go.Fire(2);
    ASSERT_TRUE(wrote.Await());
    ASSERT_EQ(leaver.Wait(), 0);
    {
      auto mine = Open();
      EXPECT_EQ(Get(mine, 1, 1), "J") << "round " << round;
    }
    done.Fire();
    ASSERT_EQ(joiner.Wait(), 0);
    ASSERT_FALSE(NameExists()) << "round " << round;
  }
}

// Holds lock bytes [first, first + count) of fd; false when they are held elsewhere.
bool HoldLock(int fd, off_t first, off_t count) {
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  lock.l_start = first;
  lock.l_len = count;
  return fcntl(fd, F_OFD_SETLK, &lock) == 0;
}

// Another user makes an object under the block's POSIX name first (those names lie in a folder
// every user can write) and holds its locks for ever. Opening never waits on it: in the runtime
// folder the block is ours as always, and under the POSIX names it is not to be had at once.
TEST_P(PosixSharedMemoryTest, AnotherUsersObjectUnderOurNameIsNeverWaitedOn) {
  const auto other = links_test::FindOtherUser();
  if (!other) GTEST_SKIP() << "acting as another user needs root and the user \"nobody\"";
  const BlockPlace posixName = PlaceOfBlock("", name_);
  Signal squatting, done;
  Child squatter([&] {
    if (!links_test::BecomeOtherUser(*other)) return 2;
    const int fd = links_test::OpenPlace(posixName, O_RDWR | O_CREAT | O_EXCL, 0666);
    if (fd < 0 || fchmod(fd, 0666) != 0 || ftruncate(fd, kSize) != 0) return 3;
    if (!HoldLock(fd, 0, 2)) return 4;
    // Nothing of theirs gets into our runtime folder.
    if (place_.IsFile && links_test::OpenPlace(place_, O_RDWR | O_CREAT) >= 0) return 5;
    squatting.Fire();
    return done.Await() ? 0 : 6;
  });
  ASSERT_TRUE(squatting.Await());
  // Opened by a child of ours, so that an open that waited for ever fails the test instead of
  // hanging it.
  Signal opened;
  Child opener([&] {
    const auto start = std::chrono::steady_clock::now();
    auto block = Open();
    const bool quick = std::chrono::steady_clock::now() - start < std::chrono::seconds(1);
    opened.Fire();
    const bool expected =
        GetParam() == Where::RuntimeFolder ? block.View != nullptr : !block.Mapped;
    return quick && expected ? 0 : 1;
  });
  EXPECT_TRUE(opened.Await()) << "the open waits on another user's lock";
  EXPECT_EQ(opener.Wait(), 0);
  done.Fire();
  EXPECT_EQ(squatter.Wait(), 0);
  links_test::RemovePlace(posixName);
}

// Even a holder of ours that keeps the gate for ever (hung, or stopped in a debugger) delays an
// opener only so long; the block is then not to be had, and the program goes on.
TEST_P(PosixSharedMemoryTest, AGateHeldForEverDelaysAnOpenerOnlySoLong) {
  Signal holding, done;
  Child stuck([&] {
    const int fd = links_test::OpenPlace(place_, O_RDWR | O_CREAT);
    if (fd < 0 || ftruncate(fd, kSize) != 0 || !HoldLock(fd, 0, 1)) return 2;
    holding.Fire();
    return done.Await() ? 0 : 3;
  });
  ASSERT_TRUE(holding.Await());
  Signal opened;
  Child opener([&] {
    const auto start = std::chrono::steady_clock::now();
    auto block = Open();
    const auto waited = std::chrono::steady_clock::now() - start;
    opened.Fire();
    return !block.Mapped && waited >= std::chrono::milliseconds(PosixSharedMemory::kLockWaitMs) ? 0
                                                                                                : 1;
  });
  EXPECT_TRUE(opened.Await()) << "the open waits for ever";
  EXPECT_EQ(opener.Wait(), 0);
  done.Fire();
  EXPECT_EQ(stuck.Wait(), 0);
}

// Another process of the user cuts the object short: the view says so, and a later joiner makes
// the block whole again.
TEST_P(PosixSharedMemoryTest, AnObjectCutShortByAnotherProcessIsNoLongerIntact) {
  auto block = Open();
  ASSERT_NE(block.View, nullptr);
  EXPECT_TRUE(block.View->Intact());
  Child cutter([&] {
    const int fd = links_test::OpenPlace(place_, O_RDWR);
    return fd >= 0 && ftruncate(fd, 0) == 0 ? 0 : 1;
  });
  ASSERT_EQ(cutter.Wait(), 0);
  EXPECT_FALSE(block.View->Intact());

  auto joiner = Open();
  ASSERT_NE(joiner.View, nullptr);
  EXPECT_TRUE(joiner.View->Intact());
  EXPECT_TRUE(block.View->Intact());
}

// Another process cuts the object to nothing and lengthens it again as fast as it can while this
// one reads, writes and compares: no access faults, whatever the timing, and an access that
// meets the cut says so. Left cut short, the object reads as broken until it is joined again.
TEST_P(PosixSharedMemoryTest, AccessesSurviveAnotherProcessCuttingTheObjectOverAndOver) {
  auto block = Open();
  ASSERT_NE(block.View, nullptr);
  Signal cutting;
  Child cutter([&] {
    const int fd = links_test::OpenPlace(place_, O_RDWR);
    if (fd < 0) return 1;
    cutting.Fire();
    for (;;) {
      if (ftruncate(fd, 0) != 0 || ftruncate(fd, kSize) != 0) return 2;
    }
  });
  ASSERT_TRUE(cutting.Await());
  const std::vector<std::uint8_t> full(kSize, 'x');
  const std::uint8_t part[] = {'y', 'y'};
  std::vector<std::uint8_t> bytes;
  for (int round = 0; round < 20000; ++round) {
    block.View->Write(0, round % 2 ? std::span<const std::uint8_t>(full) : part);
    if (block.View->Read(bytes)) {
      EXPECT_EQ(bytes.size(), kSize);
    }
    block.View->ClearFirstIfHolds(full);
  }
  cutter.Kill();

  Child cut([&] {
    const int fd = links_test::OpenPlace(place_, O_RDWR);
    return fd >= 0 && ftruncate(fd, 0) == 0 ? 0 : 1;
  });
  ASSERT_EQ(cut.Wait(), 0);
  EXPECT_FALSE(block.View->Read(bytes));
  EXPECT_FALSE(block.View->Write(0, part)) << "two bytes do not make the object whole";
  EXPECT_FALSE(block.View->ClearFirstIfHolds(full));
  auto joiner = Open();
  ASSERT_NE(joiner.View, nullptr);
  EXPECT_TRUE(block.View->Read(bytes));
}

}  // namespace
