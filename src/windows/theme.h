#pragma once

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

// The whole application's look: the named colours, also as the palette every widget draws
// with (blue text everywhere), the font aliases and the menu font "#Menu".
void ApplyTheme();
