#pragma once

#include "report/canvas.h"
#include "report/distinct_texts.h"
#include "report/font_metrics.h"
#include "report/pdf_elements.h"
#include "report/report_commands.h"
#include "report/report_sink.h"
#include "report/text_blocks.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct DocInfoRecord {
    std::string Title;
    std::string Author;
};

// What the PDF writer needs of the element records without reading them all, noted by the PDF
// pass as it makes them.
struct PdfElementSummary {
    // The records of document page p (from 1) are PdfElements()[PageStart[p - 1], PageStart[p]).
    std::vector<std::size_t> PageStart;
    // By font index, the first text record in that font (NoRecord for none). Every record of a
    // font carries that font's size.
    static constexpr std::size_t NoRecord = static_cast<std::size_t>(-1);
    std::vector<std::size_t> FirstOfFont;
    // The bytes of every text record's text, and the corners of every polygon.
    std::size_t TextBytes = 0;
    std::size_t Corners = 0;
};

// The row of the paper table for types 0..8 (A4, Letter, Legal, Executive, envelopes, B5).
std::optional<PaperFormat> PaperOfType(std::int32_t paperType);

// The report engine: lays out what the caller writes as it is written (report_layout.cpp), then
// replays the pages (report_replay.cpp) into a sink: the PDF element records (FinishDocument) and,
// for the preview, a canvas (PaintPage).
class T_Report {
public:
    explicit T_Report(FontMetrics& metrics);
    T_Report(const T_Report&) = delete;
    T_Report& operator=(const T_Report&) = delete;

    std::uint8_t LanguageChar = 0;

    // Set-up. Lengths are in the measure unit given to StartDocument (0 millimetres, else inches).
    float ToPoints(float x) const;
    float FromPoints(float x) const;
    void StartDocument(std::int32_t orientation, std::int32_t paperType, std::int32_t measureUnit,
                       std::uint8_t languageChar, bool preview);
    void AddSection(float left, float right, float top, float bottom, float columnMargin,
                    std::int32_t orientation);
    void NewPage();
    std::int32_t AddFont(const std::string& descriptor, std::int32_t colour);
    std::int32_t AddColumn(float left, float width, float margin, std::int32_t backColour);
    std::int32_t AddLineSpacing(float above, float between, float below);
    std::int32_t AddBackColour(std::int32_t colour);
    std::int32_t AddLineStyle(float lineWidth, std::int32_t colour, std::int32_t dashStyle);
    std::int32_t AddBorder(std::int32_t sides, std::int32_t lineStyle);

    // Writing. Horizontal: > 0 a position, -2 left, -3 centred, -4 right. Vertical: > 0 a position,
    // -1 stay on the line, -2 close the line and go below. Each text is kept, measured, previewed
    // and printed in its printable form (PrintableText, win_ansi.h).
    void WriteHeaderText(float horizontal, float vertical, const std::string& text, std::int32_t column,
                         std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                         std::int32_t border);
    float WritePageText(float horizontal, float vertical, const std::string& text, std::int32_t column,
                        std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                        std::int32_t border);
    void WriteFooterPageNumber(float horizontal, float vertical, const std::string& caption,
                               const std::string& ofWord, bool withTotal, std::int32_t column,
                               std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                               std::int32_t border);
    void AddHeaderSpace(std::int32_t column, std::int32_t backColour, float height);
    void OpenGroup(bool newPageFirst);
    void CloseGroup(bool newPageAfter);
    // Lines, polygons (points in points from the top left) and zone frames of the current page.
    void ProcessLine(std::int32_t lineStyle, float x1, float y1, float x2, float y2);
    void ProcessSurface(std::int32_t colour, const T_Points& points);
    void ProcessFrame(std::int32_t lineStyle, std::int32_t zone);

    // Closes the layout and runs the PDF pass over every page; with the preview asked for, then
    // calls the preview handler (the window shows the report modally) with the first page selected.
    void FinishDocument();
    void SetPreviewHandler(std::function<void(T_Report&)> handler) { previewHandler_ = std::move(handler); }
    // Replays document page `page` (from 1) into sink: its section's header, the page's own
    // commands, the footer, then the frames. Selects the page.
    void RenderPage(std::int32_t page, ReportSink& sink);
    // Draws the selected page (SelectPage) on the canvas.
    void PaintPage(Canvas& canvas);
    // Throws ListIndexError for a page the document does not have.
    void SelectPage(std::int32_t page);

    // Wraps one line of text to width (points): breaks become CR LF; each line, measured whole, is
    // at most width wide, but a word wider than width stays whole.
    std::string WrapText(std::string_view text, double width, std::int32_t font);
    // n lines of the text wrapped to width: n × height + interline × (n − 1).
    std::int32_t TextHeight(double width, std::string_view text, std::int32_t font, std::int32_t interline);
    // The lines of a text as TextHeight counts them.
    std::vector<std::string> TextLines(double width, std::string_view text, std::int32_t font);
    std::string PageNumberText(const T_Number& number) const;

