/*
 * Tests the embedded program images. Each entry of the Images table is looked up through
 * ProgramImageBmp and NamedImage, and must have the listed file length, depth and BMP header
 * layout. It must also decode to a picture drawn on a key colour taken from pixel (0,0), and once
 * registered that key colour must show as fully transparent. Separate tests check that the
 * registry order matches the table, that lookup ignores letter case, and that near-miss names give
 * no bytes. The last test checks that the build's logo file is a framed 24-bit BMP small enough
 * for the about box.
 */
#include "images/program_images.h"
#include "temp_dir.h"
#include "toolkit/images.h"

#include <QImage>
#include <filesystem>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One parameter row: registered name, pixel size, bit depth (4 or 24 in the table) and total BMP
// length.
struct Expected {
    const char* name;
    int width;
    int height;
    int bits;
    // Always offset plus padded rows: 16x16 at 4 bits is 118 + 8*16 = 246, 20x20 at 24 bits is 54
    // + 60*20 = 1254.
    std::size_t fileBytes;
};

// The button images in the order the program registers them, then our stock stand-ins.
constexpr Expected Images[] = {
    {"wdrimg.Fermer", 16, 16, 4, 246},       {"wdrimg.Fin", 16, 16, 4, 246},
    {"wdrimg.Imprimante", 20, 20, 4, 358},   {"wdrimg.Imprimer", 16, 16, 4, 246},
    {"wdrimg.Precedent", 16, 16, 4, 246},    {"wdrimg.Stop", 16, 16, 4, 246},
    {"wdrimg.Suivant", 16, 16, 4, 246},      {"wdrimg.Valide", 16, 16, 4, 246},
    {"wdrimg.Debut", 16, 16, 4, 246},        {"wdrimg.Graphe", 16, 16, 4, 246},
    {"wdrimg.Annule", 16, 16, 4, 246},       {"wdrimg.Modifie", 20, 20, 4, 358},
    {"wdrimg.Supprime", 16, 16, 4, 246},     {"wdrimg.Restaure", 16, 16, 4, 246},
    {"wdrimg.Ajoute", 16, 16, 4, 246},       {"wdrimg.Exporte", 16, 16, 4, 246},
    {"wdrimg.Reparti", 18, 18, 4, 334},      {"wdrimg.Acquit", 16, 16, 4, 246},
    {"wdrimg.Visualise", 20, 20, 4, 358},    {"wdrimg.Sauve", 16, 16, 4, 246},
    {"wdrimg.Verrouille", 16, 16, 4, 246},   {"wdrimg.Deverrouille", 16, 16, 4, 246},
    {"wdrimg.Liste", 16, 16, 4, 246},        {"wdrimg.Texte", 16, 16, 4, 246},
    {"wdrimg.Fleche_Haut", 16, 16, 24, 822}, {"wdrimg.Fleche_Bas", 16, 16, 24, 822},
    {"wdrimg.Adobe_pdf", 20, 20, 24, 1254},  {"wdrimg.Preview", 20, 20, 24, 1254},
    {"wdrimg.Information", 16, 16, 4, 246},  {"wdrimg.Profil", 16, 16, 24, 822},
    {"stdimg.exit", 16, 16, 4, 246},         {"stdimg.print", 16, 16, 4, 246},
    {"stdimg.Adobe_pdf", 16, 16, 24, 822},
};

// Reads a little-endian 16-bit field; the caller must keep at+1 inside the span, which the 54-byte
// assertion below guarantees for header reads.
std::uint32_t U16(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | (b[at + 1] << 8);
}
// Low half first, as BMP stores all its integers little-endian.
std::uint32_t U32(std::span<const std::uint8_t> b, std::size_t at) {
    return U16(b, at) | (U16(b, at + 2) << 16);
}

// Decodes through Qt's BMP reader; a null QImage means the bytes were refused.
QImage Decoded(std::span<const std::uint8_t> bmp) {
    return QImage::fromData(bmp.data(), static_cast<int>(bmp.size()), "BMP");
}

