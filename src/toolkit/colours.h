#pragma once

#include <QColor>
#include <QPalette>
#include <cstdint>

// 0xRRGGBB as a colour; the top byte is ignored.
QColor Rgb(std::uint32_t rgb);

// The toolkit's colour identifiers: 0x80000000 + n stands for an application colour with a
// role in every widget's look. Setting one changes the application palette roles it drives at
// once (colours.cpp keeps the one table of them).
inline constexpr std::uint32_t ClWindowBackground = 0x80000001;
inline constexpr std::uint32_t ClEditBackground = 0x80000002;
inline constexpr std::uint32_t ClButtonFace = 0x80000003;
inline constexpr std::uint32_t ClShadow1 = 0x80000004;
inline constexpr std::uint32_t ClHighlight1 = 0x80000006;
inline constexpr std::uint32_t ClText = 0x80000008;
inline constexpr std::uint32_t ClSelection = 0x8000000C;
inline constexpr std::uint32_t ClSelectionText = 0x8000000D;
inline constexpr std::uint32_t ClScrollBar = 0x80000010;
inline constexpr std::uint32_t ClListBox = 0x80000011;
inline constexpr std::uint32_t ClMenuText = 0x80000019;

// Gives the identifier id the colour rgb, and the application palette's roles it drives with it.
void SetApplicationColour(std::uint32_t id, std::uint32_t rgb);
// The colour given to id; an invalid QColor before any SetApplicationColour of it.
QColor ApplicationColour(std::uint32_t id);
// An identifier's colour, or the plain 0xRRGGBB colour when colour is no identifier.
QColor ColourOf(std::uint32_t colour);

// The palette of menus and menu bars: the application's until one is given, its text in
// ClMenuText's colour once that is set (a disabled item keeps the palette's disabled text). Each
// toolkit menu and menu bar made afterwards takes it; a style may give it to Qt's own menus as it
// polishes them.
void SetMenuPalette(const QPalette& palette);
QPalette MenuPalette();
bool HasMenuPalette();
