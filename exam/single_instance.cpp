#include "exam/single_instance.h"

#include "platform/services/services.h"

namespace exam {

void EndIfAnotherCopyRuns() {
  auto& process = platform::Current().process();
  if (process.AnotherInstanceRunning()) process.End();
}

}  // namespace exam
