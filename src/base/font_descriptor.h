#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A font descriptor "family-size[:attribute]...", e.g. "arial-16:bold", "helvetica-10:bold:italic",
// or an alias "#Label1" that stands for one. The one set of rules by which the widgets, the
// report's measurement and drawing, and the PDF writer read a descriptor.
struct FontDescriptor {
    // The text before the first ':'.
    std::string Head;
    // Head up to its first '-', as written ("helvetica", "Liberation Serif").
    std::string Family;
    // Head after its first '-', as written; empty without a '-'.
    std::string SizeText;
    bool HasSize = false;
    // The texts between the colons after the head, as written.
    std::vector<std::string> Attributes;

    // SizeText as a decimal number of points, blanks around it allowed; nothing when it is no
    // number, or not above 0 and at most 500.
    std::optional<double> Points() const;
    // An attribute equal to name, without regard to case or surrounding blanks.
    bool Has(std::string_view name) const;
    bool Bold() const { return Has("bold"); }
    bool Italic() const { return Has("italic"); }
    bool Underline() const { return Has("underline"); }
};

FontDescriptor ParseFontDescriptor(std::string_view descriptor);

// The points of a descriptor whose size is missing or malformed.
inline constexpr double DefaultFontPoints = 10.0;

// The installed family a descriptor's family is drawn from: "arial", "helvetica" (any case) and
// an empty family give "Liberation Sans", which has their metrics, so text measures the same on
// every machine; any other family stands trimmed of blanks.
std::string InstalledFontFamily(std::string_view family);

// An alias starts with '#'; its key is the rest in lower case ("#Label1" and "label1" -> "label1").
bool IsFontAlias(std::string_view descriptor);
std::string FontAliasKey(std::string_view alias);

// Follows aliases, through lookup (a key to the descriptor it stands for, nothing for an unknown
// key), until a descriptor that is no alias; an unknown alias stands as it is, and a cycle ends
// after eight steps on the alias reached.
std::string ResolveFontAlias(std::string_view descriptor,
                             const std::function<std::optional<std::string>(const std::string&)>& lookup);
