#pragma once

#include "toolkit/palette.h"

#include <array>
#include <cstdint>

// One of the application's named colours: the toolkit's identifier, the name it is kept
// under (toolkit colours.h) and its value.
struct ThemeColour {
    std::uint32_t Id;
    const char* Name;
    std::uint32_t Rgb;
};

extern const std::array<ThemeColour, 11> ThemeColours;

// Menus and the menu bar highlight an item with colours of their own: the lists' selection
// colours (white on burlywood) give text too little contrast. White on saddle brown, about 7:1.
inline constexpr std::uint32_t MenuHighlight = Palette::SaddleBrown;
inline constexpr std::uint32_t MenuHighlightedText = Palette::White;
// The keyboard focus of lists, edits, buttons, radio buttons and check boxes (theme_style.h):
// navy stands out at 3:1 or more against every background a focusable control has here, the
// red close buttons included.
inline constexpr std::uint32_t FocusFrameColour = Palette::Navy;
inline constexpr int FocusFrameWidth = 2;

// The whole application's look: the named colours, also as the palette every widget draws
// with (blue text everywhere), the menus' own highlight, the style that draws the focus frames,
// the font aliases and the menu font "#Menu".
void ApplyTheme();
