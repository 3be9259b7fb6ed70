#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One image drawn as text: a character per pixel, each character bound to a colour.
struct PixelGrid {
    std::string name;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;               // 4 (palette of 16) or 24
    std::vector<std::uint32_t> palette; // 0xRRGGBB, in the order the colours are declared
    std::vector<std::uint8_t> pixels;   // palette index per pixel, top row first
};

// Reads a grid source:
//   # comment            (only before "rows")
//   name wdrimg.Fermer
//   size 16 16           (width height)
//   bits 4               (4 or 24)
//   colour . FF00FF      (a character and its RRGGBB colour; at most 16 for 4 bits)
//   rows                 (then exactly `height` lines of `width` declared characters)
// Each problem is appended to errors as "SOURCE:LINE: message"; the grid is only meaningful
// when errors stays empty.
PixelGrid ParsePixelGrid(std::string_view text, std::string_view sourceName,
                         std::vector<std::string>& errors);

// Names as the image registry compares them: ASCII letters without regard to case.
bool SameNameIgnoringCase(std::string_view a, std::string_view b);

// The bytes of a complete uncompressed Windows BMP file: 14-byte file header, 40-byte info
// header, a 16-entry palette for 4 bits, then the rows bottom first, each padded to 4 bytes.
std::vector<std::uint8_t> EncodeBmp(const PixelGrid& grid);
