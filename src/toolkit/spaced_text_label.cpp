#include "toolkit/spaced_text_label.h"

#include "toolkit/text_baseline.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QTextOption>
#include <limits>

namespace {

// Qt's label indents its text inside a frame when no indent is set: by half an "x" less the
// margin where it lays the text out, by an "x" less both margins where it sizes itself. Both
// are kept, so that the size asked for a text of one line stays what Qt asks.
int IndentOf(const QLabel& label, int frameIndent) {
    if (label.indent() >= 0) {
        return label.indent();
    }
    return label.frameWidth() > 0 ? frameIndent : 0;
}

} // namespace

SpacedTextLabel::SpacedTextLabel(QWidget* parent, const std::string& name, Align align, Layout layout)
    : Widget<QLabel>(parent), align_(align), layout_(layout) {
    SetName(name);
    SetFontDesc("#Label1");
    setTextFormat(Qt::PlainText);
    Realign();
}

void SpacedTextLabel::SetText(const std::string& text) {
    setText(QString::fromStdString(text));
    TextChanged();
}

std::string SpacedTextLabel::Text() const {
    return text().toStdString();
}

void SpacedTextLabel::SetAlignment(Align align) {
    if (align_ != align) {
        align_ = align;
        Realign();
    }
}

void SpacedTextLabel::SetLayout(Layout layout) {
    if (layout_ != layout) {
        layout_ = layout;
        Realign();
    }
}

void SpacedTextLabel::SetWrapText(bool wrap) {
    setWordWrap(wrap);
}

void SpacedTextLabel::Realign() {
    setAlignment(AlignmentOf(align_, layout_));
}

QRect SpacedTextLabel::TextRect(const QRect& contents) const {
    QRect r = contents.adjusted(margin(), margin(), -margin(), -margin());
    const int indent = IndentOf(*this, fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin());
    if (indent > 0) {
        const Qt::Alignment align = alignment();
        if (align & Qt::AlignLeft) {
            r.setLeft(r.left() + indent);
        }
        if (align & Qt::AlignRight) {
            r.setRight(r.right() - indent);
        }
        if (align & Qt::AlignTop) {
            r.setTop(r.top() + indent);
        }
        if (align & Qt::AlignBottom) {
            r.setBottom(r.bottom() - indent);
        }
    }
    return r;
}

QStringList SpacedTextLabel::LinesIn(int width) const {
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextOption option;
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    QTextLayout layout(shown, font());
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wordWrap() ? std::max(width, 0) : std::numeric_limits<int>::max() / 2);
        QString part = shown.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && (part.back() == QChar::LineSeparator || part.back().isSpace())) {
            part.chop(1);
        }
        lines.push_back(part);
    }
    layout.endLayout();
    return lines;
}

QStringList SpacedTextLabel::Lines() const {
    return LinesIn(TextRect(contentsRect()).width());
}

int SpacedTextLabel::LinesHeight(int lines) const {
    return lines * fontMetrics().height() + (lines - 1) * LineSpace;
}

int SpacedTextLabel::heightForWidth(int width) const {
    const int qtHeight = QLabel::heightForWidth(width);
    const QMargins frame = contentsMargins();
    const QRect contents(0, 0, width - frame.left() - frame.right(), height() - frame.top() - frame.bottom());
    const int lines = static_cast<int>(LinesIn(TextRect(contents).width()).size());
    if (lines <= 1) {
        return qtHeight;
    }
    int extra = frame.top() + frame.bottom() + 2 * margin();
    const int indent = IndentOf(*this, fontMetrics().horizontalAdvance(QLatin1Char('x')) - 2 * margin());
    if (indent > 0 && (alignment() & (Qt::AlignTop | Qt::AlignBottom))) {
        extra += indent;
    }
    return LinesHeight(lines) + extra;
}

QSize SpacedTextLabel::sizeHint() const {
    const QSize qtHint = QLabel::sizeHint();
    return {qtHint.width(), heightForWidth(qtHint.width())};
}

void SpacedTextLabel::paintEvent(QPaintEvent* event) {
    const QStringList lines = Lines();
    if (lines.size() <= 1) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect r = TextRect(contentsRect());
    const int lineHeight = fontMetrics().height();
    const int block = LinesHeight(static_cast<int>(lines.size()));
    int top = r.top();
    if (alignment() & Qt::AlignBottom) {
        top = r.bottom() + 1 - block;
    } else if (alignment() & Qt::AlignVCenter) {
        top = r.top() + (r.height() - block) / 2;
    }
    QStyleOption option;
    option.initFrom(this);
    // A glyph from a taller fallback font may reach into the spacing, never over the frame.
    painter.setClipRect(contentsRect());
    for (const QString& line : lines) {
        DrawLineOnBaseline(painter, *style(), QRect(r.left(), top, r.width(), lineHeight), alignment(),
                           option.palette, isEnabled(), line, foregroundRole());
        top += lineHeight + LineSpace;
    }
}
