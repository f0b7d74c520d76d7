// Arbitrary bytes in BKwav and QuollName at a tick of the first viewer's poll: the request's
// decoding, its clip address, the taking of the request and the badge.
//
// Input: the 255 bytes of BKwav, then the 255 bytes of QuollName (missing bytes are zero).
#include <algorithm>
#include <memory>

#include "fuzz/fuzz_input.h"
#include "links/narration.h"
#include "links/request_text.h"
#include "tests/viewer/viewer_process.h"
#include "viewer/forms.h"
#include "viewer/narration_clip.h"
#include "viewer/withfile.h"

namespace {

using fuzz::Expect;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kBlock = 255;

// One first instance for the whole run, its poll ticking once a second.
viewer::testing_support::ViewerProcess& Viewer() {
  static auto* p = [] {
    auto* made = new viewer::testing_support::ViewerProcess;
    made->Start("", false);
    made->tp.Advance(100);
    return made;
  }();
  return *p;
}

// A clip address keeps the request inside its module's folder under the content base: one
// folder, one file name, nothing but unreserved characters and percent escapes.
bool StaysInCourse(const std::string& url, const std::string& base) {
  if (url.compare(0, base.size(), base) != 0) return false;
  const std::string rest = url.substr(base.size());
  if (rest.empty() || rest[0] != 'c' || std::count(rest.begin(), rest.end(), '/') != 1)
    return false;
  if (rest.size() < 4 || rest.compare(rest.size() - 4, 4, ".wav") != 0) return false;
  return std::all_of(rest.begin(), rest.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '%' || c == '/';
  });
}

bool BadgeOpen() {
  return viewer::FormExists<viewer::withfile>() && viewer::TheForm<viewer::withfile>().Loaded();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes bkwav(kBlock), quollName(kBlock);
  std::copy_n(data, std::min(size, kBlock), bkwav.begin());
  if (size > kBlock) std::copy_n(data + kBlock, std::min(size - kBlock, kBlock), quollName.begin());

  const std::string request = links::DecodeRequestText(bkwav);
  Expect(links::DecodeRequestText(links::EncodeRequestText(request)) == request,
         "a decoded request survives its encoding");

  auto& v = Viewer();
  auto& player = *v.tp.Players.front();
  const std::string urlBefore = player.URL();
  v.Block("BKwav") = bkwav;
  v.Block("QuollName") = quollName;
  v.tp.Flushes.clear();
  v.tp.Advance(1000);
  Expect(!v.tp.HasEnded, "the poll never ends the viewer");

  const Bytes& after = v.Block("BKwav");
  Expect(after[0] == 0, "a poll leaves nothing pending");
  Expect(std::equal(after.begin() + 1, after.end(), bkwav.begin() + 1),
         "the poll clears byte 0 and nothing else");
  if (bkwav[0] == 0) {
    Expect(player.URL() == urlBefore, "nothing pending plays nothing");
  } else if (request == links::StopRequest) {
    Expect(player.State() != platform::PlayState::Playing, "the stop request stops the player");
  } else {
    const std::string& base = viewer::TheForm<viewer::frmBK>().FileLocn;
    Expect(player.URL() == viewer::NarrationClipURL(base, request), "the request's clip is set");
    Expect(StaysInCourse(player.URL(), base), "a request cannot leave its module's folder");
    Expect(player.UiMode() == "invisible", "narration plays without a player window");
  }
  Expect(v.Block("QuollName") == quollName, "the poll only reads QuollName");
  Expect(BadgeOpen() == (quollName[0] != 0), "the badge shows while a file waits");
  return 0;
}