    // True from FinishDocument on: the layout takes no more pages, sections or commands.
    bool Finished() const { return finished_; }
    bool Preview() const { return preview_; }
    std::int32_t PageTotal() const { return static_cast<std::int32_t>(pageIndex_.size()); }
    std::int32_t CurrentPage() const { return currentPage_; }
    std::int32_t CurrentSection() const { return currentSection_; }
    std::int32_t PageInSection() const { return pageInSection_; }
    const PaperFormat& Paper() const { return paper_; }
    const PageArea& Area() const { return area_; }
    float HeaderHeight() const { return headerHeight_; }
    float BodyHeight() const { return bodyHeight_; }
    float FooterHeight() const { return footerHeight_; }
    float CurrentY() const { return currentY_; }
    const std::vector<T_Section>& Sections() const { return sections_; }
    const std::vector<T_Font>& Fonts() const { return fonts_; }
    const std::vector<T_LineSpace>& LineSpacings() const { return lineSpacings_; }
    const std::vector<std::string_view>& TextPool() const { return textPool_.Texts(); }
    const std::vector<TPdfElement>& PdfElements() const { return pdfElements_; }
    const PdfElementSummary& PdfSummary() const { return pdfSummary_; }
    const DocInfoRecord& DocInfo() const { return docInfo_; }

private:
    std::pair<std::size_t, std::size_t> PageAt(std::int32_t page) const;
    T_Section& Section();
    T_Column ColumnFor(std::int32_t column, float x);
    const T_LineSpace& SpacingFor(std::int32_t lineSpacing);
    std::int32_t HalfBorder(std::int32_t column, std::int32_t border);
    bool BottomBorder(std::int32_t border);
    std::int32_t Width(std::int32_t font, std::string_view text);
    // Appends the lines of one line of text (no breaks of its own) wrapped to width, as views.
    void WrapLine(std::string_view text, double width, std::int32_t font,
                  std::vector<std::string_view>& lines);
    // The lines of a text as TextHeight counts them, as views into it.
    void WrappedLines(double width, std::string_view text, std::int32_t font,
                      std::vector<std::string_view>& lines);
    std::int32_t LinesHeight(std::size_t lines, std::int32_t font, std::int32_t interline);
    void ApplyPaper();
    // A page that is left takes no more commands: it gives back the room kept for them.
    void CloseLastPage();

    // lineCount: the lines the text wraps into when the caller has counted them, else -1.
    float ProcessText(const T_WriteText& cmd, float vertical, std::int32_t zone, std::int32_t lineCount = -1);
    float ProcessPageNumber(const T_Number& cmd, float vertical, std::int32_t zone);
    float ProcessSpace(std::int32_t column, std::int32_t backColour, float y, float height,
                       std::int32_t zone);
    float PlaceLine(std::int32_t zone, float vertical, std::int32_t height, std::int32_t layoutHeight,
                    const T_LineSpace& spacing, std::int32_t border, std::int32_t halfBorder, bool body);
    void FlushLine(std::int32_t zone);
    void ShiftFooter(double d);
    void ShiftLine(double d);
    void ShiftGroup(double d);
    T_WriteText TextCommand(float horizontal, std::string_view text, std::int32_t column, std::int32_t font,
                            std::int32_t lineSpacing, std::int32_t backColour, std::int32_t border);
    void WriteBodyText(float horizontal, float vertical, std::string_view text, std::int32_t column,
                       std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                       std::int32_t border, std::int32_t lineCount);

    void ReplayText(ReportSink& sink, const T_WriteText& cmd);
    void ReplayPageNumber(ReportSink& sink, const T_Number& cmd);
    void ReplaySpace(ReportSink& sink, const T_Space& cmd);
    void ReplayFrame(ReportSink& sink, const T_Frame& frame);
    // At least as many element records as the PDF pass makes of a command of section s; the
    // layout adds them up as it makes the commands (NoteRecords), so that the pass knows how
    // many records the document will have without reading every command once more.
    std::size_t RecordBound(const T_Section& s, const T_Command& command) const;
    void NoteRecords(std::int32_t zone, std::size_t records);
    std::size_t ElementBound() const;
    // A box's background: the back colour when one is given, else the column's.
    void ReplayBackground(ReportSink& sink, const T_Column& column, float top, float height,
                          std::int32_t backColour);
    void ReplayBox(ReportSink& sink, const T_Column& column, float top, std::int32_t layoutHeight,
                   std::int32_t backColour, std::int32_t border);

    FontMetrics& metrics_;
    std::function<void(T_Report&)> previewHandler_;

    PaperFormat paper_;
    std::int32_t paperType_ = 0;
    std::int32_t orientation_ = 0;
    PageArea area_;
    std::int32_t measureUnit_ = 0;
    bool finished_ = false;
    bool preview_ = false;
    std::int32_t lastFont_ = -1;
    std::int32_t lastLineSpacing_ = -1;
    std::int32_t currentSection_ = 0;
    std::int32_t currentPage_ = 0;
    std::int32_t pageInSection_ = 0;
    float currentY_ = 0;
    float headerHeight_ = 0;
    float bodyHeight_ = 0;
    float footerHeight_ = 0;

    std::vector<T_Section> sections_;
    DistinctTexts textPool_;
    std::vector<T_Font> fonts_;
    std::vector<T_LineSpace> lineSpacings_;
    std::vector<BackColourEntry> backColours_;
    std::vector<LineStyleEntry> lineStyles_;
    std::vector<BorderEntry> borders_;
    T_WriteLine currentLine_;
    std::optional<T_Group> currentGroup_;
    CommandList spareGroupCommands_;
    // The records bound of the body's commands, and per section that of the header's, footer's
    // and frames', which every page of the section repeats.
    std::size_t bodyRecords_ = 0;
    std::vector<std::size_t> everyPageRecords_;
    std::vector<TPdfElement> pdfElements_;
    // The texts of the text records, kept end to end rather than one allocation each.
    TextBlocks pdfTexts_;
    PdfElementSummary pdfSummary_;
    DocInfoRecord docInfo_;
    // Document page number - 1 -> (section index, page index), so a page is found in one step.
    std::vector<std::pair<std::size_t, std::size_t>> pageIndex_;
    // The lines of the text being measured or replayed; neither is ever re-entered.
    std::vector<std::string_view> scratchLines_;
};
