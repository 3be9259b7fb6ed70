#pragma once

#include <QPainter>
#include <QRect>
#include <string>

// Text flags of DrawTextInRect. Horizontal: left, centred, right; vertical: top (the default),
// centred, bottom; wrap breaks lines at word boundaries inside the rectangle.
inline constexpr int TextFlagLeft = 0x01;
inline constexpr int TextFlagCentre = 0x02;
inline constexpr int TextFlagRight = 0x04;
inline constexpr int TextFlagTop = 0x08;
inline constexpr int TextFlagVCentre = 0x10;
inline constexpr int TextFlagBottom = 0x20;
inline constexpr int TextFlagWrap = 0x40;

// Draws UTF-8 text inside rect with the painter's font and pen, clipped to rect.
void DrawTextInRect(QPainter& painter, const QRect& rect, const std::string& text, int flags);
// The Qt alignment flags DrawTextInRect uses for flags.
int QtTextFlags(int flags);
