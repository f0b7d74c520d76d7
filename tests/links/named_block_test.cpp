// The blocks on the test backend: open-or-create with its boxes, the exact copies and flushes,
// the viewer's four blocks and writers, and a narration request from exam to viewer.
#include "links/named_block.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "links/handoff.h"
#include "links/narration.h"
#include "links/request_text.h"
#include "links/viewer_blocks.h"
#include "platform/test/test_platform.h"

namespace {

using platform::test::TestPlatform;
using Flush = std::pair<std::string, std::size_t>;

// The test backend, with every open and every release of a view written down, and a flush that
// can let "another program" write at that very moment.
class RecordingPlatform : public TestPlatform {
 public:
  // One entry per event, in order: "open NAME SIZE" for each OpenOrCreate, and "release NAME" when
  // a wrapped view is destroyed.
  std::vector<std::string> Log;
  // Runs once, after the inner call of the next Write or ClearFirstIfHolds through any recorded
  // view. It is cleared before it runs, so a write made inside it does not fire it again.
  std::function<void()> OnNextFlush;
  platform::SharedMemory& sharedMemory() override { return recorder_; }

 private:
  class RecordedBlock : public platform::SharedBlock {
   public:
    RecordedBlock(std::unique_ptr<platform::SharedBlock> inner, std::string name,
                  RecordingPlatform& p)
        : inner_(std::move(inner)), name_(std::move(name)), p_(p) {}
    ~RecordedBlock() override { p_.Log.push_back("release " + name_); }
    std::size_t Size() const override { return inner_->Size(); }
    bool Intact() override { return inner_->Intact(); }
    bool Read(std::vector<std::uint8_t>& bytes) override { return inner_->Read(bytes); }
    bool Write(std::size_t offset, std::span<const std::uint8_t> bytes) override {
      return Flushed(inner_->Write(offset, bytes));
    }
    bool ClearFirstIfHolds(std::span<const std::uint8_t> expected) override {
      return Flushed(inner_->ClearFirstIfHolds(expected));
    }

   private:
    bool Flushed(bool result) {
      if (auto hook = std::exchange(p_.OnNextFlush, nullptr)) hook();
      return result;
    }
    std::unique_ptr<platform::SharedBlock> inner_;
    std::string name_;
    RecordingPlatform& p_;
  };

  class Recorder : public platform::SharedMemory {
   public:
    explicit Recorder(RecordingPlatform& p) : p_(p) {}
    // Logs the request, then calls TestPlatform's own sharedMemory by its qualified name, so the
    // call reaches the real backend instead of recursing into this override. Only a result that
    // has a view is wrapped; a failed open passes through unchanged.
    platform::SharedBlockOpen OpenOrCreate(const std::string& name, std::size_t size) override {
      p_.Log.push_back("open " + name + " " + std::to_string(size));
      platform::SharedBlockOpen opened = p_.TestPlatform::sharedMemory().OpenOrCreate(name, size);
      if (opened.View) {
        opened.View = std::make_unique<RecordedBlock>(std::move(opened.View), name, p_);
      }
      return opened;
    }

   private:
    RecordingPlatform& p_;
  };

  Recorder recorder_{*this};
};

// The whole encoded request as a block's bytes, for comparing with what the backend holds.
std::vector<std::uint8_t> RequestBlock(const std::string& request) {
  const links::RequestBytes bytes = links::EncodeRequestText(request);
  return {bytes.begin(), bytes.end()};
}

class Blocks : public ::testing::Test {
 protected:
  std::vector<std::string> Prompts() const {
    std::vector<std::string> prompts;
    for (const auto& box : platform.Boxes) prompts.push_back(box.Request.Prompt);
    return prompts;
  }
  // A reference to the backend's live contents, so a test can change them as another program
  // would. at() throws if no block of that name was opened.
  std::vector<std::uint8_t>& Bytes(const char* name) { return platform.Blocks.at(name); }

