#pragma once

#include "report/pdf_elements.h"
#include "report/report_sink.h"
#include "report/text_blocks.h"

#include <vector>

// Turns the replay into PDF element records: PDF page space (origin bottom left, y up), only what
// paints something on white paper, texts placed by the PDF's rules.
class PdfSink : public ReportSink {
public:
    // The records' texts are kept in texts, which must outlive the records.
    PdfSink(std::vector<TPdfElement>& elements, TextBlocks& texts) : elements_(elements), texts_(texts) {}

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
    std::vector<TPdfElement>& elements_;
    TextBlocks& texts_;
    std::int32_t page_ = 0;
    double paperHeight_ = 0;
};
