// Closes the exam programs of the other modules: each running one is activated by its
// application title and the window found by that title is asked to close, even when it could
// not be brought to the front. This build's own title is activated only.
#pragma once

#include <string>

namespace exam {

void CloseOtherExams(const std::string& ownModule);

}  // namespace exam
