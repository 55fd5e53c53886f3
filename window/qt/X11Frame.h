#pragma once

#include <QMargins>
#include <QPoint>
#include <QSizeF>

class QWidget;
class QWindow;

namespace zengero {

// The window manager's frame on X11, in screen pixels, where Qt's
// device-independent pixels would round it; elsewhere Qt's own figures.

// Puts the window's frame corner at `position` in screen pixels.
void PlaceInScreenPixels(QWidget &window, QPoint position);

// The frame's total width and height in device-independent pixels.
QSizeF FrameSize(const QWindow &window, const QMargins &frame);

} // namespace zengero
