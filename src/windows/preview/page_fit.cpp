#include "windows/preview/page_fit.h"

#include <algorithm>

PageFit FitPage(int areaWidth, int areaHeight, int paperWidth, int paperHeight, int scrollBarExtent) {
    PageFit fit;
    // Each bar narrows the room across it, which can make the other one needed.
    fit.verticalBar = paperHeight > areaHeight;
    fit.horizontalBar = paperWidth > areaWidth - (fit.verticalBar ? scrollBarExtent : 0);
    fit.verticalBar = paperHeight > areaHeight - (fit.horizontalBar ? scrollBarExtent : 0);
    fit.horizontalBar = paperWidth > areaWidth - (fit.verticalBar ? scrollBarExtent : 0);
    fit.width = std::max(areaWidth - (fit.verticalBar ? scrollBarExtent : 0), paperWidth);
    fit.height = std::max(areaHeight - (fit.horizontalBar ? scrollBarExtent : 0), paperHeight);
    fit.left = (fit.width - paperWidth) / 2;
    fit.top = (fit.height - paperHeight) / 2;
    return fit;
}