// Checks a whole BMP file against the layout its size and depth call for.
void ExpectWellFormedBmp(std::span<const std::uint8_t> b, int width, int height, int bits) {
    // The 14-byte file header plus the 40-byte info header must exist before any field is read;
    // ASSERT stops the function so later reads stay in bounds.
    ASSERT_GE(b.size(), 54U);
    // At 4 bits two pixels share a byte, rounded up for odd widths; at 24 bits each pixel takes
    // three. Rows pad to a multiple of four: 18 pixels at 4 bits is 9 bytes, stride 12.
    const std::uint32_t rowBytes = bits == 4 ? (width + 1) / 2 : width * 3;
    const std::uint32_t stride = (rowBytes + 3) / 4 * 4;
    // 118 is the 54 header bytes plus a 16-entry palette of 4 bytes each; 24-bit files carry no
    // palette.
    const std::uint32_t offset = bits == 4 ? 118 : 54;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), b.size()) << "file size field";
    EXPECT_EQ(U32(b, 6), 0U) << "reserved";
    EXPECT_EQ(U32(b, 10), offset) << "pixel offset";
    EXPECT_EQ(U32(b, 14), 40U) << "info header size";
    EXPECT_EQ(U32(b, 18), static_cast<std::uint32_t>(width));
    EXPECT_EQ(U32(b, 22), static_cast<std::uint32_t>(height)) << "positive: bottom row first";
    EXPECT_EQ(U16(b, 26), 1U) << "planes";
    EXPECT_EQ(U16(b, 28), static_cast<std::uint32_t>(bits));
    EXPECT_EQ(U32(b, 30), 0U) << "uncompressed";
    // Nothing may follow the pixel rows: 18x18 at 4 bits gives 118 + 12*18 = 334.
    EXPECT_EQ(b.size(), offset + stride * height);
}

// Lets gtest print a parameter as just its name in failure messages.
void PrintTo(const Expected& e, std::ostream* out) {
    *out << e.name;
}

class EachImage : public testing::TestWithParam<Expected> {};

TEST_P(EachImage, BmpBytesHaveTheSizeDepthAndLayoutOfItsName) {
    const auto& e = GetParam();
    const auto bmp = ProgramImageBmp(e.name);
    ASSERT_FALSE(bmp.empty());
    EXPECT_EQ(bmp.size(), e.fileBytes);
    ExpectWellFormedBmp(bmp, e.width, e.height, e.bits);
}

// Splits the pixels into those equal to the top-left key colour and the rest.
TEST_P(EachImage, IsADrawingOnTheTransparentKey) {
    const auto image = Decoded(ProgramImageBmp(GetParam().name));
    ASSERT_FALSE(image.isNull());
    const QRgb key = image.pixel(0, 0);
    int drawn = 0;
    int keyed = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The conditional picks which counter to increment.
            ++(image.pixel(x, y) == key ? keyed : drawn);
        }
    }
    // A picture, not a blank: at least an eighth drawn, and the key really shows round it.
    EXPECT_GE(drawn * 8, image.width() * image.height());
    // At 16x16 this asks for at least 32 drawn pixels above and at least 32 key pixels here, out
    // of 256.
    EXPECT_GE(keyed, image.width() + image.height());
}

// Checks every pixel of the registered pixmap: key-coloured pixels must have alpha 0, all others
// must be opaque with the decoded BMP's exact RGB.
TEST_P(EachImage, RegisteredUnderItsNameWithTheKeyColourTransparent) {
    RegisterStockImages();
    const auto& e = GetParam();
    const QPixmap pixmap = NamedImage(e.name);
    ASSERT_FALSE(pixmap.isNull());
    EXPECT_EQ(pixmap.width(), e.width);
    EXPECT_EQ(pixmap.height(), e.height);
    // ARGB32 keeps the alpha channel the loop reads; the reference only needs colour, so RGB32
    // suffices.
    const QImage shown = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = Decoded(ProgramImageBmp(e.name)).convertToFormat(QImage::Format_RGB32);
    const QRgb key = drawn.pixel(0, 0);
    for (int y = 0; y < e.height; ++y) {
        for (int x = 0; x < e.width; ++x) {
            const QRgb want = drawn.pixel(x, y);
            const QRgb got = shown.pixel(x, y);
            if (want == key) {
                ASSERT_EQ(qAlpha(got), 0) << "at " << x << "," << y;
            } else {
                ASSERT_EQ(qAlpha(got), 255) << "at " << x << "," << y;
                // Masks off alpha so only the red, green and blue bytes are compared.
                ASSERT_EQ(got & 0xFFFFFF, want & 0xFFFFFF) << "at " << x << "," << y;
            }
        }
    }
}

