// The replay of a finished document's pages into a sink: what each command shows, line by line.
#include "report/report.h"
#include "report/report_internal.h"

#include <bit>

// Draws one page through the sink. First the page is selected and the sink is told its number and
// its section's paper. Then the section's header commands, this page's own commands and the
// section's footer commands are replayed, and the section's frames last. A sink therefore receives
// the frames after all the content.
void T_Report::RenderPage(std::int32_t page, ReportSink& sink) {
    SelectPage(page);
    const auto [si, pi] = PageAt(page);
    const T_Section& s = sections_[si];
    sink.BeginPage(currentPage_, s.Paper);
    // Dispatches each command on its variant alternative. Texts, page numbers and spaces need the
    // report's fonts, spacings and columns. A line needs only its line style.
    const auto replay = [this, &sink](const T_Command& c) {
        std::visit(
            [this, &sink](const auto& cmd) {
                using C = std::decay_t<decltype(cmd)>;
                if constexpr (std::is_same_v<C, T_WriteText>) {
                    ReplayText(sink, cmd);
                } else if constexpr (std::is_same_v<C, T_Number>) {
                    ReplayPageNumber(sink, cmd);
                } else if constexpr (std::is_same_v<C, T_Space>) {
                    ReplaySpace(sink, cmd);
                } else if constexpr (std::is_same_v<C, T_Line>) {
                    sink.Line(cmd, At(lineStyles_, cmd.LineStyle));
                } else {
                    sink.Surface(cmd);
                }
            },
            c);
    };
    for (const T_Command& c : s.HeaderCommands) {
        replay(c);
    }
    for (const T_Command& c : s.Pages[pi].Commands) {
        replay(c);
    }
    for (const T_Command& c : s.FooterCommands) {
        replay(c);
    }
    for (const T_Frame& f : s.Frames) {
        ReplayFrame(sink, f);
    }
}

void T_Report::ReplayBackground(ReportSink& sink, const T_Column& c, float top, float height,
                                std::int32_t backColour) {
    // The box is painted when the column is not white or the command names a back colour. For a
    // white column with backColour -1, painted is false and the colour stays White.
    const bool painted = c.BackColour != White || backColour >= 0;
    // A command's back colour, an index into backColours_, overrides the column's own colour.
    const std::int32_t colour = backColour >= 0 ? At(backColours_, backColour).Colour : c.BackColour;
    sink.Background(c, top, height, colour, painted);
}

void T_Report::ReplayBox(ReportSink& sink, const T_Column& c, float top, std::int32_t layoutHeight,
                         std::int32_t backColour, std::int32_t border) {
    // The background goes to the sink before the borders, so the border lines come after it.
    ReplayBackground(sink, c, top, static_cast<float>(layoutHeight), backColour);
    // A negative border index means no border.
    if (border >= 0) {
        const BorderEntry& bd = At(borders_, border);
        sink.Borders(c, top, layoutHeight, bd, At(lineStyles_, bd.LineStyle));
    }
}

