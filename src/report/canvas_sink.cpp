#include "report/canvas_sink.h"

#include "report/report_internal.h"

void CanvasSink::BeginPage(std::int32_t, const PaperFormat& paper) {
    paperHeight_ = paper.PaperHeight;
}

// White is painted too: the page widget may hold the previous page.
void CanvasSink::Background(const T_Column& c, float top, float height, std::int32_t colour, bool) {
    canvas_.FillRect(RoundEven(c.Left), RoundEven(top), RoundEven(c.Width), RoundEven(height), colour);
}

void CanvasSink::Borders(const T_Column& c, float top, std::int32_t layoutHeight, const BorderEntry& border,
                         const LineStyleEntry& style) {
    const std::int32_t b = RoundEven(style.LineWidth) / 2;
    const std::int32_t y0 = RoundEven(top);
    const std::int32_t left = RoundEven(c.Left);
    const std::int32_t right = RoundEven(double(c.Left) + c.Width);
    canvas_.SetLineStyle(style.LineWidth, style.DashStyle, style.Colour);
    if (border.Sides & 1) {
        canvas_.DrawLine(left + b, y0, left + b, y0 + layoutHeight);
    }
    if (border.Sides & 2) {
        canvas_.DrawLine(right - b - 1, y0, right - b - 1, y0 + layoutHeight);
    }
    if (border.Sides & 4) {
        canvas_.DrawLine(left, y0 + b, right, y0 + b);
    }
    if (border.Sides & 8) {
        canvas_.DrawLine(left, y0 + layoutHeight - b, right, y0 + layoutHeight - b);
    }
}

// The replay has broken the lines where the PDF breaks them; the canvas only aligns each in the
// column's text width, as the PDF does.
void CanvasSink::TextLine(const SinkTextLine& line) {
    const T_Column& c = line.Column;
    canvas_.SetFont(line.Font.Descriptor, line.Font.Colour);
    canvas_.DrawText(c.TextLeft(), double(line.Top) + line.Offset, c.TextWidth(), 0, std::string(line.Text),
                     line.Flags & (FlagLeft | FlagCentre | FlagRight), 0);
}

void CanvasSink::Line(const T_Line& cmd, const LineStyleEntry& style) {
    canvas_.SetLineStyle(style.LineWidth, style.DashStyle, style.Colour);
    canvas_.DrawLine(RoundEven(cmd.X1), RoundEven(cmd.Y1), RoundEven(cmd.X2), RoundEven(cmd.Y2));
}

void CanvasSink::Surface(const T_Surface& cmd) {
    std::vector<std::pair<int, int>> points;
    for (const TRefPos& p : cmd.Points) {
        points.emplace_back(RoundEven(p.X), RoundEven(p.Y));
    }
    canvas_.FillPolygon(points, cmd.Colour);
}

void CanvasSink::Frame(const SinkFrame& frame, const LineStyleEntry& style) {
    const int left = RoundEven(frame.Left);
    const int right = RoundEven(frame.Left + frame.Width);
    const int top = RoundEven(paperHeight_ - frame.Bottom - frame.Height);
    const int bottom = RoundEven(paperHeight_ - frame.Bottom);
    canvas_.SetLineStyle(style.LineWidth, style.DashStyle, style.Colour);
    canvas_.DrawLine(left, top, right, top);
    canvas_.DrawLine(right, top, right, bottom);
    canvas_.DrawLine(right, bottom, left, bottom);
    canvas_.DrawLine(left, bottom, left, top);
}
