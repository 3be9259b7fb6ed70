#include "toolkit/canvas_text.h"

#include <QFontMetrics>
#include <QRegularExpression>
#include <QStringList>
#include <QTextLayout>
#include <algorithm>

namespace {

int QtTextFlags(int flags) {
    int qt = 0;
    if ((flags & TextFlagCentre) != 0) {
        qt |= Qt::AlignHCenter;
    } else if ((flags & TextFlagRight) != 0) {
        qt |= Qt::AlignRight;
    } else {
        qt |= Qt::AlignLeft;
    }
    if ((flags & TextFlagVCentre) != 0) {
        qt |= Qt::AlignVCenter;
    } else if ((flags & TextFlagBottom) != 0) {
        qt |= Qt::AlignBottom;
    } else {
        qt |= Qt::AlignTop;
    }
    if ((flags & TextFlagWrap) != 0) {
        qt |= Qt::TextWordWrap;
    }
    return qt;
}

// The lines DrawTextInRect draws of text in font, for a rectangle width wide.
QStringList TextLinesInRect(const QFont& font, qreal width, const std::string& text, int flags) {
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    const QStringList paragraphs = QString::fromStdString(text).split(breaks);
    if ((flags & TextFlagWrap) == 0) {
        return paragraphs;
    }
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    for (const QString& paragraph : paragraphs) {
        if (paragraph.isEmpty()) {
            lines.push_back(paragraph);
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            QString part = paragraph.mid(line.textStart(), line.textLength());
            // The blank a line was broken at belongs to neither line.
            while (part.endsWith(QLatin1Char(' '))) {
                part.chop(1);
            }
            lines.push_back(part);
        }
        layout.endLayout();
    }
    return lines;
}

} // namespace

void DrawTextInRect(QPainter& painter, const QRectF& rect, const std::string& text, int flags,
                    int lineSpace) {
    const QStringList lines = TextLinesInRect(painter.font(), rect.width(), text, flags);
    const int lineHeight = QFontMetrics(painter.font()).height();
    const qreal total =
        qreal(lines.size()) * lineHeight + qreal(std::max<qsizetype>(lines.size() - 1, 0)) * lineSpace;
    qreal y = rect.top();
    painter.save();
    if (rect.height() > 0) {
        painter.setClipRect(rect, Qt::IntersectClip);
        if ((flags & TextFlagVCentre) != 0) {
            y += (rect.height() - total) / 2;
        } else if ((flags & TextFlagBottom) != 0) {
            y += rect.height() - total;
        }
    }
    const int horizontal = QtTextFlags(flags & (TextFlagLeft | TextFlagCentre | TextFlagRight));
    for (const QString& line : lines) {
        painter.drawText(QRectF(rect.left(), y, rect.width(), lineHeight), horizontal | Qt::TextDontClip,
                         line);
        y += lineHeight + lineSpace;
    }
    painter.restore();
}
