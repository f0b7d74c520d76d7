// The dispatch, the resize and the toolbar skip a failing step silently and go on.
#pragma once

#include <exception>

namespace viewer {

// Runs step; a failure (a std::exception) is swallowed. The end of the process passes through.
template <class Step>
void SkipFailure(Step step) {
  try {
    step();
  } catch (const std::exception&) {
  }
}

}  // namespace viewer
