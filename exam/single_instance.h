// The single-instance rule of the exam program: when another copy of the same build runs, this
// one ends at once, silently, without any window's closing handling.
#pragma once

namespace exam {

void EndIfAnotherCopyRuns();

}  // namespace exam
