// The course's content base: a setting of the build, a whole URL ending in "/bk_cbt/bk2/".
#pragma once

#include <string>

namespace viewer {

std::string ContentBase();

}  // namespace viewer
