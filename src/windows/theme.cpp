#include "windows/theme.h"

#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "windows/theme_style.h"

#include <QApplication>
#include <QPalette>

const std::array<ThemeColour, 11> ThemeColours = {{
    {ClWindowBackground, "clWindowBackground", Palette::Bisque},
    {ClEditBackground, "clBoxColor", Palette::Cream},
    {ClButtonFace, "clButtonFace", Palette::Tan},
    {ClShadow1, "clShadow1", Palette::Peru},
    {ClHighlight1, "clHilite1", Palette::Linen},
    {ClText, "clText1", Palette::Blue},
    {ClSelection, "clSelection", Palette::BurlyWood},
    {ClSelectionText, "clSelectionText", Palette::White},
    {ClScrollBar, "clScrollBar", Palette::PaleGoldenrod},
    {ClListBox, "clListBox", Palette::Cream},
    {ClMenuText, "clMenuText", Palette::Blue},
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
    {QPalette::Window, ClWindowBackground},
    {QPalette::Base, ClEditBackground},
    {QPalette::AlternateBase, ClListBox},
    {QPalette::Button, ClButtonFace},
    {QPalette::Dark, ClShadow1},
    {QPalette::Mid, ClShadow1},
    {QPalette::Light, ClHighlight1},
    {QPalette::Midlight, ClHighlight1},
    {QPalette::WindowText, ClText},
    {QPalette::Text, ClText},
    {QPalette::ButtonText, ClText},
    {QPalette::Highlight, ClSelection},
    {QPalette::HighlightedText, ClSelectionText},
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
        palette.setColor(QPalette::Disabled, role, Rgb(Palette::Grey));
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
