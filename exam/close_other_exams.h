// Closes the exam programs of the other modules: each running one is activated by its
// application title and sent the close keystroke. This build's own title is activated only.
#pragma once

#include <string>

namespace exam {

void CloseOtherExams(const std::string& ownModule);

}  // namespace exam
