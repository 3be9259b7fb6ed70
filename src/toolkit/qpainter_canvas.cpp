#include "toolkit/qpainter_canvas.h"

#include "toolkit/canvas_text.h"
#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/images.h"
#include "toolkit/qt_font_metrics.h"

#include <QPolygon>

namespace {

// The PDF writer's dash codes, in points; Qt counts a dash pattern in pen widths.
QVector<qreal> DashPattern(int dashStyle, qreal penWidth) {
    QVector<qreal> points;
    switch (dashStyle) {
    case 1:
        points = {5, 5};
        break;
    case 2:
        points = {2, 2};
        break;
    case 3:
        points = {5, 2, 2, 2};
        break;
    case 4:
        points = {5, 2, 2, 2, 2, 2};
        break;
    default:
        return {};
    }
    for (qreal& p : points) {
        p /= penWidth;
    }
    return points;
}

} // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter) : painter_(painter) {
    painter_.save();
    linePen_.setColor(Qt::black);
    linePen_.setWidthF(1);
    linePen_.setCapStyle(Qt::FlatCap);
}

QPainterCanvas::~QPainterCanvas() {
    painter_.restore();
}

void QPainterCanvas::SetFont(const std::string& descriptor, int colour) {
    painter_.setFont(ReportFont(ResolveFontDescriptor(descriptor)));
    textColour_ = Rgb(static_cast<std::uint32_t>(colour));
}

void QPainterCanvas::FillRect(int x, int y, int width, int height, int colour) {
    painter_.fillRect(QRect(x, y, width, height), Rgb(static_cast<std::uint32_t>(colour)));
}

void QPainterCanvas::SetLineStyle(float width, int dashStyle, int colour) {
    // A width below one pixel still draws one pixel, as a printer's thinnest line does.
    const qreal penWidth = std::max<qreal>(width, 1);
    linePen_ = QPen(Rgb(static_cast<std::uint32_t>(colour)), penWidth, Qt::SolidLine, Qt::FlatCap);
    const QVector<qreal> pattern = DashPattern(dashStyle, penWidth);
    if (!pattern.isEmpty()) {
        linePen_.setDashPattern(pattern);
    }
}

void QPainterCanvas::DrawLine(int x1, int y1, int x2, int y2) {
    painter_.setPen(linePen_);
    painter_.drawLine(x1, y1, x2, y2);
}

void QPainterCanvas::DrawRect(int x, int y, int width, int height) {
    painter_.setPen(linePen_);
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(x, y, width, height);
}

void QPainterCanvas::DrawText(double x, double top, double width, double height, const std::string& text,
                              int flags, int lineSpace) {
    painter_.setPen(textColour_);
    DrawTextInRect(painter_, QRectF(x, top, width, height), text, flags, lineSpace);
}

void QPainterCanvas::FillPolygon(const std::vector<std::pair<int, int>>& points, int colour) {
    QPolygon polygon;
    for (const auto& [x, y] : points) {
        polygon << QPoint(x, y);
    }
    painter_.save();
    painter_.setPen(Qt::NoPen);
    painter_.setBrush(Rgb(static_cast<std::uint32_t>(colour)));
    painter_.drawPolygon(polygon);
    painter_.restore();
}

void QPainterCanvas::DrawImage(int x, int y, const std::string& name) {
    const QPixmap image = NamedImage(name);
    if (!image.isNull()) {
        painter_.drawPixmap(x, y, image);
    }
}
