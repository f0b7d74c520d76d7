/*
 * Returns the content base URL that the build fixes through BK_CONTENT_BASE; a build without it
 * fails.
 */
#include "viewer/content_base.h"

#ifndef BK_CONTENT_BASE
#error "BK_CONTENT_BASE must be set by the build"
#endif

namespace viewer {

std::string ContentBase() { return BK_CONTENT_BASE; }

}  // namespace viewer
