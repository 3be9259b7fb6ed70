/*
 * Tests the about box in both real languages. The first test checks each label's text, position,
 * font and fit, and the close button. Another compares the logo, read from the program directory,
 * pixel by pixel against the screen, with its key colour drawn as the background. Further tests
 * check that the box still shows when the logo file is missing, empty or malformed, and that
 * ShowAboutBox runs the box modally and frees it. Each test registers the stock images, loads the
 * language and points the program directory at the built one; TearDown clears the directory again.
 */
#include "images/program_images.h"
#include "modal_safety.h"
#include "named_child.h"
#include "quantities/text_store.h"
#include "real_language.h"
#include "temp_dir.h"
#include "toolkit/program_dir.h"
#include "toolkit/widgets.h"
#include "windows/info/about_window.h"

#include <QFontInfo>
#include <QImage>
#include <QTest>
#include <optional>
#include <string>
#include <vector>

namespace {

// The text-store list of the about box: item 0 labels the close button, item 1 is the window
// title, and items 2 to 5 fill lines of the box.
constexpr int AboutList = 7;
// The box's colour where nothing is drawn. It is expected under the logo's transparent pixels and
// where a missing logo would have been.
constexpr QRgb Background = qRgb(0xF4, 0xA4, 0x60);
// The logo's key colour, which must never reach the screen.
constexpr QRgb LogoKey = qRgb(0xFF, 0x00, 0xFF);
// The logo's place and size, which no label or button may overlap.
const QRect LogoArea(10, 10, 80, 72);

class AboutBox : public RealLanguageTest {
protected:
    // Images are registered before the base setup, and the program directory is set after it, so
    // the box finds its logo among the built files.
    void SetUp() override {
        RegisterStockImages();
        RealLanguageTest::SetUp();
        SetProgramDir(BuiltProgramDir());
    }
    void TearDown() override { SetProgramDir(""); }
};

struct LineCase {
    const char* name;
    std::string (*text)();
    QRect bounds; // a height of 0: at least one line of the font
    // Pixel size as QFontInfo reports it, at 96 dpi points times 4/3: 30 gives 40, 12 gives 16, 10
    // gives 13.3 rounded to 13, and 14 gives 18.7 rounded to 19.
    int pixelSize;
    bool italic;
};

std::string About(int item) {
    return TextItem(AboutList, item);
}

// 30, 12, 10 and 14 points on a 96-dpi screen; every line is bold. Title and version never
// come from the text store.
const LineCase Lines[] = {
    {"ProductTitle", [] { return std::string("VELKORAN"); }, {100, 20, 270, 40}, 40, false},
    {"VersionLine", [] { return std::string("Version 3.1"); }, {0, 90, 400, 0}, 16, true},
    {"ToolkitCredit", [] { return About(4) + " - https://www.qt.io"; }, {0, 110, 400, 0}, 13, true},
    {"CompilerCredit", [] { return About(5) + " - https://gcc.gnu.org"; }, {0, 130, 400, 0}, 13, true},
    {"DescriptionLine", [] { return About(2); }, {0, 160, 400, 0}, 16, false},
    {"UnitsLine", [] { return About(3); }, {0, 200, 400, 20}, 19, false},
};

TEST_P(AboutBox, ShowsTitleVersionAndCreditsCentredInTheirFonts) {
    TF_Information box;
    box.Show();
    EXPECT_EQ(box.size(), QSize(400, 300));
    EXPECT_FALSE(box.Sizeable());
    EXPECT_EQ(box.Title(), TextItem(AboutList, 1));
    for (const LineCase& c : Lines) {
        SCOPED_TRACE(c.name);
        Label* label = Child<Label>(&box, c.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text(), c.text());
        EXPECT_EQ(label->pos(), c.bounds.topLeft());
        EXPECT_EQ(label->width(), c.bounds.width());
        // A bounds height of 0 still demands one line of the font; a set height is also only a
        // minimum.
        EXPECT_GE(label->height(), std::max(c.bounds.height(), QFontMetrics(label->font()).height()));
        EXPECT_TRUE(label->alignment() & Qt::AlignHCenter);
        const QFontInfo font(label->font());
        EXPECT_EQ(font.family(), "Liberation Sans");
        EXPECT_EQ(font.pixelSize(), c.pixelSize);
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(font.italic(), c.italic);
        // The text measured in the label's font fits its width, so no line is clipped.
        EXPECT_LE(label->TextWidth(label->Text()), label->width()) << "the line reads whole";
        EXPECT_FALSE(label->geometry().intersects(LogoArea)) << "the logo overlaps no text";
    }
    Button* close = Child<Button>(&box, "CloseButton");
    EXPECT_EQ(close->Text(), TextItem(AboutList, 0));
    EXPECT_EQ(close->geometry(), QRect(150, 250, 100, close->height()));
    EXPECT_FALSE(close->icon().isNull()) << "the stock exit image";
    EXPECT_FALSE(close->geometry().intersects(LogoArea));
    box.Close();
}

TEST_P(AboutBox, LogoStandsAtTenTenWithItsBackgroundTransparent) {
    TF_Information box;
    ASSERT_FALSE(box.Logo.isNull()) << BuiltProgramDir() << "Velkoran_Logo.bmp";
    EXPECT_EQ(box.Logo.size(), LogoArea.size());
    box.Show();
    const QImage shown = box.grab().toImage();
    const QImage logo = box.Logo.toImage();
    // The top-left pixel's colour becomes transparent, so after loading that pixel's alpha is 0.
    EXPECT_EQ(qAlpha(logo.pixel(0, 0)), 0) << "the colour of the top-left pixel is transparent";
    int differing = 0;
    int opaque = 0;
    for (int y = 0; y < logo.height(); ++y) {
        for (int x = 0; x < logo.width(); ++x) {
            const QRgb drawn = shown.pixel(LogoArea.left() + x, LogoArea.top() + y);
            const QRgb pixel = logo.pixel(x, y);
            const bool transparent = qAlpha(pixel) == 0;
            opaque += transparent ? 0 : 1;
            // Counts screen pixels that differ from what is expected there: the background where
            // the logo is transparent, and the logo's own colour elsewhere.
            differing += drawn != (transparent ? Background : pixel) ? 1 : 0;
            EXPECT_NE(drawn, LogoKey);
        }
    }
    EXPECT_EQ(differing, 0) << "the logo, its key colour showing the background, with its corner at (10, 10)";
    // More than a quarter of the logo must be opaque, so a logo that loaded fully transparent
    // cannot pass the comparison above on background alone.
    EXPECT_GT(opaque, logo.width() * logo.height() / 4);
    box.Close();
}

struct LogoFileCase {
    const char* name;
    std::optional<std::vector<std::uint8_t>> bytes; // none: no file
};

const LogoFileCase NoLogoCases[] = {
    {"missing", std::nullopt},
    {"empty", std::vector<std::uint8_t>{}},
    {"not a bitmap", std::vector<std::uint8_t>{'B', 'M', 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0, 54, 0, 0, 0}},
};

// Each case gets a fresh directory as the program directory, and only cases with bytes write a
// logo file into it.
TEST_P(AboutBox, MissingOrUnsoundLogoFileShowsTheBoxWithoutIt) {
    for (const LogoFileCase& c : NoLogoCases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (c.bytes) {
            WriteBytes(dir.File("Velkoran_Logo.bmp"), *c.bytes);
        }
        SetProgramDir(dir.PathWithSeparator());
        TF_Information box;
        EXPECT_TRUE(box.Logo.isNull());
        box.Show();
        const QImage shown = box.grab().toImage();
        // With no logo, the centre of its area shows the background.
        EXPECT_EQ(shown.pixel(LogoArea.center()), Background);
        EXPECT_EQ(Child<Label>(&box, "ProductTitle")->Text(), "VELKORAN");
        box.Close();
    }
}

TEST_P(AboutBox, CloseButtonReturnsAndFreesTheBox) {
    ModalSafety safety;
    bool shownModal = false;
    // The zero-delay timer fires inside ShowAboutBox's modal loop. It records whether the box is
    // visible and is the running modal form, then clicks Close to end the loop. A null
    // F_Information means no box appeared, so shownModal stays false.
    QTimer::singleShot(0, [&] {
        if (F_Information == nullptr) {
            return;
        }
        shownModal = F_Information->isVisible() && Form::RunningModalForm() == F_Information;
        QTest::mouseClick(F_Information->CloseButton, Qt::LeftButton);
    });
    // Returns only when the modal loop ends; by then both the global pointer and the running modal
    // form must be null.
    ShowAboutBox();
    EXPECT_TRUE(shownModal);
    EXPECT_EQ(F_Information, nullptr);
    EXPECT_EQ(Form::RunningModalForm(), nullptr);
}

VK_BOTH_LANGUAGES(AboutBox);

} // namespace
