#pragma once

#include "report/report_commands.h"

#include <cstdint>
#include <string_view>

// One line of a text or a page number as the replay hands it on. Positions are the layout's:
// points from the paper's top left, y growing downwards.
struct SinkTextLine {
    const T_Font& Font;
    std::int32_t FontIndex = 0;
    // The text's column (a text without one gets a column from its x to the paper's right edge).
    const T_Column& Column;
    // Alignment bits of the command (1 left, 2 centred, 4 right); the replay has already wrapped.
    std::int32_t Flags = 0;
    // The text's top, and this line's distance below it.
    float Top = 0;
    double Offset = 0;
    std::string_view Text;
    // The line's width as the report measures it.
    std::int32_t Width = 0;
    // True when Text lies in the report's own text pool, which outlives what the sink makes of it.
    bool KeptByReport = false;
};

// A frame around a zone of the writing area, in PDF page space (the bottom edge measured up
// from the paper's bottom), where the zone heights are those at the end of the layout.
struct SinkFrame {
    double Left = 0;
    double Width = 0;
    double Bottom = 0;
    double Height = 0;
};

// What the replay of the report's pages draws into: the PDF element records (PdfSink) or a
// canvas (CanvasSink). The replay decides what a page shows, line by line; a sink decides only
// how its medium shows it.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    // Called before anything of the page, with its document number and its section's paper.
    virtual void BeginPage(std::int32_t page, const PaperFormat& paper) = 0;
    // The background of a text's or a space's box over the column's whole width. painted is
    // false for a white column without a back colour: a sink may then leave the paper as it is.
    virtual void Background(const T_Column& column, float top, float height, std::int32_t colour,
                            bool painted) = 0;
    // The sides of a border (1 left, 2 right, 4 top, 8 bottom) around a box of layoutHeight.
    virtual void Borders(const T_Column& column, float top, std::int32_t layoutHeight,
                         const BorderEntry& border, const LineStyleEntry& style) = 0;
    virtual void TextLine(const SinkTextLine& line) = 0;
    virtual void Line(const T_Line& line, const LineStyleEntry& style) = 0;
    virtual void Surface(const T_Surface& surface) = 0;
    virtual void Frame(const SinkFrame& frame, const LineStyleEntry& style) = 0;
};
