#pragma once

// A widget's rectangle in pixels, relative to its parent (or to the screen for a window). Every
// window's geometry table is a list of these. As a height, DefaultHeight (widget.h) asks for the
// widget's own height.
struct Bounds {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
};
