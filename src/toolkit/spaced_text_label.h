#pragma once

#include "toolkit/widget.h"

#include <QLabel>
#include <QStringList>
#include <string>

// What labels and panels share: a plain text in the font "#Label1" unless given another, placed
// by an alignment and a layout. The text, broken at line breaks and, when it wraps, between words
// as Qt breaks them, is drawn with its lines the font's height + LineSpace pixels apart (Qt's own
// label sets them the font's line spacing apart). The height a label asks for counts the same
// lines. A text of one line is placed as Qt places it.
class SpacedTextLabel : public Widget<QLabel> {
public:
    static constexpr int LineSpace = 2;

    void SetText(const std::string& text);
    std::string Text() const;
    void SetAlignment(Align align);
    void SetLayout(Layout layout);
    void SetWrapText(bool wrap);

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    // The lines as drawn at the present width.
    QStringList Lines() const;

protected:
    SpacedTextLabel(QWidget* parent, const std::string& name, Align align, Layout layout);

    // Runs after every SetText.
    virtual void TextChanged() {}
    void paintEvent(QPaintEvent* event) override;

private:
    void Realign();
    // Where the text is laid out, as Qt's label places it inside its frame, margin and indent.
    QRect TextRect(const QRect& contents) const;
    QStringList LinesIn(int width) const;
    int LinesHeight(int lines) const;

    Align align_;
    Layout layout_;
};
