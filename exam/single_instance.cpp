/*
 * Names the program "QUIZ" plus the welcome form's ChNo when that form exists, and ends the
 * process at once when another copy runs under that name.
 */
#include "exam/single_instance.h"

#include "exam/forms.h"
#include "exam/frmWelcome.h"
#include "platform/services/services.h"
#include "platform/single_instance.h"

namespace exam {

std::string ApplicationTitle() {
  return forms::HasWelcome() ? "QUIZ" + forms::frmWelcome().ChNo : "QUIZ";
}

void EndIfAnotherCopyRuns() {
  if (platform::AnotherCopyRuns(ApplicationTitle())) platform::Current().process().End();
}

}  // namespace exam
