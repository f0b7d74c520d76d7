// The POSIX blocks across real processes: forked children open the same blocks as the test.
#include "platform/posix/posix_shared_memory.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/links/processes.h"

namespace {

using links_test::Child;
using links_test::Signal;
using platform::SharedBlockOpen;
using platform::posix::PosixSharedMemory;
using platform::posix::SharedMemoryName;

constexpr std::size_t kSize = 32;
// Busy-waits: sleeping cannot place a process within the few microseconds of another's steps.
void SpinFor(std::chrono::nanoseconds span) {
  const auto until = std::chrono::steady_clock::now() + span;
  while (std::chrono::steady_clock::now() < until) {
  }
}

class PosixSharedMemoryTest : public ::testing::Test {
 protected:
  void TearDown() override { shm_unlink(SharedMemoryName(name_).c_str()); }

  SharedBlockOpen Open() { return memory_.OpenOrCreate(name_, kSize); }

  static void Put(SharedBlockOpen& block, std::size_t offset, const std::string& text) {
    std::memcpy(block.View->Data() + offset, text.data(), text.size());
    block.View->Flush(offset + text.size());
  }
  static std::string Get(SharedBlockOpen& block, std::size_t offset, std::size_t count) {
    return std::string(reinterpret_cast<const char*>(block.View->Data()) + offset, count);
  }
  static bool AllZero(SharedBlockOpen& block) {
    for (std::size_t i = 0; i < block.View->Size(); ++i) {
      if (block.View->Data()[i] != 0) return false;
    }
    return true;
  }
  // The object as it stands under the name, without joining as a holder; "" when absent.
  std::string Peek() {
    const int fd = shm_open(SharedMemoryName(name_).c_str(), O_RDONLY, 0);
    if (fd < 0) return "";
    std::string bytes(kSize, '\0');
    const ssize_t got = pread(fd, bytes.data(), kSize, 0);
    close(fd);
    return got == static_cast<ssize_t>(kSize) ? bytes : "";
  }
  bool NameExists() {
    const int fd = shm_open(SharedMemoryName(name_).c_str(), O_RDONLY, 0);
    if (fd < 0) return false;
    close(fd);
    return true;
  }

  PosixSharedMemory memory_;
  std::string name_ = "LinksTest" + std::to_string(getpid()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(PosixSharedMemoryTest, NameIsPerUserAndDisplay) {
  const std::string user = "/BKwav." + std::to_string(getuid());
  const struct {
    const char* display;
    std::string name;
  } cases[] = {
      {nullptr, user},
      {"", user},
      {":0", user + ".:0"},
      {":0.0", user + ".:0"},  // the screen number names no other session
      {":99.1", user + ".:99"},
      {"localhost:10.0", user + ".localhost:10"},
      {"host.example:1", user + ".host.example:1"},
      {"/tmp/launch-x/org.x:0", user + "._tmp_launch-x_org.x:0"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SharedMemoryName("BKwav", c.display), c.name) << (c.display ? c.display : "none");
  }
  EXPECT_EQ(SharedMemoryName("BKwav"), SharedMemoryName("BKwav", std::getenv("DISPLAY")));
}

TEST_F(PosixSharedMemoryTest, ProgramsOnTwoDisplaysHoldTwoBlocks) {
  const char* before = std::getenv("DISPLAY");
  const std::string saved = before ? before : "";
  setenv("DISPLAY", ":7001", 1);
  auto first = Open();
  setenv("DISPLAY", ":7002.0", 1);
  auto second = Open();
  setenv("DISPLAY", ":7001.0", 1);
  auto firstAgain = Open();
  if (before) {
    setenv("DISPLAY", saved.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
  ASSERT_TRUE(first.View && second.View && firstAgain.View);
  Put(first, 0, "one");
  EXPECT_EQ(Get(firstAgain, 0, 3), "one") << "the same display, another screen";
  EXPECT_TRUE(AllZero(second)) << "another display";
}

TEST_F(PosixSharedMemoryTest, NewBlockIsZeroedPrivateAndMappedWhole) {
  auto block = Open();
  ASSERT_TRUE(block.Mapped);
  ASSERT_NE(block.View, nullptr);
  EXPECT_EQ(block.View->Size(), kSize);
  EXPECT_TRUE(AllZero(block));

  const int fd = shm_open(SharedMemoryName(name_).c_str(), O_RDONLY, 0);
  ASSERT_GE(fd, 0);
  struct stat st {};
  ASSERT_EQ(fstat(fd, &st), 0);
  close(fd);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_uid, geteuid());
  EXPECT_EQ(static_cast<std::size_t>(st.st_size), kSize);
}

TEST_F(PosixSharedMemoryTest, LastHolderToLeaveRemovesTheName) {
  auto first = Open();
  auto second = Open();  // a second holder, even within one process
  Put(first, 0, "kept");
  EXPECT_EQ(Get(second, 0, 4), "kept");
  first.View.reset();
  EXPECT_TRUE(NameExists());
  second.View.reset();
  EXPECT_FALSE(NameExists());
}

TEST_F(PosixSharedMemoryTest, UnusableNameGivesNoMappingAndNoView) {
  auto block = memory_.OpenOrCreate("no/such", kSize);
  EXPECT_FALSE(block.Mapped);
  EXPECT_EQ(block.View, nullptr);
}

TEST_F(PosixSharedMemoryTest, WriteInOneProcessIsReadInAnother) {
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

TEST_F(PosixSharedMemoryTest, BlockHeldByAnotherProcessKeepsItsContents) {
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

TEST_F(PosixSharedMemoryTest, BlockWhoseLastHolderDiedIsZeroedForTheNextHolder) {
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
TEST_F(PosixSharedMemoryTest, SimultaneousOpenersNeverZeroWhatTheOtherWrote) {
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
TEST_F(PosixSharedMemoryTest, OpenerRacingTheLastLeaverJoinsTheLiveBlock) {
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

}  // namespace
