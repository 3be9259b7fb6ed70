/*
 * Drives QPainterCanvas over a white RGB32 image and checks the pixels it leaves. The tests cover
 * where text sits for the alignment flags, the font's colour and size, how wrapped and explicit
 * lines stack and clip, line widths and dashes, polygon fills, and registered images with a
 * transparent colour. The last test checks that the painter's own font and pen come back
 * unchanged. Paint builds the image, then the painter, then the canvas, and hands the canvas to a
 * lambda. Ink returns the bounding box of the non-white pixels, which most assertions measure.
 */
#include "toolkit/canvas_text.h"
#include "toolkit/images.h"
#include "toolkit/qpainter_canvas.h"
#include "toolkit/qt_font_metrics.h"

#include <QFontMetricsF>
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr int White = 0xFFFFFF;

// RGB32 has no alpha, so every unpainted pixel compares equal to qRgb(255, 255, 255) in Ink and to
// White in Rgb.
QImage Blank(int w = 300, int h = 120) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// The bounding box of the pixels that are not white.
QRect Ink(const QImage& image, QRect within = {}) {
    // A null rectangle, the default, means the whole image.
    if (within.isNull()) {
        within = image.rect();
    }
    // Starts null, and uniting with a null QRect yields the other rectangle. The first inked pixel
    // therefore sets the box, and an area without ink leaves it null, which the tests check with
    // isNull.
    QRect box;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x) {
            if (image.pixel(x, y) != qRgb(255, 255, 255)) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

int Rgb(const QImage& image, int x, int y) {
    return static_cast<int>(image.pixel(x, y) & 0xFFFFFF);
}

template <class F>
QImage Paint(F draw, int w = 300, int h = 120) {
    QImage image = Blank(w, h);
    QPainter painter(&image);
    QPainterCanvas canvas(painter);
    draw(canvas);
    return image;
}

TEST(QPainterCanvas, TextSitsInItsRectangleByTheReportsFlags) {
    const double width = QFontMetricsF(ReportFont("helvetica-9")).horizontalAdvance("Velkoran");
    struct Case {
        const char* name;
        int flags;
        double left; // where the text's advance starts in the rectangle 40..240
    };
    // With width as the advance of "Velkoran", left alignment starts it at 40, centring at 40 plus
    // half the spare 200 - width, and right alignment ends it at 240. For example, a width of 50
    // gives starts of 40, 115 and 190.
    const Case cases[] = {
        {"left", TextFlagLeft, 40},
        {"centred", TextFlagCentre, 40 + (200 - width) / 2},
        {"right", TextFlagRight, 240 - width},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage image = Paint([&](Canvas& canvas) {
            canvas.SetFont("helvetica-9", 0);
            // A height of 0 here, so vertically the ink is only held between y 10 and one line
            // height below it.
            canvas.DrawText(40, 10, 200, 0, "Velkoran", c.flags, 0);
        });
        const QRect ink = Ink(image);
        ASSERT_FALSE(ink.isNull());
        // The ink lies inside the advance, give or take the side bearings of V and n.
        EXPECT_NEAR(ink.left(), c.left, 2.5);
        EXPECT_NEAR(ink.right() + 1, c.left + width, 2.5);
        EXPECT_GE(ink.top(), 10);
        EXPECT_LE(ink.bottom(), 10 + QFontMetrics(ReportFont("helvetica-9")).height());
    }
}

TEST(QPainterCanvas, TextTakesTheFontsColourAndSize) {
    const QImage image = Paint([](Canvas& canvas) {
        canvas.SetFont("arial-16:bold", 0xC00000);
        canvas.DrawText(10, 10, 280, 0, "WWWW", TextFlagLeft, 0);
        canvas.SetFont("#Label1", 0x0000C0);
        canvas.DrawText(10, 60, 280, 0, "WWWW", TextFlagLeft, 0);
    });
    const QRect big = Ink(image, QRect(0, 0, 300, 55));
    // The lines are drawn at y 10 and y 60, so splitting at row 55/56 keeps each line in its own
    // box.
    const QRect small = Ink(image, QRect(0, 56, 300, 64));
    // 16 points are 21 pixels, the alias's 10 points 13: the widths keep that ratio.
    EXPECT_NEAR(double(big.width()) / small.width(), 21.0 / 13, 0.12);
    bool red = false;
    bool blue = false;
    // Antialiased edges blend with white, so the test asks only that some pixel in each half takes
    // the exact font colour.
    for (int y = 0; y < 120; ++y) {
        for (int x = 0; x < 300; ++x) {
            red = red || (y < 55 && Rgb(image, x, y) == 0xC00000);
            blue = blue || (y > 55 && Rgb(image, x, y) == 0x0000C0);
        }
    }
    EXPECT_TRUE(red);
    EXPECT_TRUE(blue);
}

TEST(QPainterCanvas, WrappedLinesAreTheFontsHeightPlusTheLineSpaceApart) {
    const std::string text = "one two three four five six seven eight nine ten eleven twelve";
    const int lineHeight = QFontMetrics(ReportFont("helvetica-9")).height();
    // Draws the text into a box 100 pixels wide and records each row where ink begins after an
    // empty row, which gives one entry per printed line. It returns those rows together with the
    // whole ink box.
    const auto tops = [&](int flags, int lineSpace, double height) {
        const QImage image = Paint(
            [&](Canvas& canvas) {
                canvas.SetFont("helvetica-9", 0);
                canvas.DrawText(0, 0, 100, height, text, flags, lineSpace);
            },
            300, 300);
        std::vector<int> starts;
        bool inked = false;
        for (int y = 0; y < image.height(); ++y) {
            const bool row = !Ink(image, QRect(0, y, image.width(), 1)).isNull();
            if (row && !inked) {
                starts.push_back(y);
            }
            inked = row;
        }
        return std::make_pair(starts, Ink(image));
    };
    // Without the wrap flag and with a height of 0, the text stays on one line and runs past the
    // 100-pixel width.
    const auto [single, singleInk] = tops(TextFlagLeft, 0, 0);
    EXPECT_EQ(single.size(), 1u);
    EXPECT_GT(singleInk.right(), 150); // open below and at the right: nothing clipped
    const auto [wrapped, wrappedInk] = tops(TextFlagLeft | TextFlagWrap, 5, 0);
    ASSERT_GE(wrapped.size(), 4u);
    EXPECT_LE(wrappedInk.right(), 100);
    for (std::size_t i = 1; i < wrapped.size(); ++i) {
        // Ascenders start each line at the same height but for a line of x-height letters only.
        EXPECT_NEAR(wrapped[i] - wrapped[i - 1], lineHeight + 5, 3) << "line " << i;
    }
    // A height of 8 clips the text to rows 0..7 and, as a side effect, to the width of 100, so
    // columns end at 99.
    const auto [clipped, clippedInk] = tops(TextFlagLeft, 0, 8);
    EXPECT_LE(clippedInk.bottom(), 7);
    EXPECT_LE(clippedInk.right(), 99);
    const QImage lines = Paint([&](Canvas& canvas) {
        canvas.SetFont("helvetica-9", 0);
        // CR LF and a lone LF each break the line, giving three lines with two line spaces of 2.
        // If lineHeight were 14, the ink would be about 46 high, within 8.
        canvas.DrawText(0, 0, 200, 0, "first\r\nsecond\nthird", TextFlagLeft, 2);
    });
    EXPECT_NEAR(Ink(lines).height(), 3 * lineHeight + 2 * 2, lineHeight / 2 + 1);
}

TEST(QPainterCanvas, RectanglesLinesAndPolygonsInTheirColours) {
    const QImage image = Paint([](Canvas& canvas) {
        canvas.FillRect(10, 10, 50, 30, 0x00FF00);
        // A width of 3 in red: the line at y 20 covers rows 19 to 21, while row 23 stays white.
        canvas.SetLineStyle(3, 0, 0xFF0000);
        canvas.DrawLine(100, 20, 200, 20);
        canvas.DrawRect(220, 10, 60, 40);
        canvas.FillPolygon({{10, 60}, {60, 60}, {10, 110}}, 0x0000FF);
        // The polygon leaves the line style as it was.
        canvas.DrawLine(100, 100, 200, 100);
        canvas.SetLineStyle(1, 1, 0);
        canvas.DrawLine(100, 80, 200, 80);
    });
    // A 50 by 30 fill at 10,10 covers x 10..59 and y 10..39, so 59,39 is green and 60,40 is not.
    EXPECT_EQ(Rgb(image, 10, 10), 0x00FF00);
    EXPECT_EQ(Rgb(image, 59, 39), 0x00FF00);
    EXPECT_EQ(Rgb(image, 60, 40), White);
    for (int y : {19, 20, 21}) {
        EXPECT_EQ(Rgb(image, 150, y), 0xFF0000) << y;
    }
    EXPECT_EQ(Rgb(image, 150, 23), White);
    EXPECT_EQ(Rgb(image, 220, 30), 0xFF0000); // outline
    EXPECT_EQ(Rgb(image, 250, 30), White);    // not filled
    EXPECT_EQ(Rgb(image, 20, 70), 0x0000FF);  // inside the triangle
    EXPECT_EQ(Rgb(image, 55, 105), White);    // beyond its long side
    EXPECT_EQ(Rgb(image, 150, 100), 0xFF0000);
    // Dash style 1 is "5 5": ten dashes of five pixels along a hundred.
    int dashes = 0;
    // run counts the black pixels of the current dash. A dash that reaches x 199 gets no white
    // pixel to close it, so it is added after the loop.
    int run = 0;
    for (int x = 100; x < 200; ++x) {
        if (Rgb(image, x, 80) == 0) {
            ++run;
        } else if (run > 0) {
            EXPECT_EQ(run, 5) << "dash ending at " << x;
            ++dashes;
            run = 0;
        }
    }
    EXPECT_EQ(dashes + (run > 0 ? 1 : 0), 10);
}

TEST(QPainterCanvas, NamedImagesWithTheirTransparentColour) {
    // A 2 x 2 BMP of 24 bits: white (the transparent corner) and red on top, red and blue below.
    const std::vector<std::uint8_t> bmp =
        {
            'B',  'M',  70,   0,    0,    0,    0,    0,    0,    0,    54,   0,    0,  0, 40, 0,
            0,    0,    2,    0,    0,    0,    2,    0,    0,    0,    1,    0,    24, 0, 0,  0,
            0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,  0, 0,  0,
            0,    0,    0,    0,    0,    0,    0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0,  0, // bottom row: red,
                                                                                           // blue
            0xFF, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0,    0, // top row: white, red
        };
    // RemoveImage after painting takes the name out again, so it does not reach later tests.
    ASSERT_TRUE(RegisterImage("canvas.test", bmp));
    const QImage image = Paint([](Canvas& canvas) {
        canvas.FillRect(0, 0, 20, 20, 0x00FF00);
        canvas.DrawImage(5, 5, "canvas.test");
        // A name that was never registered draws nothing: everything right of x 25 stays blank.
        canvas.DrawImage(30, 5, "canvas.none");
    });
    RemoveImage("canvas.test");
    EXPECT_EQ(Rgb(image, 5, 5), 0x00FF00); // transparent: the green shows
    EXPECT_EQ(Rgb(image, 6, 5), 0xFF0000);
    EXPECT_EQ(Rgb(image, 5, 6), 0xFF0000);
    EXPECT_EQ(Rgb(image, 6, 6), 0x0000FF);
    EXPECT_TRUE(Ink(image, QRect(25, 0, 275, 120)).isNull());
}

TEST(QPainterCanvas, LeavesThePaintersStateAsItFoundIt) {
    QImage image = Blank();
    QPainter painter(&image);
    const QFont font = ReportFont("times-20");
    painter.setFont(font);
    painter.setPen(QPen(Qt::green, 4));
    {
        // The canvas has its own scope, so anything it restores on destruction has happened before
        // the painter's font and pen are compared.
        QPainterCanvas canvas(painter);
        canvas.SetFont("helvetica-9", 0xFF0000);
        canvas.SetLineStyle(2, 1, 0x0000FF);
        canvas.DrawLine(0, 0, 10, 10);
        canvas.DrawText(0, 0, 100, 0, "x", TextFlagLeft, 0);
    }
    EXPECT_EQ(painter.font(), font);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().widthF(), 4);
}

} // namespace
