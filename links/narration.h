// Narration requests from an exam to the viewer through BKwav.
#pragma once

#include <optional>
#include <string>

#include "links/named_block.h"

namespace links {

// Stops whatever the viewer's player plays.
inline const std::string StopRequest = "v0000";

// The play request for a question's section reference such as " 23-2 ": "v" + module part +
// section part, each with one "0" in front when its value is below 10 ("v2302"). Without a "-"
// the whole reference is the module part and the section part is empty (so "0").
std::string NarrationRequest(const std::string& sectionRef);

// The exam's write: the request, blank-padded, into all 255 bytes of BKwav, then a flush of them.
void SendToViewer(NamedBlock& bkwav, const std::string& request);

// The viewer's take: a pending request (byte 0 not zero) is copied, then marked taken by a single
// zero byte at offset 0, flushed. The exam writes whenever it likes, so the copy is the request
// only when the block still held it at that moment; otherwise nothing is returned and the newer
// request stays pending for the next take, which returns it once. Nothing when none is pending.
std::optional<std::string> TakeRequest(NamedBlock& bkwav);

}  // namespace links
