#include "report/report.h"

#include "report/canvas_sink.h"
#include "report/pdf_sink.h"
#include "report/report_internal.h"

#include <algorithm>

namespace {

const PaperFormat Papers[9] = {
    {842, 595, 10, 11, 586, 822}, {792, 612, 13, 13, 599, 780}, {1008, 612, 13, 13, 599, 996},
    {756, 522, 14, 13, 508, 744}, {684, 297, 13, 13, 284, 672}, {540, 279, 13, 13, 266, 528},
    {624, 312, 14, 13, 297, 611}, {649, 459, 13, 13, 446, 637}, {708, 499, 14, 13, 485, 696},
};

} // namespace

std::optional<PaperFormat> PaperOfType(std::int32_t paperType) {
    if (paperType < 0 || paperType > 8) {
        return std::nullopt;
    }
    return Papers[paperType];
}

T_Report::T_Report(FontMetrics& metrics) : metrics_(metrics) {}

float T_Report::ToPoints(float x) const {
    const long double v = measureUnit_ == 0 ? (long double)x * 72 / 25.4L : (long double)x * 72;
    return static_cast<float>(v);
}

float T_Report::FromPoints(float x) const {
    const long double v = measureUnit_ == 0 ? (long double)x * 25.4L / 72 : (long double)x / 72;
    return static_cast<float>(v);
}

void T_Report::ApplyPaper() {
    if (const auto paper = PaperOfType(paperType_)) {
        paper_ = *paper;
    }
    if (orientation_ == 1) {
        std::swap(paper_.PaperHeight, paper_.PaperWidth);
        std::swap(paper_.PrintTop, paper_.PrintLeft);
        std::swap(paper_.PrintRight, paper_.PrintBottom);
    }
}

void T_Report::StartDocument(std::int32_t orientation, std::int32_t paperType, std::int32_t measureUnit,
                             std::uint8_t languageChar, bool preview) {
    LanguageChar = languageChar;
    orientation_ = orientation;
    paperType_ = paperType;
    measureUnit_ = measureUnit;
    preview_ = preview;
    finished_ = false;
    ApplyPaper();
    lastFont_ = -1;
    lastLineSpacing_ = -1;
    currentGroup_.reset();
}

void T_Report::AddSection(float left, float right, float top, float bottom, float columnMargin,
                          std::int32_t orientation) {
    if (finished_) {
        return;
    }
    orientation_ = orientation;
    ApplyPaper();
    area_.AreaLeft = std::max(ToPoints(left), paper_.PrintLeft);
    area_.AreaRight = std::min(paper_.PrintRight, RoundToSingle(paper_.PaperWidth - double(ToPoints(right))));
    area_.AreaTop = std::max(ToPoints(top), paper_.PrintTop);
    area_.AreaBottom =
        std::min(paper_.PrintBottom, RoundToSingle(paper_.PaperHeight - double(ToPoints(bottom))));
    headerHeight_ = bodyHeight_ = footerHeight_ = 0;
    ++currentSection_;
    CloseLastPage();
    sections_.emplace_back(paper_, area_, currentSection_);
    everyPageRecords_.push_back(0);
    sections_.back().Columns.push_back(T_Column{area_.AreaLeft,
                                                RoundToSingle(double(area_.AreaRight) - area_.AreaLeft),
                                                ToPoints(columnMargin), White});
}

void T_Report::NewPage() {
    if (finished_) {
        return;
    }
    if (sections_.empty()) {
        throw ListIndexError(-1);
    }
    ++currentPage_;
    CloseLastPage();
    sections_.back().AddPage(currentPage_);
    pageIndex_.emplace_back(sections_.size() - 1, sections_.back().Pages.size() - 1);
    currentY_ = RoundToSingle(double(area_.AreaTop) + headerHeight_);
    bodyHeight_ = 0;
}

void T_Report::CloseLastPage() {
    if (!sections_.empty() && !sections_.back().Pages.empty()) {
        sections_.back().Pages.back().Commands.shrink_to_fit();
    }
}

std::int32_t T_Report::AddFont(const std::string& descriptor, std::int32_t colour) {
    T_Font font;
    font.Descriptor = descriptor;
    font.Colour = colour;
    font.Size = FontSizeText(descriptor);
    font.Ascent = metrics_.Ascent(descriptor);
    font.Height = metrics_.Height(descriptor);
    fonts_.push_back(std::move(font));
    return static_cast<std::int32_t>(fonts_.size() - 1);
}

std::int32_t T_Report::AddColumn(float left, float width, float margin, std::int32_t backColour) {
    T_Section& s = At(sections_, currentSection_ - 1);
    T_Column c;
    c.Left = std::max(ToPoints(left), s.Area.AreaLeft);
    c.Width = std::min(ToPoints(width), RoundToSingle(double(s.Area.AreaRight) - s.Area.AreaLeft));
    c.Margin = ToPoints(margin);
    c.BackColour = backColour;
    sections_.back().Columns.push_back(c);
    return static_cast<std::int32_t>(sections_.back().Columns.size() - 1);
}

