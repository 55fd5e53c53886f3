#pragma once

#include <QFont>

namespace zengero {

// Tahoma at 11 pixels, the font of every control. Where the system has no
// Tahoma, the one that Wine ships is loaded; failing that, the system's
// sans-serif. The size is in pixels so that the layout stays as drawn
// whatever the screen's dpi setting.
QFont WindowFont();

} // namespace zengero