void T_Report::ReplayText(ReportSink& sink, const T_WriteText& cmd) {
    const std::string_view text = textPool_.Texts().at(static_cast<std::size_t>(cmd.TextIndex));
    const T_Font& font = At(fonts_, cmd.Font);
    const T_LineSpace sp = SpacingFor(cmd.LineSpacing);
    const T_Column c = ColumnFor(cmd.Column, cmd.X);
    // The layout counted the lines with this column and font; a text of one line is drawn whole.
    std::size_t lineCount = static_cast<std::size_t>(cmd.LineCount);
    const bool wrapAgain = lineCount > 1;
    if (wrapAgain) {
        WrappedLines(c.TextWidth(), text, cmd.Font, scratchLines_);
        lineCount = scratchLines_.size();
    }
    // Example: 3 lines, with Between rounded even, plus Above and Below summed before rounding,
    // make the box height.
    const std::int32_t layoutHeight =
        LinesHeight(lineCount, cmd.Font, RoundEven(sp.Between)) + RoundEven(double(sp.Below) + sp.Above);
    // The box starts sp.Above above the text's Y, so the spacing above a text lies inside its
    // painted background.
    ReplayBox(sink, c, RoundToSingle(double(cmd.Y) - sp.Above), layoutHeight, cmd.BackColour, cmd.Border);

    // Line i sits i times (font height plus spacing between) below the text's top. Example: height
    // 10 and Between 2 put the third line (i = 2) 24 points down.
    const auto emit = [&](std::string_view line, std::size_t i, std::int32_t w) {
        sink.TextLine(SinkTextLine{font, cmd.Font, c, cmd.Flags, cmd.Y,
                                   double(i) * (double(font.Height) + sp.Between), line, w, true});
    };
    const std::int32_t whole = Width(cmd.Font, text);
    // A text holding a line break always takes the path of several lines, so that it prints on
    // as many lines as the layout made room for.
    const bool hasBreak = HasBreak(text);
    // The test is strict: a text exactly as wide as its column takes the path of several lines.
    if (whole < c.TextWidth() && !hasBreak) {
        emit(text, 0, whole);
        return;
    }
    // Without the wrap flag, a text is split only at its line breaks. Each piece is drawn at its
    // own width, even one wider than the column.
    if (!(cmd.Flags & FlagWrap)) {
        std::size_t i = 0;
        ForEachBrokenLine(text, [&](std::string_view line) {
            emit(line, i, Width(cmd.Font, line));
            ++i;
        });
        return;
    }
    // Here the layout counted at most one line, so scratchLines_ has not been filled for this text
    // yet.
    if (!wrapAgain) {
        // One wrapped line without a break is the text itself.
        if (lineCount == 1 && !hasBreak) {
            emit(text, 0, whole);
            return;
        }
        // The text is wrapped now; this happens for a text with a break, or one wider than its
        // column.
        WrappedLines(c.TextWidth(), text, cmd.Font, scratchLines_);
    }
    for (std::size_t i = 0; i < scratchLines_.size(); ++i) {
        emit(scratchLines_[i], i, Width(cmd.Font, scratchLines_[i]));
    }
}

void T_Report::ReplayPageNumber(ReportSink& sink, const T_Number& cmd) {
    const T_Font& font = At(fonts_, cmd.Font);
    const T_LineSpace sp = SpacingFor(cmd.LineSpacing);
    const T_Column c = ColumnFor(cmd.Column, cmd.X);
    const std::string caption(textPool_.Texts().at(static_cast<std::size_t>(cmd.CaptionIndex)));
    const std::string ofWord(textPool_.Texts().at(static_cast<std::size_t>(cmd.OfWordIndex)));
    // The height is measured on the caption with a single zero for each number. The box is then
    // the same on every page, whatever numbers it shows.
    const std::int32_t layoutHeight =
        TextHeight(c.TextWidth(), caption + " 0 " + ofWord + " 0", cmd.Font, RoundEven(sp.Between)) +
        RoundEven(double(sp.Below) + sp.Above);
    ReplayBox(sink, c, RoundToSingle(double(cmd.Y) - sp.Above), layoutHeight, cmd.BackColour, cmd.Border);
    const std::string text = PageNumberText(cmd);
    // The page number is one line at offset 0. KeptByReport stays false because text is a local
    // string that ends with this call.
    sink.TextLine(SinkTextLine{font, cmd.Font, c, cmd.Flags, cmd.Y, 0, text, Width(cmd.Font, text)});
}

void T_Report::ReplaySpace(ReportSink& sink, const T_Space& cmd) {
    // A space without a column draws nothing, which matches RecordBound counting no records for
    // it.
    if (cmd.Column < 0) {
        return;
    }
    ReplayBackground(sink, ColumnFor(cmd.Column, 0), cmd.Y, cmd.Height, cmd.BackColour);
}

