#include "program_fixture.h"
#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "windows/theme.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>

namespace {

class Theme : public ProgramTest {
protected:
    void SetUp() override { StartWithBothLanguages(); }
};

TEST_F(Theme, EveryNamedColourIsFoundByItsIdentifier) {
    struct Case {
        std::uint32_t id;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {0x80000001, 0xFFE4C4}, {0x80000002, 0xFFFBF0}, {0x80000003, 0xD2B48C}, {0x80000004, 0xCD853F},
        {0x80000006, 0xFAF0E6}, {0x80000008, 0x0000FF}, {0x8000000C, 0xDEB887}, {0x8000000D, 0xFFFFFF},
        {0x80000010, 0xEEE8AA}, {0x80000011, 0xFFFBF0}, {0x80000019, 0x0000FF},
    };
    ASSERT_EQ(std::size(cases), ThemeColours.size());
    for (const Case& c : cases) {
        EXPECT_EQ(NamedColour(c.id), Rgb(c.rgb)) << std::hex << c.id;
        EXPECT_EQ(ColourOf(c.id), Rgb(c.rgb)) << std::hex << c.id;
    }
}

TEST_F(Theme, WidgetsDrawWithTheThemeColours) {
    struct Case {
        const char* name;
        QPalette::ColorRole role;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {"WindowBackground", QPalette::Window, 0xFFE4C4},
        {"EditBackground", QPalette::Base, 0xFFFBF0},
        {"ButtonFace", QPalette::Button, 0xD2B48C},
        {"Shadow", QPalette::Dark, 0xCD853F},
        {"Highlight", QPalette::Light, 0xFAF0E6},
        {"LabelText", QPalette::WindowText, 0x0000FF},
        {"EditText", QPalette::Text, 0x0000FF},
        {"ButtonText", QPalette::ButtonText, 0x0000FF},
        {"Selection", QPalette::Highlight, 0xDEB887},
        {"SelectedText", QPalette::HighlightedText, 0xFFFFFF},
    };
    // The main window exists before its constructor sets the theme; Qt hands it the new
    // palette through an event.
    QCoreApplication::processEvents();
    for (const Case& c : cases) {
        EXPECT_EQ(window->palette().color(c.role), Rgb(c.rgb)) << c.name;
    }
    EXPECT_EQ(window->FileMenu->palette().color(QPalette::WindowText), Rgb(0x0000FF)) << "menu text";
}

TEST_F(Theme, FontAliasesAndTheMenuFont) {
    EXPECT_EQ(FontAliasDescriptor("#Menu"), "arial-11");
    for (const char* alias : {"#Label1", "#List", "#Edit1"}) {
        EXPECT_EQ(FontAliasDescriptor(alias), "arial-10") << alias;
    }
    for (const QWidget* menu : {static_cast<const QWidget*>(window->MenuBar), // the bar
                                static_cast<const QWidget*>(window->FileMenu)}) {
        EXPECT_EQ(menu->font().family(), "Liberation Sans") << menu->objectName().toStdString();
        EXPECT_EQ(menu->font().pointSize(), 11) << menu->objectName().toStdString();
    }
}

TEST_F(Theme, DisabledTextIsGreyNotTheTextColour) {
    const QPalette palette = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        EXPECT_EQ(palette.color(QPalette::Active, role), Rgb(0x0000FF)) << role;
        EXPECT_EQ(palette.color(QPalette::Disabled, role), Rgb(0x808080)) << role;
    }
}

} // namespace
