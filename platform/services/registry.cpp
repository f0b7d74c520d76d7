// The one platform and resource set of this process.
#include <stdexcept>

#include "platform/services/services.h"

namespace platform {
namespace {
Platform* current = nullptr;
Resources* resources = nullptr;
}  // namespace

Platform& Current() {
  if (!current) throw std::logic_error("no platform installed");
  return *current;
}

Platform* CurrentOrNull() { return current; }

void Install(Platform* platform) { current = platform; }

Resources& CurrentResources() {
  if (!resources) throw std::logic_error("no resources installed");
  return *resources;
}

void InstallResources(Resources* r) { resources = r; }

}  // namespace platform