  RecordingPlatform platform;
};

// Both failure sets and the boxes are cleared at the start of each case, because the platform is
// shared by every case. When the mapping fails, both prompts appear; when only the view fails, one
// appears. In every case Open returns and the caller goes on.
TEST_F(Blocks, OpenOrCreateShowsItsBoxesAndGoesOn) {
  struct Case {
    const char* failure;  // "", "NoMapping" or "NoView"
    std::vector<std::string> prompts;
    bool mapped, view;
  } cases[] = {
      {"", {}, true, true},
      {"NoView", {"Can't create map view"}, true, false},
      {"NoMapping", {"Can't create file map", "Can't create map view"}, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    platform.Boxes.clear();
    platform.NoView.clear();
    platform.NoMapping.clear();
    if (std::string(c.failure) == "NoView") platform.NoView.insert("BKwav");
    if (std::string(c.failure) == "NoMapping") platform.NoMapping.insert("BKwav");

    links::NamedBlock block;
    block.Open(links::kBKwav, "QUIZ23");
    EXPECT_EQ(Prompts(), c.prompts);
    for (const auto& box : platform.Boxes) {
      EXPECT_EQ(box.Request.Title, "QUIZ23");
      EXPECT_EQ(box.Request.Buttons, ui::mb::OKOnly);  // OK only, no icon
    }
    EXPECT_EQ(block.HasMapping(), c.mapped);
    EXPECT_EQ(block.HasView(), c.view);
  }
}

// Filling the backend bytes with 0xAA behind the block's back shows that Write replaces only the
// first three bytes. The recorded flush covers 3 bytes, not the whole 255.
TEST_F(Blocks, NewBlockIsZeroAndAWriteCopiesAndFlushesExactlyItsBytes) {
  links::NamedBlock block;
  block.Open(links::kQuollName, "Vandor");
  EXPECT_EQ(block.Read(), std::vector<std::uint8_t>(255, 0));
  Bytes("QuollName").assign(255, 0xAA);

  const std::uint8_t three[] = {1, 2, 3};
  block.Write(three);
  std::vector<std::uint8_t> expected(255, 0xAA);
  expected[0] = 1, expected[1] = 2, expected[2] = 3;
  EXPECT_EQ(block.Read(), expected);
  EXPECT_EQ(platform.Flushes, (std::vector<Flush>{{"QuollName", 3}}));
}

// With no view, sending, taking, checking and writing a path all do nothing: Read is empty, no
// flush is recorded, and the bytes put straight into the backend stay as they were.
TEST_F(Blocks, WithoutAViewNothingIsReadOrWritten) {
  platform.NoView = {"BKwav", "QuollName"};
  links::NamedBlock bkwav, quollName;
  bkwav.Open(links::kBKwav, "Vandor");
  quollName.Open(links::kQuollName, "Vandor");
  Bytes("BKwav") = RequestBlock("v2302");
  Bytes("QuollName")[0] = '/';

  links::SendToViewer(bkwav, "v0000");
  EXPECT_EQ(links::TakeRequest(bkwav), std::nullopt);
  EXPECT_FALSE(links::HandoffWaiting(quollName));
  links::WriteHandoffPath(quollName, "/x.ckt");
  EXPECT_TRUE(bkwav.Read().empty());
  EXPECT_TRUE(platform.Flushes.empty());
  EXPECT_EQ(Bytes("BKwav")[0], 'v');
  EXPECT_EQ(Bytes("QuollName")[1], 0);
}

// The four blocks open in this order with these sizes and are released in the same order. Release
// leaves no mapping, and no box is shown.
TEST_F(Blocks, ViewerOpensAndReleasesTheFourInOrder) {
  {
    links::ViewerBlocks blocks;
    blocks.Open("Vandor");
    EXPECT_EQ(platform.Log, (std::vector<std::string>{"open BKwav 255", "open QuollPrev 1",
                                                      "open QuollEnd 4", "open QuollName 255"}));
    platform.Log.clear();
    blocks.Release();
    EXPECT_EQ(platform.Log, (std::vector<std::string>{"release BKwav", "release QuollPrev",
                                                      "release QuollEnd", "release QuollName"}));
    EXPECT_FALSE(blocks.QuollEnd.HasMapping());
  }
  EXPECT_TRUE(platform.Boxes.empty());
}

// QuollPrev alone fails. Its two boxes carry the program's title, and the other three blocks still
// get views.
TEST_F(Blocks, OneFailingBlockDoesNotStopTheOthers) {
  platform.NoMapping = {"QuollPrev"};
  links::ViewerBlocks blocks;
  blocks.Open("Vandor");
  EXPECT_EQ(Prompts(),
            (std::vector<std::string>{"Can't create file map", "Can't create map view"}));
  EXPECT_EQ(platform.Boxes.at(0).Request.Title, "Vandor");
  EXPECT_TRUE(blocks.BKwav.HasView());
  EXPECT_FALSE(blocks.QuollPrev.HasMapping());
  EXPECT_TRUE(blocks.QuollEnd.HasView());
  EXPECT_TRUE(blocks.QuollName.HasView());
}

// ShutOffBK sets the caller's value to 1 and stores it low byte first. 0x01020304 becomes 4,3,2,1.
// Every end-flag write flushes all 4 bytes, and ShutOffWithfile zeroes and flushes all 255 bytes
// of QuollName.
TEST_F(Blocks, EndFlagAndShutOffs) {
  links::ViewerBlocks blocks;
  blocks.Open("Vandor");
  std::int32_t endValue = 0;

  links::ShutOffBK(blocks, endValue);
  EXPECT_EQ(endValue, 1);
  EXPECT_EQ(Bytes("QuollEnd"), (std::vector<std::uint8_t>{1, 0, 0, 0}));
  links::WriteEndFlag(blocks.QuollEnd, 0);
  EXPECT_EQ(Bytes("QuollEnd"), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  links::WriteEndFlag(blocks.QuollEnd, 0x01020304);
  EXPECT_EQ(Bytes("QuollEnd"), (std::vector<std::uint8_t>{4, 3, 2, 1}));

  Bytes("QuollName").assign(255, 'x');
  links::ShutOffWithfile(blocks);
  EXPECT_EQ(Bytes("QuollName"), std::vector<std::uint8_t>(255, 0));
  EXPECT_EQ(
      platform.Flushes,
      (std::vector<Flush>{{"QuollEnd", 4}, {"QuollEnd", 4}, {"QuollEnd", 4}, {"QuollName", 255}}));
}

// Both instances open the same names, so the backend gives them the same bytes, and a path written
// through the second is waiting for the first. KindQuollsimCircuit is stored as the single byte 3.
TEST_F(Blocks, HandoffWritesPathAndKindAndTheBadgeSeesIt) {
  links::ViewerBlocks first, second;  // the running viewer and a hand-off instance
  first.Open("Vandor");
  second.Open("Vandor");
  EXPECT_FALSE(links::HandoffWaiting(first.QuollName));

  links::WriteHandoffPath(second.QuollName, "/data/BK_CKTS/amp.ckt");
  links::WriteHandoffKind(second.QuollPrev, links::KindQuollsimCircuit);
  EXPECT_TRUE(links::HandoffWaiting(first.QuollName));
  EXPECT_EQ(Bytes("QuollPrev"), std::vector<std::uint8_t>{3});
  EXPECT_EQ(platform.Flushes, (std::vector<Flush>{{"QuollName", 255}, {"QuollPrev", 1}}));

  links::ShutOffWithfile(first);
  EXPECT_FALSE(links::HandoffWaiting(first.QuollName));
}

// Each send rewrites and flushes all 255 bytes, so the second request replaces the first.
// NarrationRequest("23-2") encodes as "v2302". A take clears and flushes only byte 0, and a zero
// byte 0 reads as no request.
TEST_F(Blocks, ViewerTakesOnlyTheLastRequestAndOnlyOnce) {
  links::NamedBlock exam, viewer;
  exam.Open(links::kBKwav, "QUIZ23");
  viewer.Open(links::kBKwav, "Vandor");
  EXPECT_EQ(links::TakeRequest(viewer), std::nullopt);  // a new block holds nothing

  links::SendToViewer(exam, links::NarrationRequest("23-16"));
  links::SendToViewer(exam, links::NarrationRequest("23-2"));
  EXPECT_EQ(platform.Flushes, (std::vector<Flush>{{"BKwav", 255}, {"BKwav", 255}}));
  platform.Flushes.clear();

  EXPECT_EQ(links::TakeRequest(viewer), "v2302");
  EXPECT_EQ(platform.Flushes, (std::vector<Flush>{{"BKwav", 1}}));
  std::vector<std::uint8_t> taken = RequestBlock("v2302");
  taken[0] = 0;  // only byte 0 cleared; the rest of the old request stays
  EXPECT_EQ(Bytes("BKwav"), taken);
  EXPECT_EQ(links::TakeRequest(viewer), std::nullopt);

  links::SendToViewer(exam, links::StopRequest);
  EXPECT_EQ(links::TakeRequest(viewer), "v0000");
}

// The exam writes BKwav whenever it likes and nothing locks it. Wherever its write lands during
// a take, no request is lost, none is played twice and a stale copy is never played.
TEST_F(Blocks, ARequestWrittenDuringATakeIsNeitherLostNorPlayedTwice) {
  // BetweenCopyAndClear: the block no longer matches the copy, so the clear fails and nothing is
  // taken; the newer request comes on the next take. RightAfterClear: the hook writes after the
  // clear, so both requests are taken in turn. Same again: the bytes match, so the two identical
  // sends are taken once.
  enum class Landing { None, BetweenCopyAndClear, RightAfterClear };
  struct Case {
    const char* name;
    const char* first;  // pending when the viewer copies the block
    const char* second;
    Landing landing;
    std::optional<std::string> taken, next;  // what this take and the following one return
  } cases[] = {
      {"undisturbed", "v2302", "", Landing::None, "v2302", std::nullopt},
      {"newer between copy and clear", "v2302", "v2405", Landing::BetweenCopyAndClear, std::nullopt,
       "v2405"},
      {"newer right after clear", "v2302", "v2405", Landing::RightAfterClear, "v2302", "v2405"},
      {"same again between copy and clear", "v0000", "v0000", Landing::BetweenCopyAndClear, "v0000",
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    links::NamedBlock exam, viewer;
    exam.Open(links::kBKwav, "QUIZ23");
    viewer.Open(links::kBKwav, "Vandor");
    links::SendToViewer(exam, c.first);

    std::optional<std::string> taken;
    if (c.landing == Landing::BetweenCopyAndClear) {
      // TakeRequest's own two steps, with the exam's write between them.
      const std::vector<std::uint8_t> copy = viewer.Read();
      links::SendToViewer(exam, c.second);
      // If the block changed since the copy, nothing is cleared and taken stays empty.
      if (viewer.ClearMarkIfUnchanged(copy)) taken = links::DecodeRequestText(copy);
    } else {
      if (c.landing == Landing::RightAfterClear)
        platform.OnNextFlush = [&] { links::SendToViewer(exam, c.second); };
      taken = links::TakeRequest(viewer);
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(links::TakeRequest(viewer), c.next);
    EXPECT_EQ(links::TakeRequest(viewer), std::nullopt);  // nothing is taken twice
    // Every case ends with the mark cleared, so no request is left pending.
    EXPECT_EQ(Bytes("BKwav")[0], 0);
  }
}

// A copy that no longer matches clears nothing and flushes nothing, and the newer request stays
// whole in the block.
TEST_F(Blocks, AStaleTakeClearsNothing) {
  links::NamedBlock exam, viewer;
  exam.Open(links::kBKwav, "QUIZ23");
  viewer.Open(links::kBKwav, "Vandor");
  links::SendToViewer(exam, "v2302");
  const std::vector<std::uint8_t> copy = viewer.Read();
  links::SendToViewer(exam, "v2405");
  platform.Flushes.clear();

  EXPECT_FALSE(viewer.ClearMarkIfUnchanged(copy));
  EXPECT_TRUE(platform.Flushes.empty());
  EXPECT_EQ(Bytes("BKwav"), RequestBlock("v2405"));
}

// Another process cuts the block short; whichever program uses it next opens it again, quietly,
// and the narration goes on.
TEST_F(Blocks, ABlockCutShortIsOpenedAgainAtItsNextUse) {
  // Cut to nothing, the pending request is lost. Cut by one byte, the request in the leading bytes
  // is still taken.
  struct Case {
    const char* name;
    std::size_t length;  // what the block is cut to
    bool viewerFirst;    // the viewer's poll comes before the exam's next write
    std::optional<std::string> firstTake;
  } cases[] = {
      {"to nothing, the exam writes next", 0, false, std::nullopt},
      {"to nothing, the viewer polls next", 0, true, std::nullopt},
      {"by a byte, the viewer polls next", 254, true, "v2302"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Dropping every backend block gives each case a new, zeroed BKwav.
    platform.Blocks.clear();
    links::NamedBlock exam, viewer;
    exam.Open(links::kBKwav, "QUIZ23");
    viewer.Open(links::kBKwav, "Vandor");
    links::SendToViewer(exam, "v2302");
    Bytes("BKwav").resize(c.length);
    platform.Log.clear();

    if (c.viewerFirst) {
      EXPECT_EQ(links::TakeRequest(viewer), c.firstTake);
    }
    links::SendToViewer(exam, "v2405");
    EXPECT_EQ(links::TakeRequest(viewer), "v2405");
    // Only one holder reopens the block. Reopening restores the block's size, so the other
    // holder's view works again without its own reopen.
    EXPECT_EQ(platform.Log, (std::vector<std::string>{"release BKwav", "open BKwav 255"}));
    EXPECT_TRUE(exam.HasView() && viewer.HasView());
  }
  // Reopening after a cut shows no box.
  EXPECT_TRUE(platform.Boxes.empty());
}

}  // namespace
