#pragma once

#include "report/canvas.h"
#include "report/report_sink.h"

// Paints the replay of a page on a canvas, one point of paper to one pixel: the preview's page.
class CanvasSink : public ReportSink {
public:
    explicit CanvasSink(Canvas& canvas) : canvas_(canvas) {}

    void BeginPage(std::int32_t page, const PaperFormat& paper) override;
    void Background(const T_Column& column, float top, float height, std::int32_t colour,
                    bool painted) override;
    void Borders(const T_Column& column, float top, std::int32_t layoutHeight, const BorderEntry& border,
                 const LineStyleEntry& style) override;
    void TextLine(const SinkTextLine& line) override;
    void Line(const T_Line& line, const LineStyleEntry& style) override;
    void Surface(const T_Surface& surface) override;
    void Frame(const SinkFrame& frame, const LineStyleEntry& style) override;

private:
    Canvas& canvas_;
    double paperHeight_ = 0;
};
