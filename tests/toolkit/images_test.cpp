/*
 * Checks the named image registry. RegisterImage takes BMP bytes under a case-insensitive name,
 * refuses malformed bitmaps, and keeps the bytes for decoding when the image is first asked for.
 * NamedImage, HasImage and RemoveImage look the names up. LoadBmpFile reads a file the same way.
 * Bmp builds test bitmaps field by field from the standard BMP header layout, so each rejection
 * case can corrupt exactly one field of a valid image. Every decoded image turns its top-left
 * colour transparent wherever that colour appears.
 */
#include "temp_dir.h"
#include "toolkit/images.h"

#include <QImage>
#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace {

// Little-endian: the low byte comes first, as BMP stores its fields.
void Put16(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    b[at] = static_cast<std::uint8_t>(v);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Two 16-bit halves, low half first, give the 32-bit little-endian field.
void Put32(std::vector<std::uint8_t>& b, std::size_t at, std::uint32_t v) {
    Put16(b, at, v & 0xFFFF);
    Put16(b, at + 2, v >> 16);
}

// A bottom-up BMP whose rows are given top row first, each pixel 0xRRGGBB. With bpp 8 the
// pixels are palette indexes into palette.
std::vector<std::uint8_t> Bmp(int bpp, const std::vector<std::vector<std::uint32_t>>& rows,
                              const std::vector<std::uint32_t>& palette = {}) {
    const int width = static_cast<int>(rows[0].size());
    const int height = static_cast<int>(rows.size());
    // Rows are padded to a multiple of 4 bytes: width 3 at 24 bpp is 72 bits, (72 + 31) / 32 = 3
    // words, so 12 bytes with 3 of padding.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bpp + 31) / 32) * 4;
    // A 14-byte file header plus a 40-byte info header make 54 bytes; the palette follows at 4
    // bytes per entry.
    const std::size_t offset = 54 + palette.size() * 4;
    std::vector<std::uint8_t> b(offset + stride * height, 0);
    b[0] = 'B';
    b[1] = 'M';
    Put32(b, 2, static_cast<std::uint32_t>(b.size()));
    Put32(b, 10, static_cast<std::uint32_t>(offset));
    Put32(b, 14, 40);
    Put32(b, 18, static_cast<std::uint32_t>(width));
    Put32(b, 22, static_cast<std::uint32_t>(height));
    Put16(b, 26, 1);
    Put16(b, 28, static_cast<std::uint32_t>(bpp));
    // The colours-used field equals the palette length, so a 257-entry palette declares more
    // colours than 8 bits can index.
    Put32(b, 46, static_cast<std::uint32_t>(palette.size()));
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // Writing 0xRRGGBB little-endian stores the blue, green, red, zero order that BMP palettes
        // use.
        Put32(b, 54 + i * 4, palette[i]);
    }
    for (int y = 0; y < height; ++y) {
        // Bottom-up order: the caller's top row y = 0 goes into the last stored row, at offset +
        // stride × (height − 1).
        std::size_t at = offset + stride * static_cast<std::size_t>(height - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            if (bpp == 8) {
                b[at++] = static_cast<std::uint8_t>(p);
            } else {
                // Pixel bytes go blue first; at 32 bpp a zero fourth byte follows.
                b[at++] = static_cast<std::uint8_t>(p);
                b[at++] = static_cast<std::uint8_t>(p >> 8);
                b[at++] = static_cast<std::uint8_t>(p >> 16);
                if (bpp == 32) {
                    b[at++] = 0;
                }
            }
        }
    }
    return b;
}

// Each test image starts with BackColour at its top-left, so this is the colour that must turn
// transparent.
const std::uint32_t BackColour = 0xFF00FF;
const std::uint32_t RedColour = 0xFF0000;
const std::uint32_t BlueColour = 0x0000FF;

TEST(Images, TheTopLeftColourBecomesTransparentWhateverTheDepth) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const std::vector<std::vector<std::uint32_t>> rgbRows = {{BackColour, RedColour, BackColour},
                                                             {BlueColour, BackColour, RedColour}};
    // Indexes into the palette {BackColour, RedColour, BlueColour} give the same picture as
    // rgbRows, so all three depths expect the same pixels.
    const std::vector<std::vector<std::uint32_t>> indexRows = {{0, 1, 0}, {2, 0, 1}};
    const Case cases[] = {
        {"test.rgb24", Bmp(24, rgbRows)},
        {"test.rgb32", Bmp(32, rgbRows)},
        {"test.indexed8", Bmp(8, indexRows, {BackColour, RedColour, BlueColour})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(RegisterImage(c.name, c.bytes));
        // Converted to ARGB32 so qAlpha and the pixel comparisons do not depend on the pixmap's
        // own format.
        const QImage image = NamedImage(c.name).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(image.size(), QSize(3, 2));
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(2, 0)), 0);
        // (1, 1) is not the top-left pixel but has its colour, so transparency applies to every
        // pixel of that colour.
        EXPECT_EQ(qAlpha(image.pixel(1, 1)), 0);
        EXPECT_EQ(image.pixel(1, 0), qRgb(255, 0, 0));
        EXPECT_EQ(image.pixel(0, 1), qRgb(0, 0, 255));
        EXPECT_EQ(image.pixel(2, 1), qRgb(255, 0, 0));
    }
}

