#include "toolkit/colours.h"

#include <QApplication>
#include <QPalette>
#include <QString>
#include <map>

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

void SetRoles(QPalette& palette, std::initializer_list<QPalette::ColorRole> roles, const QColor& colour) {
    for (const QPalette::ColorRole role : roles) {
        palette.setColor(role, colour);
    }
}

void ApplyToApplication(std::uint32_t id, const QColor& colour) {
    if (qApp == nullptr) {
        return;
    }
    QPalette palette = QApplication::palette();
    switch (id) {
    case kClWindowBackground:
        SetRoles(palette, {QPalette::Window}, colour);
        break;
    case kClEditBackground:
        SetRoles(palette, {QPalette::Base}, colour);
        break;
    case kClButtonFace:
        SetRoles(palette, {QPalette::Button}, colour);
        break;
    case kClShadow1:
        SetRoles(palette, {QPalette::Dark}, colour);
        break;
    case kClShadow2:
        SetRoles(palette, {QPalette::Shadow}, colour);
        break;
    case kClHighlight1:
        SetRoles(palette, {QPalette::Light}, colour);
        break;
    case kClHighlight2:
        SetRoles(palette, {QPalette::Midlight}, colour);
        break;
    case kClText:
        SetRoles(palette, {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}, colour);
        break;
    case kClSelection:
        SetRoles(palette, {QPalette::Highlight}, colour);
        break;
    case kClSelectionText:
        SetRoles(palette, {QPalette::HighlightedText}, colour);
        break;
    case kClListBox: {
        QPalette list = QApplication::palette("QListWidget");
        list.setColor(QPalette::Base, colour);
        QApplication::setPalette(list, "QListWidget");
        return;
    }
    case kClMenuText:
        for (const char* kind : {"QMenu", "QMenuBar"}) {
            QPalette menu = QApplication::palette(kind);
            SetRoles(menu, {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}, colour);
            QApplication::setPalette(menu, kind);
        }
        return;
    default:
        // No Qt role (the scroll bar's own colour, for one): kept for NamedColour only.
        return;
    }
    QApplication::setPalette(palette);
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
