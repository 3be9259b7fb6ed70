/*
 * Checks FitPage, which places a page of a given paper size in an area of a given size, with
 * scroll bars Bar pixels thick. The result says which bars appear, what size the scrolled content
 * takes and where the page stands in it. All cases sit in one table and run in one test.
 */
#include "windows/preview/page_fit.h"

#include <gtest/gtest.h>

namespace {

// The sizes are in pixels; `name` labels a failure through SCOPED_TRACE.
struct FitCase {
    const char* name;
    int areaWidth;
    int areaHeight;
    int paperWidth;
    int paperHeight;
    // Centring rounds halves down: an A4 page on 1278 × 908 gets left (1278 − 595) / 2 = 341 and
    // top (908 − 842) / 2 = 33.
    PageFit expected;
};

// The expected values assume 15-pixel bars; for example, a vertical bar leaves 798 − 15 = 783
// pixels across.
constexpr int Bar = 15;

// The area below the tool bar of a 1280 × 1024 screen's preview is 1278 × 908; of an
// 800 × 600 screen's 798 × 484.
const FitCase FitCases[] = {
    {"an A4 page on a large screen is centred both ways",
     1278,
     908,
     595,
     842,
     {false, false, 1278, 908, 341, 33}},
    {"a landscape A4 page is centred too", 1278, 908, 842, 595, {false, false, 1278, 908, 218, 156}},
    {"a page exactly as large as the area fills it", 595, 842, 595, 842, {false, false, 595, 842, 0, 0}},
    {"too high: a vertical bar, the page at the top, centred across what is left",
     798,
     484,
     595,
     842,
     {false, true, 783, 842, 94, 0}},
    {"too wide: a horizontal bar, the page at the left, centred down what is left",
     500,
     908,
     595,
     842,
     {true, false, 595, 893, 0, 25}},
    {"too large both ways: both bars, the page at the top left",
     500,
     484,
     595,
     842,
     {true, true, 595, 842, 0, 0}},
    {"fits across only until the vertical bar takes its room: both bars",
     600,
     500,
     595,
     842,
     {true, true, 595, 842, 0, 0}},
    {"fits down only until the horizontal bar takes its room: both bars",
     500,
     850,
     595,
     842,
     {true, true, 595, 842, 0, 0}},
};

TEST(PageFit, CentresAPageThatFitsAndScrollsOneThatDoesNot) {
    for (const FitCase& c : FitCases) {
        SCOPED_TRACE(c.name);
        // Each bar can force the other. In a 600 × 500 area, the 842-high page needs a vertical
        // bar, which leaves 585 pixels across, fewer than 595, so the horizontal bar appears too
        // and the page sits at 0, 0.
        const PageFit fit = FitPage(c.areaWidth, c.areaHeight, c.paperWidth, c.paperHeight, Bar);
        EXPECT_EQ(fit.horizontalBar, c.expected.horizontalBar);
        EXPECT_EQ(fit.verticalBar, c.expected.verticalBar);
        EXPECT_EQ(fit.width, c.expected.width);
        EXPECT_EQ(fit.height, c.expected.height);
        EXPECT_EQ(fit.left, c.expected.left);
        EXPECT_EQ(fit.top, c.expected.top);
    }
}

} // namespace