TEST(Images, NamesAreLookedUpWithoutRegardToCase) {
    ASSERT_TRUE(RegisterImage("wdrimg.Imprimer", Bmp(24, {{BackColour, RedColour}})));
    EXPECT_TRUE(HasImage("WDRIMG.imprimer"));
    EXPECT_EQ(NamedImage("wdrimg.IMPRIMER").size(), QSize(2, 1));
    EXPECT_FALSE(HasImage("wdrimg.Never"));
    // A name never registered gives a null pixmap rather than an error.
    EXPECT_TRUE(NamedImage("wdrimg.Never").isNull());
}

TEST(Images, BytesThatAreNoSoundBitmapRegisterNothing) {
    const std::vector<std::uint8_t> good = Bmp(24, {{BackColour, RedColour}, {RedColour, BackColour}});
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // Copies the valid image and overwrites one field: 32 bits wide, or 16 bits when wide is
    // false.
    auto with = [&](std::size_t at, std::uint32_t value, bool wide = true) {
        std::vector<std::uint8_t> b = good;
        wide ? Put32(b, at, value) : Put16(b, at, value);
        return b;
    };
    std::vector<std::uint8_t> cut = good;
    // Dropping one byte leaves the pixel data short by that byte, though the header is intact.
    cut.resize(good.size() - 1);
    const Case cases[] = {
        {"empty", {}},
        {"header only", std::vector<std::uint8_t>(good.begin(), good.begin() + 20)},
        {"pixels cut short", cut},
        {"not BM", with(0, 0x4D42 + 1, false)},
        {"pixel offset past the end", with(10, 0xFFFFFFF0)},
        {"header size past the end", with(14, 0x7FFFFFFF)},
        {"huge width", with(18, 0x7FFFFFFF)},
        {"huge negative height", with(22, 0x80000000)},
        {"zero width", with(18, 0)},
        {"two planes", with(26, 2, false)},
        {"sixteen bits", with(28, 16, false)},
        {"run-length compressed", with(30, 1)},
        {"palette larger than the depth allows", Bmp(8, {{0}}, std::vector<std::uint32_t>(257, 0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The "bad." prefix keeps these names apart from the valid images other tests register.
        const std::string name = std::string("bad.") + c.name;
        EXPECT_FALSE(RegisterImage(name, c.bytes));
        EXPECT_FALSE(HasImage(name));
    }
}

TEST(Images, TheLogoFileLoadsOnlyWhenItIsASoundBitmap) {
    TempDir dir;
    const std::vector<std::uint8_t> logo = Bmp(24, {{BackColour, RedColour}, {RedColour, RedColour}});
    WriteBytes(dir.File("Velkoran_Logo.bmp"), logo);
    // Forty bytes end inside the 54-byte headers, so the file is not a loadable bitmap.
    WriteBytes(dir.File("broken.bmp"), std::vector<std::uint8_t>(logo.begin(), logo.begin() + 40));
    const QPixmap loaded = LoadBmpFile(dir.File("Velkoran_Logo.bmp").string());
    ASSERT_EQ(loaded.size(), QSize(2, 2));
    // A loaded file gets the same top-left transparency as a registered image.
    EXPECT_EQ(qAlpha(loaded.toImage().pixel(0, 0)), 0);
    EXPECT_TRUE(LoadBmpFile(dir.File("missing.bmp").string()).isNull());
    EXPECT_TRUE(LoadBmpFile(dir.File("broken.bmp").string()).isNull());
}

// In these one-row images (1, 0) is the only pixel that is not the background, so it tells which
// bytes were decoded.
QRgb SecondPixel(std::string_view name) {
    return NamedImage(name).toImage().convertToFormat(QImage::Format_ARGB32).pixel(1, 0);
}

// An image is decoded when first asked for, from the bytes as they were at its registration; the
// latest registration of a name is what it shows, asked for in between or not.
TEST(Images, ANameShowsTheBytesOfItsLatestRegistration) {
    std::vector<std::uint8_t> bytes = Bmp(24, {{BackColour, RedColour}});
    ASSERT_TRUE(RegisterImage("test.kept", bytes));
    bytes = Bmp(24, {{BackColour, BlueColour}});
    // The bytes are changed before the first decode, yet the image shows red, so registration kept
    // the bytes as they were.
    EXPECT_EQ(SecondPixel("test.kept"), qRgb(255, 0, 0)) << "the caller's bytes may change after";

    ASSERT_TRUE(RegisterImage("test.replaced", Bmp(24, {{BackColour, RedColour}})));
    EXPECT_EQ(SecondPixel("test.replaced"), qRgb(255, 0, 0));
    ASSERT_TRUE(RegisterImage("test.replaced", Bmp(24, {{BackColour, BlueColour}})));
    EXPECT_EQ(SecondPixel("test.replaced"), qRgb(0, 0, 255));

    ASSERT_TRUE(RegisterImage("test.twice", Bmp(24, {{BackColour, RedColour}})));
    ASSERT_TRUE(RegisterImage("test.twice", Bmp(24, {{BackColour, BlueColour}})));
    EXPECT_EQ(SecondPixel("test.twice"), qRgb(0, 0, 255));
    // Empty bytes are refused, and the earlier blue registration stays in place.
    EXPECT_FALSE(RegisterImage("test.twice", {}));
    EXPECT_EQ(SecondPixel("test.twice"), qRgb(0, 0, 255)) << "refused bytes leave the name as it was";
}

TEST(Images, ARemovedImageIsNoLongerFound) {
    ASSERT_TRUE(RegisterImage("preview.First", Bmp(24, {{BackColour}})));
    // Removal finds the name regardless of case, like every other lookup.
    RemoveImage("PREVIEW.first");
    EXPECT_FALSE(HasImage("preview.First"));
}

} // namespace