std::int32_t T_Report::AddLineSpacing(float above, float between, float below) {
    auto points = [this](float v) { return v > 0 ? static_cast<float>(RoundEven(ToPoints(v))) : 0.0f; };
    lineSpacings_.push_back(T_LineSpace{points(above), points(between), points(below)});
    return static_cast<std::int32_t>(lineSpacings_.size() - 1);
}

std::int32_t T_Report::AddBackColour(std::int32_t colour) {
    backColours_.push_back(BackColourEntry{colour});
    return static_cast<std::int32_t>(backColours_.size() - 1);
}

std::int32_t T_Report::AddLineStyle(float lineWidth, std::int32_t colour, std::int32_t dashStyle) {
    lineStyles_.push_back(LineStyleEntry{lineWidth, colour, dashStyle});
    return static_cast<std::int32_t>(lineStyles_.size() - 1);
}

std::int32_t T_Report::AddBorder(std::int32_t sides, std::int32_t lineStyle) {
    borders_.push_back(BorderEntry{sides, lineStyle});
    return static_cast<std::int32_t>(borders_.size() - 1);
}

T_Section& T_Report::Section() {
    return At(sections_, currentSection_ - 1);
}

T_Column T_Report::ColumnFor(std::int32_t column, float x) {
    if (column >= 0) {
        return At(Section().Columns, column);
    }
    // A text without a column runs from its own x (or the area's left) to the paper's right edge.
    T_Column c;
    c.Left = x > 0 ? x : area_.AreaLeft;
    c.Width = RoundToSingle(double(Section().Paper.PaperWidth) - c.Left);
    c.Margin = 0;
    c.BackColour = White;
    return c;
}

const T_LineSpace& T_Report::SpacingFor(std::int32_t lineSpacing) {
    if (lineSpacings_.empty()) {
        AddLineSpacing(0, 0, 0);
    }
    lastLineSpacing_ = lineSpacing;
    return At(lineSpacings_, lineSpacing);
}

std::int32_t T_Report::HalfBorder(std::int32_t column, std::int32_t border) {
    if (column < 0 || border < 0) {
        return 0;
    }
    const LineStyleEntry& style = At(lineStyles_, At(borders_, border).LineStyle);
    return RoundEven(style.LineWidth) / 2;
}

bool T_Report::BottomBorder(std::int32_t border) {
    return border >= 0 && (At(borders_, border).Sides & 8) != 0;
}

std::int32_t T_Report::Width(std::int32_t font, std::string_view text) {
    return metrics_.TextWidth(At(fonts_, font).Descriptor, text);
}

void T_Report::WrapLine(std::string_view text, double width, std::int32_t font,
                        std::vector<std::string_view>& lines) {
    const std::size_t first = lines.size();
    // The line being filled is text[lineStart, i), measured whole: the sum of its tokens' widths,
    // each rounded up, can only exceed its width, so below the limit the sum decides and near it
    // the line is measured.
    std::size_t lineStart = 0;
    std::int64_t lineWidth = 0;
    std::size_t i = 0;
    const auto separator = [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; };
    while (i < text.size()) {
        std::size_t end = i + 1;
        if (!separator(text[i])) {
            while (end < text.size() && !separator(text[end])) {
                ++end;
            }
        }
        const std::int32_t w = Width(font, text.substr(i, end - i));
        std::int64_t candidate = lineWidth + w;
        if (lineWidth > 0 && candidate > width) {
            candidate = Width(font, text.substr(lineStart, end - lineStart));
        }
        if (lineWidth > 0 && candidate > width) {
            // The line loses its trailing blanks and controls; a line left empty gives up the
            // break before it as well, and the line above loses its own.
            std::size_t lineEnd = i;
            for (;;) {
                while (lineEnd > lineStart && static_cast<unsigned char>(text[lineEnd - 1]) < 33) {
                    --lineEnd;
                }
                if (lineEnd > lineStart || lines.size() == first) {
                    break;
                }
                lineStart = static_cast<std::size_t>(lines.back().data() - text.data());
                lineEnd = lineStart + lines.back().size();
                lines.pop_back();
            }
            lines.push_back(text.substr(lineStart, lineEnd - lineStart));
            lineStart = i;
            lineWidth = w;
        } else {
            lineWidth = candidate;
        }
        i = end;
    }
    lines.push_back(text.substr(lineStart));
}

void T_Report::WrappedLines(double width, std::string_view text, std::int32_t font,
                            std::vector<std::string_view>& lines) {
    lines.clear();
    if (text.empty()) {
        return;
    }
    ForEachBrokenLine(text, [&](std::string_view line) { WrapLine(line, width, font, lines); });
}

