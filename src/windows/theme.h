#pragma once

#include "toolkit/palette.h"

#include <array>
#include <cstdint>

// One of the application colours: the toolkit's identifier (toolkit colours.h) and its value.
struct ThemeColour {
    std::uint32_t Id;
    std::uint32_t Rgb;
};

extern const std::array<ThemeColour, 11> ThemeColours;

// Menus and the menu bar highlight an item with colours of their own: the lists' selection
// colours (white on burlywood) give text too little contrast. White on saddle brown, about 7:1.
inline constexpr std::uint32_t MenuHighlight = Palette::SaddleBrown;
inline constexpr std::uint32_t MenuHighlightedText = Palette::White;

// The whole application's look: the application colours, which give the palette every widget draws
// with its roles (blue text everywhere), grey disabled text, the menus' own highlight, the style
// that draws the focus frames (theme_style.h), the font aliases and the menu font "#Menu".
void ApplyTheme();
