#pragma once

#include "window/FormDescription.h"

namespace zengero {

// A window's bounds within an area, the part of the screen that panels
// leave free: where the window is wider or taller than the area, it takes
// the area's width or height from the area's edge, and its contents scroll.
// Where it fits, it stays as it is.
TBounds FittedBounds(const TBounds &window, const TBounds &area);

} // namespace zengero