std::string T_Report::WrapText(std::string_view text, double width, std::int32_t font) {
    std::vector<std::string_view> lines;
    WrapLine(text, width, font, lines);
    std::string result;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        result += i > 0 ? "\r\n" : "";
        result += lines[i];
    }
    return result;
}

std::vector<std::string> T_Report::TextLines(double width, std::string_view text, std::int32_t font) {
    WrappedLines(width, text, font, scratchLines_);
    return std::vector<std::string>(scratchLines_.begin(), scratchLines_.end());
}

std::int32_t T_Report::LinesHeight(std::size_t lines, std::int32_t font, std::int32_t interline) {
    const auto n = static_cast<std::int32_t>(lines);
    return n * At(fonts_, font).Height + interline * (n - 1);
}

std::int32_t T_Report::TextHeight(double width, std::string_view text, std::int32_t font,
                                  std::int32_t interline) {
    WrappedLines(width, text, font, scratchLines_);
    return LinesHeight(scratchLines_.size(), font, interline);
}

std::string T_Report::PageNumberText(const T_Number& number) const {
    const std::string caption(textPool_.Texts().at(static_cast<std::size_t>(number.CaptionIndex)));
    const std::string ofWord(textPool_.Texts().at(static_cast<std::size_t>(number.OfWordIndex)));
    std::int32_t value = 0;
    std::int32_t total = 0;
    switch (number.Kind) {
    case 0:
        value = currentPage_;
        total = PageTotal();
        break;
    case 1:
        value = currentSection_;
        total = static_cast<std::int32_t>(sections_.size());
        break;
    case 2:
        value = pageInSection_;
        total = currentSection_ >= 1 ? sections_[static_cast<std::size_t>(currentSection_ - 1)].PageCount : 0;
        break;
    default:
        return caption;
    }
    std::string text = caption + " " + std::to_string(value);
    if (number.WithTotal) {
        text += " " + ofWord + " " + std::to_string(total);
    }
    return text;
}

void T_Report::FinishDocument() {
    finished_ = true;
    pdfElements_.clear();
    pdfTexts_.Clear();
    pdfSummary_ = PdfElementSummary{};
    pdfSummary_.PageStart.push_back(0);
    pdfSummary_.FirstOfFont.assign(fonts_.size(), PdfElementSummary::NoRecord);
    if (sections_.empty()) {
        return;
    }
    CloseLastPage();
    // The layout writes no more texts: their index gives back its room.
    textPool_.ReleaseIndex();
    for (const T_Section& s : sections_) {
        currentSection_ = s.Number;
        if (!s.Pages.empty()) {
            pageInSection_ = 1;
            currentPage_ = 1;
        }
    }
    // Room for every record at once: a long report's records are never moved to a larger store.
    pdfElements_.reserve(ElementBound());
    PdfSink pdf(pdfElements_, pdfTexts_);
    for (std::int32_t p = 1; p <= PageTotal(); ++p) {
        RenderPage(p, pdf);
        // The page's records are noted while they are still in the processor's cache.
        for (std::size_t k = pdfSummary_.PageStart.back(); k < pdfElements_.size(); ++k) {
            if (const auto* t = std::get_if<TPdfTexte>(&pdfElements_[k])) {
                pdfSummary_.TextBytes += t->Text.size();
                if (t->FontIndex >= 0 && static_cast<std::size_t>(t->FontIndex) < fonts_.size()) {
                    auto& first = pdfSummary_.FirstOfFont[static_cast<std::size_t>(t->FontIndex)];
                    first = std::min(first, k);
                }
            } else if (const auto* surface = std::get_if<TPdfSurf>(&pdfElements_[k])) {
                pdfSummary_.Corners += surface->Points.size();
            }
        }
        pdfSummary_.PageStart.push_back(pdfElements_.size());
    }
    // The preview opens on the first page, not on the page the pass ended on.
    if (PageTotal() > 0) {
        SelectPage(1);
    }
    if (preview_ && previewHandler_) {
        previewHandler_(*this);
    }
}

std::pair<std::size_t, std::size_t> T_Report::PageAt(std::int32_t page) const {
    return pageIndex_[static_cast<std::size_t>(page - 1)];
}

void T_Report::SelectPage(std::int32_t page) {
    if (page < 1 || page > PageTotal()) {
        throw ListIndexError(page - 1);
    }
    const auto [si, pi] = PageAt(page);
    currentPage_ = page;
    currentSection_ = sections_[si].Number;
    pageInSection_ = sections_[si].Pages[pi].NumberInSection;
}

void T_Report::PaintPage(Canvas& canvas) {
    CanvasSink sink(canvas);
    RenderPage(currentPage_, sink);
}
