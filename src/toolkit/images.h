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

// Removes a named image; nothing happens for a name never registered.
void RemoveImage(std::string_view name);

// The image of BMP bytes, checked as RegisterImage does, with the top-left colour
// transparent; a null pixmap for bytes that are no sound bitmap.
QPixmap ImageFromBmp(std::span<const std::uint8_t> bmpBytes);
// The same from a file (the logo beside the program); a null pixmap when the file is
// missing, larger than any accepted bitmap, or no sound bitmap.
QPixmap LoadBmpFile(const std::string& path);

// Looked up without regard to case; a null pixmap for a name never registered.
QPixmap NamedImage(std::string_view name);
bool HasImage(std::string_view name);
