#include "platform/calculator.h"

namespace platform {

bool StartCalculator(WindowStyle style) {
  auto& process = Current().process();
  for (const char* program : kCalculators) {
    if (process.Start(program, style)) return true;
  }
  return false;
}

}  // namespace platform
