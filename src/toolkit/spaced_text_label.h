#pragma once

#include "toolkit/widget.h"

#include <QLabel>
#include <QStringList>

// What labels and panels share: their plain text, broken at line breaks and, when it wraps,
// between words as Qt breaks them, is drawn with its lines the font's height + LineSpace pixels
// apart (Qt's own label sets them the font's line spacing apart). The height a label asks for
// counts the same lines. A text of one line is placed as Qt places it.
class SpacedTextLabel : public Widget<QLabel> {
public:
    static constexpr int LineSpace = 2;

    using Widget<QLabel>::Widget;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // The lines as drawn at the present width.
    QStringList Lines() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Where the text is laid out, as Qt's label places it inside its frame, margin and indent.
    QRect TextRect(const QRect& contents) const;
    QStringList LinesIn(int width) const;
    int LinesHeight(int lines) const;
};
