// The narration clip a request names.
#pragma once

#include <string>

namespace viewer {

// FileLocn + "c" + characters 2 and 3 of the request + "/" + the request + ".wav". The request
// comes from another program, so its text is percent-encoded where it enters the address.
std::string NarrationClipURL(const std::string& fileLocn, const std::string& request);

}  // namespace viewer
