// A narration request taken from BKwav and the clip it names.
#pragma once

#include <string>

#include "viewer/narration_take.h"

namespace viewer {

// The request text of a copy of BKwav: 127 UTF-16LE code units, blanks trimmed from both ends,
// as UTF-8.
std::string DecodeRequestText(const BlockCopy& copy);

// FileLocn + "c" + characters 2 and 3 of the request + "/" + the request + ".wav". The request
// comes from another program, so its text is percent-encoded where it enters the address.
std::string NarrationClipURL(const std::string& fileLocn, const std::string& request);

}  // namespace viewer
