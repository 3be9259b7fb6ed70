#include "toolkit/fonts.h"

#include "base/font_descriptor.h"

#include <QApplication>
#include <QString>
#include <map>

namespace {

std::map<std::string, std::string>& Aliases() {
    static std::map<std::string, std::string> aliases = {
        {"label1", "arial-10"}, {"label2", "arial-10:bold"},    {"list", "arial-10"},
        {"edit1", "arial-10"},  {"edit2", "arial-10"},          {"menu", "arial-10"},
        {"grid", "arial-10"},   {"gridheader", "arial-10:bold"}};
    return aliases;
}

std::optional<std::string> AliasOf(const std::string& key) {
    const auto found = Aliases().find(key);
    if (found == Aliases().end()) {
        return std::nullopt;
    }
    return found->second;
}

// Each widget asks for its font by descriptor, nearly all of them for the same few. A font made
// once and copied also shares Qt's own data, which makes setting it on a widget cheaper.
std::map<std::string, QFont, std::less<>>& MadeFonts() {
    static std::map<std::string, QFont, std::less<>> fonts;
    return fonts;
}

} // namespace

QString MapFontFamily(std::string_view family) {
    return QString::fromStdString(InstalledFontFamily(family));
}

void SetFontAlias(const std::string& alias, const std::string& desc) {
    Aliases()[FontAliasKey(alias)] = desc;
    MadeFonts().clear();
}

void ApplyMenuFont() {
    const QFont menuFont = FontFromDescriptor("#Menu");
    QApplication::setFont(menuFont, "QMenu");
    QApplication::setFont(menuFont, "QMenuBar");
}

void ApplyDefaultFont() {
    QApplication::setFont(FontFromDescriptor("#Label1"));
}

std::string FontAliasDescriptor(std::string_view alias) {
    if (!IsFontAlias(alias)) {
        return std::string(alias);
    }
    return AliasOf(FontAliasKey(alias)).value_or(std::string(alias));
}

std::string ResolveFontDescriptor(std::string_view desc) {
    return ResolveFontAlias(desc, AliasOf);
}

QFont QtFontOf(const FontDescriptor& d) {
    QFont font(QString::fromStdString(InstalledFontFamily(d.Family)));
    font.setBold(d.Bold());
    font.setItalic(d.Italic());
    font.setUnderline(d.Underline());
    return font;
}

QFont FontFromDescriptor(std::string_view desc) {
    std::map<std::string, QFont, std::less<>>& made = MadeFonts();
    if (const auto known = made.find(desc); known != made.end()) {
        return known->second;
    }
    const FontDescriptor d = ParseFontDescriptor(ResolveFontDescriptor(desc));
    QFont font = QtFontOf(d);
    font.setPointSizeF(d.Points().value_or(DefaultFontPoints));
    made.emplace(std::string(desc), font);
    return font;
}
