#pragma once

#include <cstdint>

// Every colour the program's windows are painted with, as 0xRRGGBB, each under one name: the
// X11 name where the colour has one. A window says what a colour is for where it uses it.
namespace Palette {

inline constexpr std::uint32_t Bisque = 0xFFE4C4;
inline constexpr std::uint32_t Blue = 0x0000FF;
inline constexpr std::uint32_t BurlyWood = 0xDEB887;
// The cream of the Windows palette; X11 has none.
inline constexpr std::uint32_t Cream = 0xFFFBF0;
inline constexpr std::uint32_t Cyan = 0x00FFFF;
inline constexpr std::uint32_t DarkViolet = 0x9400D3;
inline constexpr std::uint32_t Green = 0x008000;
inline constexpr std::uint32_t Grey = 0x808080;
inline constexpr std::uint32_t LemonChiffon = 0xFFFACD;
inline constexpr std::uint32_t LightBlue = 0xADD8E6;
inline constexpr std::uint32_t Lime = 0x00FF00;
inline constexpr std::uint32_t LimeGreen = 0x32CD32;
inline constexpr std::uint32_t Linen = 0xFAF0E6;
inline constexpr std::uint32_t Magenta = 0xFF00FF;
inline constexpr std::uint32_t MediumAquamarine = 0x66CDAA;
inline constexpr std::uint32_t Navy = 0x000080;
inline constexpr std::uint32_t OrangeRed = 0xFF4500;
inline constexpr std::uint32_t PaleGoldenrod = 0xEEE8AA;
inline constexpr std::uint32_t Peru = 0xCD853F;
inline constexpr std::uint32_t Red = 0xFF0000;
inline constexpr std::uint32_t SaddleBrown = 0x8B4513;
inline constexpr std::uint32_t SandyBrown = 0xF4A460;
inline constexpr std::uint32_t Silver = 0xC0C0C0;
// The sky blue of the Windows palette, paler than X11's 0x87CEEB.
inline constexpr std::uint32_t SkyBlue = 0xA6CAF0;
inline constexpr std::uint32_t Tan = 0xD2B48C;
inline constexpr std::uint32_t Turquoise = 0x40E0D0;
inline constexpr std::uint32_t Wheat = 0xF5DEB3;
inline constexpr std::uint32_t White = 0xFFFFFF;
inline constexpr std::uint32_t Yellow = 0xFFFF00;

} // namespace Palette
