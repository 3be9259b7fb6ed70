#pragma once

#include "toolkit/bounds.h"

#include <QWidget>
#include <cstdint>
#include <string>

class Bevel;
class Form;
class Button;
class Label;
class Panel;
class ScrollBar;

// The pieces every reference table is built of: the wheat title panel, coloured subtitle,
// linen bevels holding centred one-line labels, the wheat bottom bar and its close button.

// A column's labels: left and width inside their bevel.
struct TableColumn {
    int left;
    int width;
};

inline constexpr std::uint32_t Wheat = 0xF5DEB3;
inline constexpr std::uint32_t Linen = 0xFAF0E6;
inline constexpr std::uint32_t CloseRed = 0xFF4500;

// Titles the window and gives it its fixed size, centred on the screen.
void PlaceTableWindow(Form* window, const Bounds& b, const std::string& title);
// Raised, text centred both ways with a margin of 2, background colour.
Panel* MakeBannerPanel(QWidget* parent, const std::string& name, const Bounds& b, const char* font,
                       std::uint32_t colour);
// A box bevel filled with colour.
Bevel* MakeTableBevel(QWidget* parent, const std::string& name, const Bounds& b, bool lowered,
                      std::uint32_t colour);
// One line of the default label font, centred in the width b.w unless told otherwise.
Label* MakeTableLabel(QWidget* parent, const std::string& name, int x, int y, int w, bool centred = true);
// Sets a table label's text and makes the label as tall as the line the text takes: a character
// Liberation Sans lacks (a superscript 0 or minus) comes from another font, whose taller line one
// line of the label's own font would cut off and whose taller ascent would lower the text. The
// label rises by that much, so that its text stands on the line of its neighbours'. In a hidden
// window the label is fitted when the window is next shown.
void SetTableText(Label* label, const std::string& text);
// A vertical scroll bar standing inside bevel along its right edge, over its full height, for a
// table showing `shown` of `total` rows: positions 0 to total - shown, the slider covering
// shown / (total + 1) of the track, a click on the track moving one page of rows.
ScrollBar* MakeRowsScrollBar(QWidget* bevel, const std::string& name, int shown, int total);
// "Row3Column2": the label of row 3 (from 0), column 2 (from 1); prefix "SideRow" for a side table.
std::string RowLabelName(int row, int column, const char* prefix = "Row");
// The bottom bar's close button, with its image; the handler closes window.
Button* MakeCloseButton(QWidget* bar, QWidget* window, const Bounds& b, const char* image);
