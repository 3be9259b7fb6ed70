/*
 * Checks that a PaintBox runs the handler given to OnPaint each time it is grabbed, drawing
 * through a Canvas over its background colour. It also checks that a handler which throws is
 * reported once through the seam recorder and is not called again until OnPaint installs a new
 * one. Each test places the box in a Form and reads pixels back from grab().
 */
#include "base/errors.h"
#include "toolkit/form.h"
#include "toolkit/paint_box.h"
#include "toolkit/seam_recorder.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Drops the alpha byte so a pixel compares with plain 0xRRGGBB colours such as 0xFF0000.
int RgbAt(const QImage& image, int x, int y) {
    return static_cast<int>(image.pixel(x, y) & 0xFFFFFF);
}

TEST(PaintBox, ItsHandlerPaintsThroughTheCanvasAtEveryPaint) {
    Form form("F_Paint");
    form.SetBounds(0, 0, 300, 200);
    PaintBox box(&form, "Page");
    box.SetBounds(20, 30, 120, 80);
    box.SetBackgroundColour(0xFFFFFF);
    int paints = 0;
    int colour = 0xFF0000;
    box.OnPaint([&](Canvas& canvas) {
        ++paints;
        canvas.FillRect(10, 10, 20, 20, colour);
    });
    QImage image = box.grab().toImage();
    EXPECT_EQ(box.objectName().toStdString(), "Page");
    EXPECT_EQ(image.size(), QSize(120, 80));
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(RgbAt(image, 15, 15), 0xFF0000);
    EXPECT_EQ(RgbAt(image, 50, 50), 0xFFFFFF); // the background colour
    // The handler reads colour by reference, so the new green shows at 15,15 only if the second
    // grab paints afresh.
    colour = 0x00FF00;
    image = box.grab().toImage();
    EXPECT_EQ(paints, 2);
    EXPECT_EQ(RgbAt(image, 15, 15), 0x00FF00);
}

TEST(PaintBox, AHandlerThatThrowsIsReportedOnceAndNotCalledAgain) {
    SeamRecorder seams;
    Form form("F_Paint");
    form.SetBounds(0, 0, 300, 200);
    PaintBox box(&form, "Page");
    box.SetBounds(0, 0, 100, 100);
    int calls = 0;
    box.OnPaint([&](Canvas& canvas) {
        ++calls;
        canvas.FillRect(0, 0, 10, 10, 0xFF0000);
        throw ListIndexError(3);
    });
    // The second grab must not reach the throwing handler again; calls staying at 1 below shows
    // that.
    box.grab();
    box.grab();
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].title, "An unexpected error occurred.");
    EXPECT_EQ(seams.messages[0].text, "List index (3) out of bounds");
    box.OnPaint([&](Canvas& canvas) {
        ++calls;
        canvas.FillRect(0, 0, 10, 10, 0x0000FF);
    });
    const QImage image = box.grab().toImage();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(RgbAt(image, 5, 5), 0x0000FF);
    EXPECT_EQ(seams.messages.size(), 1u);
}

} // namespace
