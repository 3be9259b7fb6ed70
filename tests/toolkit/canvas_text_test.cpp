#include "toolkit/canvas_text.h"
#include "toolkit/fonts.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// The bounding box of the dark pixels.
QRect Ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

QImage Draw(const std::string& text, int flags) {
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(FontFromDescriptor("arial-10"));
    painter.setPen(Qt::black);
    DrawTextInRect(painter, QRect(0, 0, 200, 100), text, flags);
    return image;
}

TEST(CanvasText, FlagsPlaceTheTextInTheRectangle) {
    struct Case {
        const char* name;
        int flags;
        int minLeft;
        int maxRight;
    };
    const Case cases[] = {
        {"left", TextFlagLeft, 0, 60},
        {"centred", TextFlagCentre, 60, 140},
        {"right", TextFlagRight, 140, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect ink = Ink(Draw("WWW", c.flags));
        ASSERT_FALSE(ink.isNull());
        EXPECT_GE(ink.left(), c.minLeft);
        EXPECT_LE(ink.right(), c.maxRight);
    }
}

TEST(CanvasText, WrapBreaksLinesInsideTheRectangle) {
    const std::string text = "one two three four five six seven eight nine ten eleven twelve";
    const QRect single = Ink(Draw(text, TextFlagLeft));
    const QRect wrapped = Ink(Draw(text, TextFlagLeft | TextFlagWrap));
    EXPECT_LT(single.height(), 20);
    EXPECT_GT(wrapped.height(), 2 * single.height());
    EXPECT_LE(wrapped.right(), 199);
}

} // namespace
