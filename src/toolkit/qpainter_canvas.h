#pragma once

#include "report/canvas.h"

#include <QColor>
#include <QPainter>
#include <QPen>

// The report's Canvas over a QPainter: report fonts (ReportFont, qt_font_metrics.h), so a text is
// drawn in the font the report measured it with; aliases ("#Label1") are followed first. The
// painter's own state is left as it was found.
class QPainterCanvas : public Canvas {
public:
    explicit QPainterCanvas(QPainter& painter);
    ~QPainterCanvas() override;
    QPainterCanvas(const QPainterCanvas&) = delete;
    QPainterCanvas& operator=(const QPainterCanvas&) = delete;

    void SetFont(const std::string& descriptor, int colour) override;
    void FillRect(int x, int y, int width, int height, int colour) override;
    void SetLineStyle(float width, int dashStyle, int colour) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawRect(int x, int y, int width, int height) override;
    void DrawText(double x, double top, double width, double height, const std::string& text, int flags,
                  int lineSpace) override;
    void FillPolygon(const std::vector<std::pair<int, int>>& points, int colour) override;
    void DrawImage(int x, int y, const std::string& name) override;

private:
    QPainter& painter_;
    QColor textColour_ = Qt::black;
    QPen linePen_;
};
