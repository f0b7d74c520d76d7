/*
 * Runs through the exam titles quiz01 to quiz24, activating each one that runs and closing the
 * found window of every module except ownModule.
 */
#include "exam/close_other_exams.h"

#include <exception>

#include "exam/basic_text.h"
#include "platform/services/services.h"

namespace exam {

void CloseOtherExams(const std::string& ownModule) {
  auto& desktop = platform::Current().desktop();
  for (int module = 1; module <= 24; ++module) {
    // Zero-padded to two digits: module 7 gives "07", so ownModule must be given in that form to
    // be skipped.
    const std::string nn = (module < 10 ? "0" : "") + Digits(module);
    try {
      // Activation is tried for every module, the own one included, and only a true result lets
      // the window be closed.
      if (desktop.ActivateByTitle("quiz" + nn) && nn != ownModule) desktop.CloseFoundWindow();
    } catch (const std::exception&) {
      // A program that cannot be reached is skipped.
    }
  }
}

}  // namespace exam
