#pragma once

#include <QPixmap>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Registers (or replaces) a named image from the bytes of a BMP file. The colour of the
// top-left pixel becomes transparent throughout the image. The bytes are not trusted: a
// header, offset or pixel array that does not fit in them, or a format other than
// uncompressed 1/4/8/24/32 bits per pixel, registers nothing and returns false.
bool RegisterImage(const std::string& name, std::span<const std::uint8_t> bmpBytes);

// Looked up without regard to case; a null pixmap for a name never registered.
QPixmap NamedImage(std::string_view name);
bool HasImage(std::string_view name);
