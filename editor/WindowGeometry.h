// The main window's size: what it starts at on a screen, and the least it
// can be made.
#pragma once

#include <QRect>
#include <QSize>

namespace editor {

// The least the central area (the frame with its views) may be, in
// pixels: small enough for a 800x600 window, and for a 1600x1000 screen at
// scale 2; a page larger than its view scrolls.
QSize MinimumFrameArea();

// The start size of a window that would like `wanted` (its frame, menus and
// bars included) on a screen whose free area is `available`: the wanted
// size, at most nine tenths of the free area each way (room for the window
// manager's frame and a panel), never less than `least`.
QSize StartSize(QSize wanted, const QRect& available, QSize least);

} // namespace editor