void T_Report::ReplayFrame(ReportSink& sink, const T_Frame& frame) {
    const LineStyleEntry& st = At(lineStyles_, frame.LineStyle);
    const T_Section& s = Section();
    const double paperHeight = s.Paper.PaperHeight;
    const PageArea& a = s.Area;
    SinkFrame box;
    switch (frame.Zone) {
    case ZoneHeader:
        // The area's edges are measured from the paper's top, while the frame's bottom is measured
        // up from the paper's bottom. Example: paper 842, AreaTop 20 and header 30 give bottom 792
        // and height 30, reaching up to 822, the area's top edge.
        box.Bottom = paperHeight - a.AreaTop - headerHeight_;
        box.Height = headerHeight_;
        break;
    case ZoneFooter:
        box.Bottom = paperHeight - a.AreaBottom;
        box.Height = footerHeight_;
        break;
    case ZoneBody:
        // The body lies between the footer and the header. Its bottom is raised by the footer's
        // height, and its height is the area less both zones.
        box.Bottom = paperHeight - a.AreaBottom + footerHeight_;
        box.Height = double(a.AreaBottom) - a.AreaTop - headerHeight_ - footerHeight_;
        break;
    // Any other zone frames the whole writing area.
    default:
        box.Bottom = paperHeight - a.AreaBottom;
        box.Height = double(a.AreaBottom) - a.AreaTop;
        break;
    }
    // Every zone takes the writing area's full width.
    box.Left = a.AreaLeft;
    box.Width = double(a.AreaRight) - a.AreaLeft;
    sink.Frame(box, st);
}

// Counts at most how many sink records a command produces. A box gives one record for its
// background, unless the column is white and there is no back colour, plus one for each side bit
// of its border. Example: a white column with back colour 2 and border sides 5 gives 1 + 2 = 3; a
// text of 3 lines then adds 3, for 6.
std::size_t T_Report::RecordBound(const T_Section& s, const T_Command& command) const {
    const auto box = [&](std::int32_t column, std::int32_t backColour, std::int32_t border) {
        // A column index beyond the section's columns is not counted as white, so its background
        // is counted.
        const bool white = column < 0 || (static_cast<std::size_t>(column) < s.Columns.size() &&
                                          s.Columns[static_cast<std::size_t>(column)].BackColour == White);
        std::size_t n = !white || backColour >= 0 ? 1 : 0;
        if (border >= 0 && static_cast<std::size_t>(border) < borders_.size()) {
            n += static_cast<std::size_t>(std::popcount(
                static_cast<std::uint32_t>(borders_[static_cast<std::size_t>(border)].Sides & 15)));
        }
        return n;
    };
    if (const auto* t = std::get_if<T_WriteText>(&command)) {
        // A text always counts at least one line, even when the layout counted none.
        return box(t->Column, t->BackColour, t->Border) + static_cast<std::size_t>(std::max(t->LineCount, 1));
    }
    if (const auto* number = std::get_if<T_Number>(&command)) {
        return box(number->Column, number->BackColour, number->Border) + 1;
    }
    if (const auto* space = std::get_if<T_Space>(&command)) {
        return space->Column >= 0 ? box(space->Column, space->BackColour, -1) : 0;
    }
    // Lines, surfaces and any other command each count one record.
    return 1;
}

// Body records are counted once. Header and footer records are added to the current section's
// entry, taking currentSection_ as one-based. ElementBound multiplies that entry by the section's
// page count.
void T_Report::NoteRecords(std::int32_t zone, std::size_t records) {
    if (zone == ZoneBody) {
        bodyRecords_ += records;
    } else {
        everyPageRecords_.at(static_cast<std::size_t>(currentSection_ - 1)) += records;
    }
}

// Example: 100 body records, plus a section with 4 records per page over 3 pages, gives 112.
std::size_t T_Report::ElementBound() const {
    std::size_t total = bodyRecords_;
    for (std::size_t i = 0; i < sections_.size() && i < everyPageRecords_.size(); ++i) {
        total += everyPageRecords_[i] * sections_[i].Pages.size();
    }
    return total;
}
