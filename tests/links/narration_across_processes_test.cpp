// A narration request from an exam process to a viewer process over the POSIX blocks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <optional>
#include <string>

#include "links/narration.h"
#include "platform/posix/posix_shared_memory.h"
#include "platform/posix/user_folders.h"
#include "platform/test/test_platform.h"
#include "tests/links/block_places.h"
#include "tests/links/processes.h"

namespace {

using links_test::Child;
using links_test::Signal;

// The test backend with real shared memory in place of its fake.
class PosixBlocksPlatform : public platform::test::TestPlatform {
 public:
  platform::SharedMemory& sharedMemory() override { return memory_; }

 private:
  platform::posix::PosixSharedMemory memory_;
};

class NarrationAcrossProcesses : public ::testing::Test {
 protected:
  void TearDown() override { links_test::RemovePlace(place_); }

  PosixBlocksPlatform platform_;
  std::string name_ = "BKwavTest" + std::to_string(getpid());
  links::BlockSpec bkwav_{name_.c_str(), 255};
  platform::posix::BlockPlace place_ =
      platform::posix::PlaceOfBlock(platform::posix::RuntimeFolder(), name_);
};

// The exam starts first and writes; a viewer started while the exam holds the block finds the
// request at its first read, and takes it once.
TEST_F(NarrationAcrossProcesses, ViewerStartedLaterTakesTheExamsRequest) {
  Signal sent, done;
  Child exam([&] {
    links::NamedBlock link;
    link.Open(bkwav_, "QUIZ23");
    links::SendToViewer(link, links::NarrationRequest(" 23-2 "));
    sent.Fire();
    return done.Await() && platform_.Boxes.empty() ? 0 : 1;
  });
  ASSERT_TRUE(sent.Await());

  links::NamedBlock viewer;
  viewer.Open(bkwav_, "Vandor");
  EXPECT_EQ(links::TakeRequest(viewer), "v2302");
  EXPECT_EQ(links::TakeRequest(viewer), std::nullopt);
  done.Fire();
  EXPECT_EQ(exam.Wait(), 0);
  EXPECT_TRUE(platform_.Boxes.empty());
}

// Another process of the user cuts BKwav to nothing while the programs hold it: the next use
// opens it again without a word and requests go through as before, whether the exam holds it
// too (it is joined whole again) or the viewer alone (it is made afresh).
TEST_F(NarrationAcrossProcesses, ABlockCutShortIsOpenedAgainAndWorksOn) {
  for (const bool examHolds : {false, true}) {
    SCOPED_TRACE(examHolds ? "the exam holds it too" : "the viewer alone holds it");
    Signal held, go, sent;
    std::optional<Child> exam;
    // Forked before the viewer opens, so that it shares none of the viewer's open objects.
    if (examHolds) {
      exam.emplace([&] {
        links::NamedBlock link;
        link.Open(bkwav_, "QUIZ23");
        held.Fire();
        if (!go.Await()) return 1;
        links::SendToViewer(link, "v2303");
        sent.Fire();
        return link.HasView() && platform_.Boxes.empty() ? 0 : 2;
      });
      ASSERT_TRUE(held.Await());
    }
    links::NamedBlock viewer;
    viewer.Open(bkwav_, "Vandor");
    links::SendToViewer(viewer, "v2302");
    Child cutter([&] {
      const int fd = links_test::OpenPlace(place_, O_RDWR);
      return fd >= 0 && ftruncate(fd, 0) == 0 ? 0 : 1;
    });
    ASSERT_EQ(cutter.Wait(), 0);

    EXPECT_EQ(links::TakeRequest(viewer), std::nullopt) << "what the cut took is gone";
    EXPECT_TRUE(viewer.HasView());
    if (exam) {
      go.Fire();
      ASSERT_TRUE(sent.Await());
      EXPECT_EQ(exam->Wait(), 0);
    } else {
      links::SendToViewer(viewer, "v2303");
    }
    EXPECT_EQ(links::TakeRequest(viewer), "v2303");
    EXPECT_TRUE(platform_.Boxes.empty());
  }
}

}  // namespace
