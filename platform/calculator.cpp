/*
 * Starts the first entry of kCalculators that the process service can start, and returns nothing
 * when every attempt fails.
 */
#include "platform/calculator.h"

namespace platform {

std::optional<ChildProgram> StartCalculator(WindowStyle style) {
  auto& process = Current().process();
  for (const char* program : kCalculators) {
    if (auto started = process.Start(program, style)) return started;
  }
  return std::nullopt;
}

}  // namespace platform
