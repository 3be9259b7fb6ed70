#include "windows/theme.h"

#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "windows/theme_style.h"

#include <QApplication>
#include <QPalette>

const std::array<ThemeColour, 11> ThemeColours = {{
    {ClWindowBackground, Palette::Bisque},
    {ClEditBackground, Palette::Cream},
    {ClButtonFace, Palette::Tan},
    {ClShadow1, Palette::Peru},
    {ClHighlight1, Palette::Linen},
    {ClText, Palette::Blue},
    {ClSelection, Palette::BurlyWood},
    {ClSelectionText, Palette::White},
    {ClScrollBar, Palette::PaleGoldenrod},
    {ClListBox, Palette::Cream},
    {ClMenuText, Palette::Blue},
}};

namespace {

struct FontAlias {
    const char* alias;
    const char* descriptor;
};

constexpr FontAlias FontAliases[] = {
    {"#Menu", "arial-11"}, {"#Label1", "arial-10"}, {"#List", "arial-10"}, {"#Edit1", "arial-10"}};

} // namespace

void ApplyTheme() {
    // Fusion draws with the palette; the platform styles may ignore it.
    QApplication::setStyle(new ThemeStyle);
    // A widget given a colour identifier (0x80000001 ...) looks it up by that identifier; the
    // toolkit gives the palette roles their colours as each is set.
    for (const ThemeColour& colour : ThemeColours) {
        SetApplicationColour(colour.Id, colour.Rgb);
    }
    QPalette palette = QApplication::palette();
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
