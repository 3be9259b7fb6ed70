#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct ProgramImage {
    std::string_view name;
    std::span<const std::uint8_t> bmp; // a complete BMP file
};

// The program's own images in registration order: the 30 "wdrimg." button images, then our
// stand-ins for the toolkit's "stdimg.exit", "stdimg.print" and "stdimg.Adobe_pdf".
std::span<const ProgramImage> ProgramImages();

// The BMP file bytes of the named image, the name in any letter case; empty for an unknown name.
std::span<const std::uint8_t> ProgramImageBmp(std::string_view name);

// Registers every image of ProgramImages(), in order, with the toolkit's image registry.
// Called once, before any window shows an image.
void RegisterStockImages();
