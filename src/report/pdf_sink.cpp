#include "report/pdf_sink.h"

#include "report/report_internal.h"

void PdfSink::BeginPage(std::int32_t page, const PaperFormat& paper) {
    page_ = page;
    paperHeight_ = paper.PaperHeight;
}

void PdfSink::Background(const T_Column& c, float top, float height, std::int32_t colour, bool painted) {
    if (!painted) {
        return;
    }
    TPdfRect r;
    r.Page = page_;
    r.X = c.Left;
    r.Y = RoundToSingle(paperHeight_ - top - height);
    r.Height = height;
    r.Width = c.Width;
    r.Colour = colour;
    r.Fill = true;
    elements_.emplace_back(r);
}

void PdfSink::Borders(const T_Column& c, float top, std::int32_t layoutHeight, const BorderEntry& border,
                      const LineStyleEntry& style) {
    const float yTop = RoundToSingle(paperHeight_ - top);
    const float yBottom = RoundToSingle(paperHeight_ - top - layoutHeight);
    const float right = RoundToSingle(double(c.Left) + c.Width);
    const auto line = [&](float x1, float y1, float x2, float y2) {
        elements_.emplace_back(
            TPdfLine{page_, style.LineWidth, x1, y1, x2, y2, style.Colour, style.DashStyle});
    };
    if (border.Sides & 1) {
        line(c.Left, yTop, c.Left, yBottom);
    }
    if (border.Sides & 2) {
        line(right, yTop, right, yBottom);
    }
    if (border.Sides & 4) {
        line(c.Left, yTop, right, yTop);
    }
    if (border.Sides & 8) {
        line(c.Left, yBottom, right, yBottom);
    }
}

void PdfSink::TextLine(const SinkTextLine& line) {
    const T_Column& c = line.Column;
    TPdfTexte t;
    t.Page = page_;
    t.FontIndex = line.FontIndex;
    t.Size = texts_.Keep(line.Font.Size);
    // Aligned between the column's inner edges, so that no line passes them.
    t.X = c.TextLeft();
    if (line.Flags & FlagRight) {
        t.X = RoundToSingle(double(c.Left) + c.Width - c.Margin - line.Width);
    }
    if (line.Flags & FlagCentre) {
        t.X = RoundToSingle(double(c.TextLeft()) + (double(c.TextWidth()) - line.Width) / 2);
    }
    t.Y = RoundToSingle(paperHeight_ - line.Top - line.Font.Ascent - line.Offset);
    t.Width = c.Width;
    // A line of a pooled text is already kept; only made texts (page numbers) need a copy.
    t.Text = line.KeptByReport ? line.Text : texts_.Keep(line.Text);
    t.Colour = line.Font.Colour;
    elements_.emplace_back(std::move(t));
}

void PdfSink::Line(const T_Line& cmd, const LineStyleEntry& style) {
    elements_.emplace_back(TPdfLine{page_, style.LineWidth, cmd.X1, RoundToSingle(paperHeight_ - cmd.Y1),
                                    cmd.X2, RoundToSingle(paperHeight_ - cmd.Y2), style.Colour,
                                    style.DashStyle});
}

void PdfSink::Surface(const T_Surface& cmd) {
    TPdfSurf s;
    s.Page = page_;
    s.Colour = cmd.Colour;
    for (const TRefPos& p : cmd.Points) {
        s.Points.push_back(TRefPos{p.X, RoundToSingle(paperHeight_ - p.Y)});
    }
    elements_.emplace_back(std::move(s));
}

void PdfSink::Frame(const SinkFrame& frame, const LineStyleEntry& style) {
    TPdfRect r;
    r.Page = page_;
    r.LineWidth = style.LineWidth;
    r.X = RoundToSingle(frame.Left);
    r.Y = RoundToSingle(frame.Bottom);
    r.Height = RoundToSingle(frame.Height);
    r.Width = RoundToSingle(frame.Width);
    r.Colour = style.Colour;
    r.Stroke = true;
    r.DashStyle = style.DashStyle;
    elements_.emplace_back(r);
}
