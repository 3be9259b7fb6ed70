#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/qt_font_metrics.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Fonts, DescriptorsGiveFamilyPointsAndStyle) {
    struct Case {
        const char* desc;
        const char* family;
        double points;
        bool bold;
        bool italic;
    };
    const Case cases[] = {
        {"arial-16:bold", "Liberation Sans", 16, true, false},
        {"helvetica-8:italic", "Liberation Sans", 8, false, true},
        {"Arial-10:bold:italic", "Liberation Sans", 10, true, true},
        {"arial-12:antialias=true", "Liberation Sans", 12, false, false},
        {"Liberation Serif-11", "Liberation Serif", 11, false, false},
        {"arial-x", "Liberation Sans", 10, false, false},
        {"arial", "Liberation Sans", 10, false, false},
        {"", "Liberation Sans", 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        const QFont font = FontFromDescriptor(c.desc);
        EXPECT_EQ(font.family().toStdString(), c.family);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
    }
}

TEST(Fonts, ArialAndHelveticaAreRenderedWithLiberationSans) {
    for (const char* desc : {"arial-10", "helvetica-12:bold", "#Label1"}) {
        EXPECT_EQ(QFontInfo(FontFromDescriptor(desc)).family(), QStringLiteral("Liberation Sans")) << desc;
    }
}

TEST(Fonts, WidgetsAndReportsReadADescriptorAlike) {
    // The widgets size in points, the report in pixels at 96 dots per inch: everything else is
    // read by the same rules.
    for (const char* desc : {"helvetica-9", "arial-16:bold", "helvetica-10:bold:italic", "helvetica-8:italic",
                             "Liberation Serif-11:underline", "arial-x", "times-12:BOLD"}) {
        SCOPED_TRACE(desc);
        const QFont widget = FontFromDescriptor(desc);
        const QFont report = ReportFont(desc);
        EXPECT_EQ(widget.family(), report.family());
        EXPECT_EQ(widget.bold(), report.bold());
        EXPECT_EQ(widget.italic(), report.italic());
        EXPECT_EQ(widget.underline(), report.underline());
        EXPECT_EQ(report.pixelSize(), static_cast<int>(widget.pointSizeF() * 96 / 72));
        EXPECT_FALSE(report.kerning());
    }
}

TEST(Fonts, AliasesFollowTheirLatestSetting) {
    const std::string saved = FontAliasDescriptor("#Edit1");
    SetFontAlias("#Edit1", "arial-14:bold");
    EXPECT_DOUBLE_EQ(FontFromDescriptor("#Edit1").pointSizeF(), 14);
    EXPECT_TRUE(FontFromDescriptor("#edit1").bold());
    SetFontAlias("#Edit1", "#Menu");
    EXPECT_EQ(FontFromDescriptor("#Edit1"), FontFromDescriptor("#Menu"));
    SetFontAlias("Edit1", "arial-9");
    EXPECT_DOUBLE_EQ(FontFromDescriptor("#Edit1").pointSizeF(), 9);
    SetFontAlias("#Edit1", saved);
    EXPECT_EQ(FontAliasDescriptor("#NoSuchAlias"), "#NoSuchAlias");
    SetFontAlias("#Edit1", "#Label2");
    EXPECT_EQ(FontAliasDescriptor("#Edit1"), "#Label2");
    EXPECT_EQ(ResolveFontDescriptor("#Edit1"), FontAliasDescriptor("#Label2"));
    SetFontAlias("#Edit1", saved);
}

TEST(Colours, NamedColoursAreLookedUpWithoutRegardToCase) {
    SetNamedColour("clCalculatorBar", 0xF5DEB3);
    EXPECT_EQ(NamedColour("CLCALCULATORBAR"), QColor(0xF5, 0xDE, 0xB3));
    EXPECT_EQ(Rgb(0x12FF4500), QColor(0xFF, 0x45, 0x00));
    EXPECT_FALSE(NamedColour("clNeverSet").isValid());
}

TEST(Colours, IdentifiersDriveTheApplicationPalette) {
    struct Case {
        const char* name;
        std::uint32_t id;
        QPalette::ColorRole role;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {"window background", ClWindowBackground, QPalette::Window, 0xFFE4C4},
        {"edit background", ClEditBackground, QPalette::Base, 0xFFFBF0},
        {"button face", ClButtonFace, QPalette::Button, 0xD2B48C},
        {"text", ClText, QPalette::WindowText, 0x0000FF},
        {"selection", ClSelection, QPalette::Highlight, 0xDEB887},
    };
    const QPalette saved = QApplication::palette();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetNamedColour(c.id, c.rgb);
        EXPECT_EQ(QApplication::palette().color(c.role), Rgb(c.rgb));
        EXPECT_EQ(ColourOf(c.id), Rgb(c.rgb));
        QWidget fresh;
        EXPECT_EQ(fresh.palette().color(c.role), Rgb(c.rgb));
    }
    EXPECT_EQ(ColourOf(0x00F5DEB3), QColor(0xF5, 0xDE, 0xB3));
    QApplication::setPalette(saved);
}

} // namespace
