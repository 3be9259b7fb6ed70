#include "toolkit/colours.h"

#include <QApplication>
#include <QPalette>
#include <map>
#include <optional>

namespace {

std::map<std::uint32_t, std::uint32_t>& ById() {
    static std::map<std::uint32_t, std::uint32_t> colours;
    return colours;
}

bool IsIdentifier(std::uint32_t colour) {
    return (colour & 0x80000000U) != 0;
}

// Which colour identifier each role of the application palette draws with: the one table of them.
// An identifier without a row (the scroll bar's, the menu text's) drives no role of the
// application palette: what draws with it reads it with ApplicationColour (MenuPalette). The list boxes'
// colour has a rule of its own besides (GiveListBoxPalette).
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

std::optional<QPalette>& GivenMenuPalette() {
    static std::optional<QPalette> palette;
    return palette;
}

// A palette given to a class of widgets costs every widget made afterwards a search through the
// classes: the list boxes are given theirs only once their colour differs from the application's
// edit background, and then follow the application's other colours.
void GiveListBoxPalette() {
    static bool given = false;
    const auto found = ById().find(ClListBox);
    if (found == ById().end()) {
        return;
    }
    QPalette palette = QApplication::palette();
    const QColor colour = Rgb(found->second);
    if (!given && palette.color(QPalette::Base) == colour) {
        return;
    }
    palette.setColor(QPalette::Base, colour);
    QApplication::setPalette(palette, "QListWidget");
    given = true;
}

void ApplyToApplication(std::uint32_t id, const QColor& colour) {
    if (qApp == nullptr) {
        return;
    }
    QPalette palette = QApplication::palette();
    bool driven = false;
    for (const PaletteRole& row : PaletteRoles) {
        if (row.id == id) {
            palette.setColor(row.role, colour);
            driven = true;
        }
    }
    if (driven) {
        QApplication::setPalette(palette);
    }
    GiveListBoxPalette();
}

} // namespace

QColor Rgb(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

void SetApplicationColour(std::uint32_t id, std::uint32_t rgb) {
    ById()[id] = rgb & 0xFFFFFF;
    ApplyToApplication(id, Rgb(rgb));
}

QColor ApplicationColour(std::uint32_t id) {
    const auto found = ById().find(id);
    return found == ById().end() ? QColor() : Rgb(found->second);
}

QColor ColourOf(std::uint32_t colour) {
    return IsIdentifier(colour) ? ApplicationColour(colour) : Rgb(colour);
}

void SetMenuPalette(const QPalette& palette) {
    GivenMenuPalette() = palette;
}

QPalette MenuPalette() {
    QPalette palette = GivenMenuPalette().value_or(QApplication::palette());
    if (const QColor text = ApplicationColour(ClMenuText); text.isValid()) {
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            for (const QPalette::ColorRole role :
                 {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
                palette.setColor(group, role, text);
            }
        }
    }
    return palette;
}

bool HasMenuPalette() {
    return GivenMenuPalette().has_value() || ApplicationColour(ClMenuText).isValid();
}
