// The single-instance rule of the exam program: when another copy of the same build runs, this
// one ends at once, silently, without any window's closing handling.
#pragma once

#include <string>

namespace exam {

void EndIfAnotherCopyRuns();

// The application title by which the other exams find this one: the program's name in capitals.
std::string ApplicationTitle();

}  // namespace exam
