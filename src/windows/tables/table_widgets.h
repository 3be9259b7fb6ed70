#pragma once

#include "toolkit/label.h"

#include <QWidget>
#include <string>

class ScrollBar;

// What the reference tables build their rows of: centred one-line labels, and the scroll bar of
// a table with more rows than it shows. Their bevels are the frame's (MakeBoxBevel).

// A column's labels: left and width inside their bevel.
struct TableColumn {
    int left;
    int width;
};

// A table label remembers the top it was made at: its text's line moves the label from there.
class TableLabel : public Label {
public:
    TableLabel(QWidget* parent, const std::string& name, int lineTop)
        : Label(parent, name), lineTop_(lineTop) {}

    int LineTop() const { return lineTop_; }

private:
    int lineTop_;
};

// One line of the default label font, centred in the width b.w unless told otherwise.
TableLabel* MakeTableLabel(QWidget* parent, const std::string& name, int x, int y, int w,
                           bool centred = true);
// Sets a table label's text, and makes the label as tall as the line the text
// takes: a character Liberation Sans lacks (a superscript 0 or minus) comes from another font,
// whose taller line one line of the label's own font would cut off and whose taller ascent would
// lower the text. The label rises by that much from the top it was made at, so that its text
// stands on the line of its neighbours'. In a hidden window the label is fitted when the window is
// next shown.
void SetTableText(TableLabel* label, const std::string& text);
// A vertical scroll bar standing inside bevel along its right edge, over its full height, for a
// table showing `shown` of `total` rows: positions 0 to total - shown, the slider covering
// shown / (total + 1) of the track, a click on the track moving one page of rows.
ScrollBar* MakeRowsScrollBar(QWidget* bevel, const std::string& name, int shown, int total);
// "Row3Column2": the label of row 3 (from 0), column 2 (from 1); prefix "SideRow" for a side table.
std::string RowLabelName(int row, int column, const char* prefix = "Row");
