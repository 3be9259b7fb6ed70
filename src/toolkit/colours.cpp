#include "toolkit/colours.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace {

std::map<QString, std::uint32_t>& ByName() {
    static std::map<QString, std::uint32_t> colours;
    return colours;
}

std::map<std::uint32_t, std::uint32_t>& ById() {
    static std::map<std::uint32_t, std::uint32_t> colours;
    return colours;
}

QString Key(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

bool IsIdentifier(std::uint32_t colour) {
    return (colour & 0x80000000U) != 0;
}

// Where a colour identifier's roles go: the application's palette or that of menus and menu bars.
// The list boxes' colour has a rule of its own (GiveListBoxPalette).
enum class Target { Application, Menus };

struct RoleBinding {
    std::uint32_t id;
    Target target;
    std::vector<QPalette::ColorRole> roles;
};

const RoleBinding Bindings[] = {
    {ClWindowBackground, Target::Application, {QPalette::Window}},
    {ClEditBackground, Target::Application, {QPalette::Base}},
    {ClButtonFace, Target::Application, {QPalette::Button}},
    {ClShadow1, Target::Application, {QPalette::Dark}},
    {ClShadow2, Target::Application, {QPalette::Shadow}},
    {ClHighlight1, Target::Application, {QPalette::Light}},
    {ClHighlight2, Target::Application, {QPalette::Midlight}},
    {ClText, Target::Application, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}},
    {ClSelection, Target::Application, {QPalette::Highlight}},
    {ClSelectionText, Target::Application, {QPalette::HighlightedText}},
    {ClMenuText, Target::Menus, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}},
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

// An identifier without a Qt role (the scroll bar's, for one) is kept for NamedColour only.
void ApplyToApplication(std::uint32_t id, const QColor& colour) {
    if (qApp == nullptr) {
        return;
    }
    for (const RoleBinding& binding : Bindings) {
        if (binding.id != id) {
            continue;
        }
        QPalette palette = binding.target == Target::Menus ? MenuPalette() : QApplication::palette();
        for (const QPalette::ColorRole role : binding.roles) {
            palette.setColor(role, colour);
        }
        if (binding.target == Target::Menus) {
            SetMenuPalette(palette);
        } else {
            QApplication::setPalette(palette);
        }
    }
    GiveListBoxPalette();
}

} // namespace

QColor Rgb(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

void SetNamedColour(std::uint32_t id, std::uint32_t rgb) {
    ById()[id] = rgb & 0xFFFFFF;
    ApplyToApplication(id, Rgb(rgb));
}

QColor NamedColour(std::uint32_t id) {
    const auto found = ById().find(id);
    return found == ById().end() ? QColor() : Rgb(found->second);
}

QColor ColourOf(std::uint32_t colour) {
    return IsIdentifier(colour) ? NamedColour(colour) : Rgb(colour);
}

void SetNamedColour(const std::string& name, std::uint32_t rgb) {
    ByName()[Key(name)] = rgb & 0xFFFFFF;
}

QColor NamedColour(std::string_view name) {
    const auto found = ByName().find(Key(name));
    return found == ByName().end() ? QColor() : Rgb(found->second);
}

bool HasNamedColour(std::string_view name) {
    return ByName().count(Key(name)) != 0;
}

void SetMenuPalette(const QPalette& palette) {
    GivenMenuPalette() = palette;
}

QPalette MenuPalette() {
    return GivenMenuPalette().value_or(QApplication::palette());
}

bool HasMenuPalette() {
    return GivenMenuPalette().has_value();
}
