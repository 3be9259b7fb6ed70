#include "toolkit/colours.h"

#include <QString>
#include <map>

namespace {

std::map<QString, std::uint32_t>& Colours() {
    static std::map<QString, std::uint32_t> colours;
    return colours;
}

QString Key(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())).toLower();
}

} // namespace

QColor Rgb(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

void SetNamedColour(const std::string& name, std::uint32_t rgb) {
    Colours()[Key(name)] = rgb & 0xFFFFFF;
}

QColor NamedColour(std::string_view name) {
    const auto found = Colours().find(Key(name));
    return found == Colours().end() ? QColor() : Rgb(found->second);
}

bool HasNamedColour(std::string_view name) {
    return Colours().count(Key(name)) != 0;
}
