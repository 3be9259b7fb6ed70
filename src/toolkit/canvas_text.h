#pragma once

#include <QPainter>
#include <QRectF>
#include <string>

// Text flags of DrawTextInRect, the report's own for the first four. Horizontal: left, centred,
// right; vertical: top (the default), centred, bottom; wrap breaks lines at word boundaries.
inline constexpr int TextFlagLeft = 0x01;
inline constexpr int TextFlagCentre = 0x02;
inline constexpr int TextFlagRight = 0x04;
inline constexpr int TextFlagTop = 0x08;
inline constexpr int TextFlagVCentre = 0x10;
inline constexpr int TextFlagBottom = 0x20;
inline constexpr int TextFlagWrap = 0x40;

// Draws UTF-8 text inside rect with the painter's font and pen: a line for each line break and,
// with TextFlagWrap, for each stretch that fits the rectangle's width; lines are one line of the
// font plus lineSpace pixels apart. A rectangle of height 0 is open below and clips nothing; any
// other rectangle clips the text and aligns it vertically by flags.
void DrawTextInRect(QPainter& painter, const QRectF& rect, const std::string& text, int flags,
                    int lineSpace = 0);
