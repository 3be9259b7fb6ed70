#pragma once

#include <QFont>
#include <string>
#include <string_view>

struct FontDescriptor;

// Font descriptors "family-size[:bold][:italic]", e.g. "arial-16:bold", "helvetica-8:italic", read
// by the rules of base/font_descriptor.h.
// The size is in typographic points (1/72 inch), while every window geometry is in pixels.
// "arial" and "helvetica" map to "Liberation Sans", which has their metrics, so text
// measures the same on every machine. Options the toolkit does not know (":antialias=true")
// are ignored. A descriptor starting with '#' is an alias ("#Label1", "#List", "#Edit1",
// "#Menu"); each alias starts as "arial-10". A missing or malformed size keeps 10 points.
QFont FontFromDescriptor(std::string_view desc);

// alias with or without its '#': SetFontAlias("Label1", "arial-10") sets "#Label1".
void SetFontAlias(const std::string& alias, const std::string& desc);
// The descriptor an alias stands for; desc itself when it is not a known alias.
std::string FontAliasDescriptor(std::string_view alias);

// Menus and menu bars created from now on take the font of "#Menu".
void ApplyMenuFont();

// Qt's own windows and widgets (message boxes, tool tips, the save dialog) and every widget given
// no font of its own take the toolkit's default font, that of "#Label1" now.
void ApplyDefaultFont();

// desc with its aliases followed to the descriptor they stand for.
std::string ResolveFontDescriptor(std::string_view desc);

// The family actually asked of Qt for a descriptor family ("arial" -> "Liberation Sans").
QString MapFontFamily(std::string_view family);

// The Qt font of a parsed descriptor without its size: the installed family, bold, italic and
// underline. The windows' fonts and the report's are made by these same lines.
QFont QtFontOf(const FontDescriptor& d);