// The name generator turns '.' into '_' because gtest test names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(ProgramImages, EachImage, testing::ValuesIn(Images),
                         [](const testing::TestParamInfo<Expected>& info) {
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 if (c == '.') {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

// The registry must list exactly the table's names in the same order, with nothing extra.
TEST(ProgramImages, AreTheButtonImagesInTheirOrderThenTheStockStandIns) {
    std::vector<std::string> names;
    for (const auto& image : ProgramImages()) {
        names.emplace_back(image.name);
    }
    std::vector<std::string> expected;
    for (const auto& e : Images) {
        expected.emplace_back(e.name);
    }
    EXPECT_EQ(names, expected);
}

// Each differently cased spelling must reach the same entry as the registered name.
TEST(ProgramImages, NamesAreFoundInAnyLetterCase) {
    RegisterStockImages();
    struct Case {
        const char* asked;
        const char* registered;
    };
    const Case cases[] = {
        {"WDRIMG.VALIDE", "wdrimg.Valide"},
        {"wdrimg.adobe_pdf", "wdrimg.Adobe_pdf"},
        {"STDIMG.ADOBE_PDF", "stdimg.Adobe_pdf"},
        {"Stdimg.Exit", "stdimg.exit"},
    };
    for (const auto& c : cases) {
        const auto bmp = ProgramImageBmp(c.asked);
        // Compares data pointers, so both spellings must yield the very same stored bytes, not
        // merely equal copies.
        EXPECT_EQ(bmp.data(), ProgramImageBmp(c.registered).data()) << c.asked;
        EXPECT_EQ(NamedImage(c.asked).toImage(), NamedImage(c.registered).toImage()) << c.asked;
    }
}

// Empty, bare prefix, truncated, trailing-blank and unlisted names all give empty bytes, so
// matching needs the whole name.
TEST(ProgramImages, UnknownNamesHaveNoBytes) {
    for (const char* name :
         {"", "wdrimg.", "wdrimg.Valid", "wdrimg.Valide ", "Velkoran_Logo.bmp", "repimg.Zoom"}) {
        EXPECT_TRUE(ProgramImageBmp(name).empty()) << '"' << name << '"';
    }
}

// Width and height come from the file's own header (offsets 18 and 22) and are then checked
// against a 24-bit layout.
TEST(Logo, TheBuildWritesAWellFormedTrueColourBmpThatFitsBesideTheTitle) {
    const std::filesystem::path path = VK_LOGO_PATH;
    ASSERT_TRUE(std::filesystem::exists(path)) << path;
    const auto bytes = ReadBytes(path);
    ASSERT_GE(bytes.size(), 54U);
    const int width = static_cast<int>(U32(bytes, 18));
    const int height = static_cast<int>(U32(bytes, 22));
    ExpectWellFormedBmp(bytes, width, height, 24);
    // The about box draws it at (10,10) left of the title (from x 100) and above the version line
    // (from y 90).
    EXPECT_LE(width, 90);
    EXPECT_LE(height, 80);
    EXPECT_GE(width, 60);
    EXPECT_GE(height, 60);
    const QImage logo(QString::fromStdString(path.string()), "BMP");
    ASSERT_FALSE(logo.isNull());
    EXPECT_EQ(logo.size(), QSize(width, height));
    // Its key must frame it, so that only the medallion shows on the about box.
    const QRgb key = logo.pixel(0, 0);
    EXPECT_EQ(logo.pixel(width - 1, 0), key);
    EXPECT_EQ(logo.pixel(0, height - 1), key);
    EXPECT_EQ(logo.pixel(width - 1, height - 1), key);
    // The centre must differ from the key, so the frame surrounds an actual drawing.
    EXPECT_NE(logo.pixel(width / 2, height / 2), key);
}

} // namespace
