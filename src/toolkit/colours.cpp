#include "toolkit/colours.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <map>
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

struct RoleBinding {
    std::uint32_t id;
    const char* widgetClass; // nullptr: the whole application
    std::vector<QPalette::ColorRole> roles;
};

const RoleBinding Bindings[] = {
    {ClWindowBackground, nullptr, {QPalette::Window}},
    {ClEditBackground, nullptr, {QPalette::Base}},
    {ClButtonFace, nullptr, {QPalette::Button}},
    {ClShadow1, nullptr, {QPalette::Dark}},
    {ClShadow2, nullptr, {QPalette::Shadow}},
    {ClHighlight1, nullptr, {QPalette::Light}},
    {ClHighlight2, nullptr, {QPalette::Midlight}},
    {ClText, nullptr, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}},
    {ClSelection, nullptr, {QPalette::Highlight}},
    {ClSelectionText, nullptr, {QPalette::HighlightedText}},
    {ClListBox, "QListWidget", {QPalette::Base}},
    {ClMenuText, "QMenu", {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}},
    {ClMenuText, "QMenuBar", {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}},
};

// An identifier without a Qt role (the scroll bar's, for one) is kept for NamedColour only.
void ApplyToApplication(std::uint32_t id, const QColor& colour) {
    if (qApp == nullptr) {
        return;
    }
    for (const RoleBinding& binding : Bindings) {
        if (binding.id != id) {
            continue;
        }
        QPalette palette =
            binding.widgetClass ? QApplication::palette(binding.widgetClass) : QApplication::palette();
        for (const QPalette::ColorRole role : binding.roles) {
            palette.setColor(role, colour);
        }
        QApplication::setPalette(palette, binding.widgetClass);
    }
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
