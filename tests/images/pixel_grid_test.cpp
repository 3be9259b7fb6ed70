/*
 * Tests the pixel-grid source format. ParsePixelGrid reads a text of name, size, bits, colour
 * declarations and rows, collecting errors. EncodeBmp turns the parsed grid into BMP bytes. One
 * test decodes those bytes with Qt at both depths, including CRLF line ends and trailing blank
 * lines. The other feeds malformed sources and checks the first error.
 */
#include "pixel_grid.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every source is parsed under the name "t.txt", which each expected error message starts with.
PixelGrid Parsed(const std::string& text, std::vector<std::string>& errors) {
    return ParsePixelGrid(text, "t.txt", errors);
}

QImage Decoded(const std::vector<std::uint8_t>& bmp) {
    return QImage::fromData(bmp.data(), static_cast<int>(bmp.size()), "BMP");
}

const std::string Header4 = "name t\nsize 3 2\nbits 4\ncolour . FF00FF\ncolour r FF0000\ncolour b 0000FF\n";

TEST(PixelGrid, RowsDecodeTopRowFirstWithTheirPaddingAtBothDepths) {
    struct Case {
        const char* what;
        std::string text;
        std::size_t fileBytes;
    };
    // Odd widths, so every row carries padding: 3 pixels = 2 bytes -> 4 at 4 bits, 9 -> 12 at 24.
    const Case cases[] = {
        {"4 bits", Header4 + "rows\n.rb\nbr.\n", 118 + 4 * 2},
        {"24 bits",
         "name t\nsize 3 2\nbits 24\ncolour . FF00FF\ncolour r FF0000\ncolour b 0000FF\nrows\n.rb\nbr.\n",
         54 + 12 * 2},
        {"CRLF and trailing blank lines",
         "name t\r\nsize 3 2\r\nbits 4\r\ncolour . FF00FF\r\ncolour r FF0000\r\n"
         "colour b 0000FF\r\nrows\r\n.rb\r\nbr.\r\n\r\n\n",
         118 + 4 * 2},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        const auto grid = Parsed(c.text, errors);
        // The streamed message is only built when the assertion fails, i.e. when errors holds
        // something, so front() is never called on an empty vector.
        ASSERT_TRUE(errors.empty()) << c.what << ": " << errors.front();
        const auto bmp = EncodeBmp(grid);
        EXPECT_EQ(bmp.size(), c.fileBytes) << c.what;
        const QImage image = Decoded(bmp);
        ASSERT_EQ(image.size(), QSize(3, 2)) << c.what;
        const QRgb key = qRgb(0xFF, 0, 0xFF), red = qRgb(0xFF, 0, 0), blue = qRgb(0, 0, 0xFF);
        // Row 0 must be the first text row ".rb", although BMP stores rows bottom first; the
        // encoder has to reverse them.
        const QRgb expected[2][3] = {{key, red, blue}, {blue, red, key}};
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < 3; ++x) {
                EXPECT_EQ(image.pixel(x, y) & 0xFFFFFF, expected[y][x] & 0xFFFFFF)
                    << c.what << " " << x << "," << y;
            }
        }
    }
}

TEST(PixelGrid, MalformedSourcesAreRefusedNamingTheLine) {
    struct Case {
        const char* what;
        std::string text;
        std::string error;
    };
    const Case cases[] = {
        {"row too short", Header4 + "rows\n.rb\nbr\n", "t.txt:9: expected 3 pixels, found 2"},
        {"row too long", Header4 + "rows\n.rbb\nbr.\n", "t.txt:8: expected 3 pixels, found 4"},
        {"row missing", Header4 + "rows\n.rb\n", "t.txt:8: expected 2 rows, found 1"},
        {"row too many", Header4 + "rows\n.rb\nbr.\n...\n", "t.txt:8: expected 2 rows, found 3"},
        {"undeclared colour", Header4 + "rows\n.rb\nbg.\n", "t.txt:9: undeclared colour 'g'"},
        {"colour twice", Header4 + "colour r 00FF00\nrows\n.rb\nbr.\n", "t.txt:7: colour 'r' declared twice"},
        {"bad colour", "name t\nsize 1 1\nbits 4\ncolour . FF00F\nrows\n.\n", "t.txt:4: a colour is six"},
        {"bad depth", "name t\nsize 1 1\nbits 8\ncolour . FF00FF\nrows\n.\n",
         "t.txt:3: bits must be 4 or 24"},
        {"huge size", "name t\nsize 100000 1\nbits 4\ncolour . FF00FF\nrows\n.\n", "t.txt:2: size must be"},
        {"zero size", "name t\nsize 0 1\nbits 4\ncolour . FF00FF\nrows\n", "t.txt:2: size must be"},
        {"no name", "size 1 1\nbits 4\ncolour . FF00FF\nrows\n.\n", "t.txt:1: no name"},
        {"no rows", "name t\nsize 1 1\nbits 4\ncolour . FF00FF\n", "no rows"},
        {"unknown keyword", "name t\ncolor . FF00FF\n", "t.txt:2: expected name, size, bits, colour or rows"},
        {"17 colours at 4 bits",
         [] {
             // Declares 17 colours, 'a' to 'q', one more than a 4-bit palette holds.
             std::string text = "name t\nsize 1 1\nbits 4\n";
             for (char c = 'a'; c < 'a' + 17; ++c) {
                 text += std::string("colour ") + c + " 000000\n";
             }
             return text + "rows\na\n";
         }(),
         "a 4-bit image has at most 16 colours"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        Parsed(c.text, errors);
        ASSERT_FALSE(errors.empty()) << c.what;
        // Only the first error is checked, and only for containing the expected text, so a message
        // may say more around it.
        EXPECT_NE(errors.front().find(c.error), std::string::npos) << c.what << ": " << errors.front();
    }
}

} // namespace
