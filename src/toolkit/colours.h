#pragma once

#include <QColor>
#include <cstdint>
#include <string>
#include <string_view>

// 0xRRGGBB as a colour; the top byte is ignored.
QColor Rgb(std::uint32_t rgb);

// Application-wide named colours ("clWindowBackground" and the like), replaced at any time.
void SetNamedColour(const std::string& name, std::uint32_t rgb);
// Names are compared without regard to case; an unknown name gives an invalid QColor.
QColor NamedColour(std::string_view name);
bool HasNamedColour(std::string_view name);
