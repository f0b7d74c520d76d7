#include "platform/ui/work_area.h"

#include <algorithm>

namespace ui {
namespace {

// One axis: the start and the length, held within [areaStart, areaStart + areaLength].
void KeepSpan(int& start, int& length, int areaStart, int areaLength) {
  if (areaLength <= 0) return;
  length = std::min(length, areaLength);
  // In a wider type: an edge near the int range must not overflow.
  const long long end = static_cast<long long>(start) + length;
  const long long areaEnd = static_cast<long long>(areaStart) + areaLength;
  if (end > areaEnd) start = static_cast<int>(areaEnd - length);
  start = std::max(start, areaStart);
}

}  // namespace

Rect KeptInside(const Rect& outer, const Rect& area) {
  Rect r = outer;
  KeepSpan(r.Left, r.Width, area.Left, area.Width);
  KeepSpan(r.Top, r.Height, area.Top, area.Height);
  return r;
}

}  // namespace ui
