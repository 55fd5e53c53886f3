#pragma once

#include <QRect>

class QWidget;

namespace zengero {

class TForm1;

// Where the window's frame goes and how large it is, in screen pixels: its
// place and outer size, fitted to the screen's free area where the factor
// makes it larger than that.
QRect OuterBounds(const QWidget &window);

// Keeps the window's outer size, frame included, from now on: the client is
// fitted whenever the window manager frames it anew. The keeper belongs to
// the window.
void KeepOuterSize(TForm1 &form);

} // namespace zengero
