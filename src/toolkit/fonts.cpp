#include "toolkit/fonts.h"

#include <QApplication>
#include <QString>
#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>

namespace {

constexpr double DefaultPoints = 10.0;

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::map<std::string, std::string>& Aliases() {
    static std::map<std::string, std::string> aliases = {
        {"label1", "arial-10"}, {"label2", "arial-10:bold"},    {"list", "arial-10"},
        {"edit1", "arial-10"},  {"edit2", "arial-10"},          {"menu", "arial-10"},
        {"grid", "arial-10"},   {"gridheader", "arial-10:bold"}};
    return aliases;
}

std::string AliasKey(std::string_view alias) {
    if (!alias.empty() && alias.front() == '#') {
        alias.remove_prefix(1);
    }
    return Lower(alias);
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

QString MapFontFamily(std::string_view family) {
    const std::string lower = Lower(Trim(family));
    if (lower == "arial" || lower == "helvetica" || lower.empty()) {
        return QStringLiteral("Liberation Sans");
    }
    return QString::fromUtf8(family.data(), static_cast<qsizetype>(family.size())).trimmed();
}

void SetFontAlias(const std::string& alias, const std::string& desc) {
    Aliases()[AliasKey(alias)] = desc;
}

void ApplyMenuFont() {
    const QFont menuFont = FontFromDescriptor("#Menu");
    QApplication::setFont(menuFont, "QMenu");
    QApplication::setFont(menuFont, "QMenuBar");
}

std::string FontAliasDescriptor(std::string_view alias) {
    if (alias.empty() || alias.front() != '#') {
        return std::string(alias);
    }
    const auto found = Aliases().find(AliasKey(alias));
    return found == Aliases().end() ? std::string(alias) : found->second;
}

QFont FontFromDescriptor(std::string_view desc) {
    std::string resolved(desc);
    // An alias may name another alias; the bound stops a cycle.
    for (int depth = 0; depth < 8 && !resolved.empty() && resolved.front() == '#'; ++depth) {
        std::string next = FontAliasDescriptor(resolved);
        if (next == resolved) {
            break;
        }
        resolved = std::move(next);
    }
    std::string_view rest = resolved;
    const std::size_t colon = rest.find(':');
    std::string_view head = rest.substr(0, colon);
    std::string_view options = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);

    double points = DefaultPoints;
    std::string_view family = head;
    if (const std::size_t dash = head.rfind('-'); dash != std::string_view::npos) {
        family = head.substr(0, dash);
        const std::string_view sizeText = Trim(head.substr(dash + 1));
        double parsed = 0;
        const auto [end, error] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), parsed);
        if (error == std::errc() && end == sizeText.data() + sizeText.size() && parsed > 0 && parsed <= 500) {
            points = parsed;
        }
    }

    QFont font(MapFontFamily(family));
    font.setPointSizeF(points);
    font.setBold(false);
    font.setItalic(false);
    while (!options.empty()) {
        const std::size_t next = options.find(':');
        const std::string option = Lower(Trim(options.substr(0, next)));
        if (option == "bold") {
            font.setBold(true);
        } else if (option == "italic") {
            font.setItalic(true);
        } else if (option == "underline") {
            font.setUnderline(true);
        }
        options = next == std::string_view::npos ? std::string_view{} : options.substr(next + 1);
    }
    return font;
}
