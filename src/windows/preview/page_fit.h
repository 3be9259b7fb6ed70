#pragma once

// Where the preview puts a page of paperWidth × paperHeight pixels in the area below its tool
// bar. A page that fits the area is centred in it; in a direction where it does not, it starts
// at the area's edge and a scroll bar (scrollBarExtent pixels thick, taken from the area)
// reaches the rest, so the page never covers the tool bar.
struct PageFit {
    bool horizontalBar = false;
    bool verticalBar = false;
    // The scrolled surface, at least the area left beside the scroll bars.
    int width = 0;
    int height = 0;
    // The page's top left on that surface.
    int left = 0;
    int top = 0;
};

PageFit FitPage(int areaWidth, int areaHeight, int paperWidth, int paperHeight, int scrollBarExtent);
