#include "windows/theme.h"

#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "windows/theme_style.h"

#include <QApplication>
#include <QPalette>

const std::array<ThemeColour, 11> ThemeColours = {{
    {0x80000001, "clWindowBackground", 0xFFE4C4},
    {0x80000002, "clBoxColor", 0xFFFBF0},
    {0x80000003, "clButtonFace", 0xD2B48C},
    {0x80000004, "clShadow1", 0xCD853F},
    {0x80000006, "clHilite1", 0xFAF0E6},
    {0x80000008, "clText1", 0x0000FF},
    {0x8000000C, "clSelection", 0xDEB887},
    {0x8000000D, "clSelectionText", 0xFFFFFF},
    {0x80000010, "clScrollBar", 0xEEE8AA},
    {0x80000011, "clListBox", 0xFFFBF0},
    {0x80000019, "clMenuText", 0x0000FF},
}};

namespace {

struct FontAlias {
    const char* alias;
    const char* descriptor;
};

constexpr FontAlias FontAliases[] = {
    {"#Menu", "arial-11"}, {"#Label1", "arial-10"}, {"#List", "arial-10"}, {"#Edit1", "arial-10"}};

// Which named colour each palette role draws with.
struct PaletteRole {
    QPalette::ColorRole role;
    std::uint32_t id;
};

constexpr PaletteRole PaletteRoles[] = {
    {QPalette::Window, 0x80000001},
    {QPalette::Base, 0x80000002},
    {QPalette::AlternateBase, 0x80000011},
    {QPalette::Button, 0x80000003},
    {QPalette::Dark, 0x80000004},
    {QPalette::Mid, 0x80000004},
    {QPalette::Light, 0x80000006},
    {QPalette::Midlight, 0x80000006},
    {QPalette::WindowText, 0x80000008},
    {QPalette::Text, 0x80000008},
    {QPalette::ButtonText, 0x80000008},
    {QPalette::Highlight, 0x8000000C},
    {QPalette::HighlightedText, 0x8000000D},
};

QColor Colour(std::uint32_t id) {
    for (const ThemeColour& colour : ThemeColours) {
        if (colour.Id == id) {
            return Rgb(colour.Rgb);
        }
    }
    return {};
}

} // namespace

void ApplyTheme() {
    // Fusion draws with the palette; the platform styles may ignore it.
    QApplication::setStyle(new ThemeStyle);
    // A widget given a colour identifier (0x80000001 ...) looks it up by that identifier.
    for (const ThemeColour& colour : ThemeColours) {
        SetNamedColour(colour.Id, colour.Rgb);
        SetNamedColour(colour.Name, colour.Rgb);
    }
    QPalette palette;
    for (const PaletteRole& role : PaletteRoles) {
        palette.setColor(role.role, Colour(role.id));
    }
    // A disabled control must read as disabled: its text greys out instead of keeping the text colour.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, Rgb(0x808080));
    }
    QApplication::setPalette(palette);
    QPalette menus = palette;
    menus.setColor(QPalette::Highlight, Rgb(MenuHighlight));
    menus.setColor(QPalette::HighlightedText, Rgb(MenuHighlightedText));
    // A palette given to a class of widgets costs every widget made afterwards a search through
    // the classes: the menus take theirs as they are made or polished, the scroll bars theirs
    // from the style.
    SetMenuPalette(menus);

    for (const FontAlias& font : FontAliases) {
        SetFontAlias(font.alias, font.descriptor);
    }
    // The application's font first: setting it drops every font given to a class.
    ApplyDefaultFont();
    ApplyMenuFont();
}
