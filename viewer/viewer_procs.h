// Small procedures of the course window that the finding windows use too.
#pragma once

#include <cstdint>
#include <string>

namespace viewer {

// Is there a file at path? A failing test asks "Please run Setup on the USB" (OK tests again,
// Cancel ends the viewer).
bool FileExists(const std::string& path);
// Is there a folder at path? "" gives false. A failing test asks "File Error" (OK tests again,
// Cancel gives false).
bool FolderExists(const std::string& path);
// The millisecond tick count (wraps at 2^32).
std::uint32_t TickNow();
// Waits one second while events keep being served.
void PauseSecond();

}  // namespace viewer
