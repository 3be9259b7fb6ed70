#include "base/font_descriptor.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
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

FontDescriptor ParseFontDescriptor(std::string_view descriptor) {
    FontDescriptor d;
    const std::size_t colon = descriptor.find(':');
    const std::string_view head = descriptor.substr(0, colon);
    d.Head = head;
    const std::size_t dash = head.find('-');
    d.Family = head.substr(0, dash);
    if (dash != std::string_view::npos) {
        d.HasSize = true;
        d.SizeText = head.substr(dash + 1);
    }
    std::string_view rest =
        colon == std::string_view::npos ? std::string_view{} : descriptor.substr(colon + 1);
    while (colon != std::string_view::npos) {
        const std::size_t next = rest.find(':');
        d.Attributes.emplace_back(rest.substr(0, next));
        if (next == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(next + 1);
    }
    return d;
}

std::optional<double> FontDescriptor::Points() const {
    const std::string_view text = Trim(SizeText);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !(value > 0) ||
        value > 500) {
        return std::nullopt;
    }
    return value;
}

bool FontDescriptor::Has(std::string_view name) const {
    const std::string wanted = Lower(name);
    return std::any_of(Attributes.begin(), Attributes.end(),
                       [&](const std::string& a) { return Lower(Trim(a)) == wanted; });
}

std::string InstalledFontFamily(std::string_view family) {
    const std::string_view trimmed = Trim(family);
    const std::string lower = Lower(trimmed);
    if (lower == "arial" || lower == "helvetica" || lower.empty()) {
        return "Liberation Sans";
    }
    return std::string(trimmed);
}

bool IsFontAlias(std::string_view descriptor) {
    return !descriptor.empty() && descriptor.front() == '#';
}

std::string FontAliasKey(std::string_view alias) {
    if (IsFontAlias(alias)) {
        alias.remove_prefix(1);
    }
    return Lower(alias);
}

std::string ResolveFontAlias(std::string_view descriptor,
                             const std::function<std::optional<std::string>(const std::string&)>& lookup) {
    std::string resolved(descriptor);
    for (int depth = 0; depth < 8 && IsFontAlias(resolved); ++depth) {
        const std::optional<std::string> next = lookup(FontAliasKey(resolved));
        if (!next) {
            break;
        }
        resolved = *next;
    }
    return resolved;
}
