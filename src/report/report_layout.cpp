// The layout of what the caller writes: positions, wrapping, page breaks and keep-together
// groups, recorded as commands while the document is written.
#include "report/report.h"
#include "report/report_internal.h"
#include "report/win_ansi.h"

#include <algorithm>

namespace {

// The alignment a negative x asks for in the column: -2 left, -3 centred, -4 right.
std::int32_t AlignmentOf(float horizontal) {
    // Any other value, including any positive x, yields no alignment flag, for example -3 gives
    // FlagCentre and 5 gives 0.
    return horizontal == -2 ? FlagLeft : horizontal == -3 ? FlagCentre : horizontal == -4 ? FlagRight : 0;
}

} // namespace

T_WriteText T_Report::TextCommand(float horizontal, std::string_view text, std::int32_t column,
                                  std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                                  std::int32_t border) {
    T_WriteText cmd{};
    // A negative x is kept unconverted as an alignment code, which ProcessText later replaces with
    // a position in the column.
    cmd.X = horizontal < 0 ? horizontal : ToPoints(horizontal);
    // Texts always carry FlagWrap; page numbers, built below, never do.
    cmd.Flags = FlagWrap | AlignmentOf(horizontal);
    cmd.Column = column;
    cmd.TextIndex = textPool_.IndexOf(text);
    cmd.Font = font;
    cmd.BackColour = backColour;
    cmd.Border = border;
    cmd.LineSpacing = lineSpacing;
    return cmd;
}

void T_Report::WriteHeaderText(float horizontal, float vertical, const std::string& written,
                               std::int32_t column, std::int32_t font, std::int32_t lineSpacing,
                               std::int32_t backColour, std::int32_t border) {
    // Only a positive vertical is a position to convert; zero and the negative codes -1 and -2
    // reach PlaceLine unchanged.
    ProcessText(
        TextCommand(horizontal, PrintableText(written), column, font, lineSpacing, backColour, border),
        vertical > 0 ? ToPoints(vertical) : vertical, ZoneHeader);
}

float T_Report::WritePageText(float horizontal, float vertical, const std::string& written,
                              std::int32_t column, std::int32_t font, std::int32_t lineSpacing,
                              std::int32_t backColour, std::int32_t border) {
    // Most texts print as they stand and are not copied.
    std::string converted;
    // converted is declared before text because the view may point into it, and it must outlive
    // every use of text.
    const std::string_view text = IsPrintableAsIs(written)
                                      ? std::string_view(written)
                                      : std::string_view(converted = PrintableText(written));
    // -1 tells ProcessText to wrap the text itself; when the check below has already wrapped it,
    // the real count is passed on so the text is not wrapped twice.
    std::int32_t lineCount = -1;
    // A text taller than an empty page is laid out as several texts of whole lines, so that it
    // continues on the next pages instead of running off the paper.
    if (!finished_ && vertical == -2 && column >= 0 && currentLine_.Commands.empty() && !sections_.empty() &&
        currentSection_ >= 1) {
        // Reached only for flowing placement (-2) in a real column, with no commands waiting on
        // the current line and a section open.
        const T_Column c = ColumnFor(column, 0);
        const T_LineSpace sp = SpacingFor(lineSpacing);
        const std::int32_t h = At(fonts_, font).Height;
        const std::int32_t between = RoundEven(sp.Between);
        const std::int32_t extra = RoundEven(double(sp.Below) + sp.Above);
        const double top = double(area_.AreaTop) + headerHeight_;
        const double limit = double(area_.AreaBottom) - footerHeight_;
        const double capacity = limit - top;
        // Height of n lines: n font heights, n-1 gaps and the rounded above and below spacing,
        // e.g. h 12, between 2, extra 6 and n 3 give 36+4+6=46.
        auto height = [&](std::size_t n) {
            return double(n) * h + double(between) * (double(n) - 1) + extra;
        };
        WrappedLines(c.TextWidth(), text, font, scratchLines_);
        lineCount = static_cast<std::int32_t>(scratchLines_.size());
        // A single line is never split; the body's capacity is the room between header and footer.
        if (lineCount > 1 && height(scratchLines_.size()) + 1 > capacity) {
            // Copied because each WriteBodyText call below passes -1, and ProcessText then
            // rewrites scratchLines_ while wrapping the chunk.
            const std::vector<std::string> lines(scratchLines_.begin(), scratchLines_.end());
            std::size_t done = 0;
            bool first = true;
            while (done < lines.size()) {
                double room = capacity - 1;
                // The first chunk is sized to what remains below the body already written on the
                // current page; later chunks are sized for an empty body.
                if (first && !Section().Pages.empty()) {
                    room = limit - (top + bodyHeight_);
                }
                std::size_t n = 0;
                while (done + n < lines.size() && height(n + 1) <= room) {
                    ++n;
                }
                // When not even one line fits the remaining room, the chunk is sized for an empty
                // body instead; the n == 0 test takes at least one line, so the loop always
                // advances even if a line is taller than a page.
                if (n == 0) {
                    while (done + n < lines.size() && (n == 0 || height(n + 1) + 1 <= capacity)) {
                        ++n;
                    }
                }
                // The chunk's lines are joined with CR LF, so each one breaks at the same points
                // when the chunk is wrapped again.
                std::string chunk;
                for (std::size_t i = 0; i < n; ++i) {
                    if (i > 0) {
                        chunk += "\r\n";
                    }
                    chunk += lines[done + i];
                }
                WriteBodyText(horizontal, vertical, chunk, column, font, lineSpacing, backColour, border, -1);
                done += n;
                first = false;
            }
            // Returns the position below the last chunk, in the caller's units.
            return FromPoints(currentY_);
        }
    }
    WriteBodyText(horizontal, vertical, text, column, font, lineSpacing, backColour, border, lineCount);
    return FromPoints(currentY_);
}

void T_Report::WriteBodyText(float horizontal, float vertical, std::string_view text, std::int32_t column,
                             std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                             std::int32_t border, std::int32_t lineCount) {
    ProcessText(TextCommand(horizontal, text, column, font, lineSpacing, backColour, border),
                vertical > 0 ? ToPoints(vertical) : vertical, ZoneBody, lineCount);
}

void T_Report::WriteFooterPageNumber(float horizontal, float vertical, const std::string& caption,
                                     const std::string& ofWord, bool withTotal, std::int32_t column,
                                     std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                                     std::int32_t border) {
    T_Number cmd{};
    cmd.X = horizontal < 0 ? horizontal : ToPoints(horizontal);
    // Unlike texts, page numbers get no FlagWrap, only an alignment.
    cmd.Flags = AlignmentOf(horizontal);
    cmd.Column = column;
    cmd.CaptionIndex = textPool_.IndexOf(PrintableText(caption));
    cmd.OfWordIndex = textPool_.IndexOf(PrintableText(ofWord));
    cmd.Font = font;
    cmd.BackColour = backColour;
    cmd.Border = border;
    cmd.LineSpacing = lineSpacing;
    cmd.WithTotal = withTotal;
    cmd.Letters = false;
    cmd.Kind = 0;
    ProcessPageNumber(cmd, vertical > 0 ? ToPoints(vertical) : vertical, ZoneFooter);
}

void T_Report::AddHeaderSpace(std::int32_t column, std::int32_t backColour, float height) {
    // A y of -1 is not greater than -1, so ProcessSpace starts the space at currentY_.
    ProcessSpace(column, backColour, -1, ToPoints(height), ZoneHeader);
}

void T_Report::OpenGroup(bool newPageFirst) {
    currentGroup_.emplace();
    // The list of the group before, emptied, keeps its room for this one.
    currentGroup_->Commands.swap(spareGroupCommands_);
    if (newPageFirst) {
        NewPage();
    }
}

void T_Report::CloseGroup(bool newPageAfter) {
    // Whatever the group still holds goes to the current page of the last section.
    if (currentGroup_ && !sections_.empty()) {
        sections_.back().FlushGroupToPage(*currentGroup_);
    }
    if (currentGroup_) {
        // The emptied list is kept as the spare that the next OpenGroup takes over.
        spareGroupCommands_.swap(currentGroup_->Commands);
        spareGroupCommands_.clear();
    }
    currentGroup_.reset();
    if (newPageAfter) {
        NewPage();
    }
}

// Returns the y of the line's top and leaves currentY_ below the line; header and body heights
// follow from that new position. Numbers pass body false, so in the body they start at currentY_,
// never break the page and leave bodyHeight_ as it is.
float T_Report::PlaceLine(std::int32_t zone, float vertical, std::int32_t height, std::int32_t layoutHeight,
                          const T_LineSpace& sp, std::int32_t border, std::int32_t halfBorder, bool body) {
    float y0 = currentY_;
    if (zone == ZoneHeader) {
        y0 = RoundToSingle(double(area_.AreaTop) + headerHeight_);
    } else if (zone == ZoneBody && body) {
        y0 = RoundToSingle(double(area_.AreaTop) + headerHeight_ + bodyHeight_);
    } else if (zone == ZoneFooter) {
        // A footer grows upward: with AreaBottom 800, height 20 and earlier footer commands at
        // 780, the new line starts at 780, the earlier ones move to 760 and footerHeight_ grows by
        // 20.
        y0 = RoundToSingle(double(area_.AreaBottom) - height);
        footerHeight_ = RoundToSingle(double(footerHeight_) + height);
        ShiftFooter(height);
    }
    float y = 0;
    // -1 adds to the line being built without moving down: currentY_ is only set to the start, and
    // neither height changes.
    if (vertical == -1) {
        currentY_ = y0;
        return RoundToSingle(double(y0) + sp.Above);
    }
    if (vertical == -2) {
        y = RoundToSingle(double(y0) + sp.Above);
        if (zone == ZoneHeader) {
            y0 = RoundToSingle(double(y0) + height);
        } else if (zone == ZoneBody && body) {
            // The line fits above the footer, so it simply advances.
            if (double(y0) + height <= double(area_.AreaBottom) - footerHeight_) {
                y0 = RoundToSingle(double(y0) + height);
            } else {
                // Commands already waiting on the line, added with -1, move with it so that the
                // first one sits at the new y0.
                const auto moveLine = [&] {
                    if (!currentLine_.Commands.empty()) {
                        ShiftLine(double(CommandY(currentLine_.Commands.front())) - y0);
                    }
                };
                // Without a group the line alone starts the new page, at whatever currentY_
                // NewPage leaves.
                if (!currentGroup_) {
                    NewPage();
                    y0 = currentY_;
                } else if (double(currentGroup_->Height) + height <
                           double(area_.AreaBottom) - area_.AreaTop - headerHeight_ - footerHeight_) {
                    // The group and this line fit together in an empty body, so the group moves
                    // with the line: its commands are shifted so that the first sits at the body's
                    // top, e.g. from 650 to 100 with d 550, and the line continues below the
                    // group's height.
                    NewPage();
                    y0 = currentY_;
                    if (!currentGroup_->Commands.empty()) {
                        y0 = RoundToSingle(double(area_.AreaTop) + headerHeight_);
                        ShiftGroup(double(CommandY(currentGroup_->Commands.front())) - y0);
                        y0 = RoundToSingle(double(y0) + currentGroup_->Height + halfBorder + 1);
                    }
                } else {
                    // The group is too tall for any page, so it stays on the old page as it is and
                    // only the line moves to the new one.
                    Section().FlushGroupToPage(*currentGroup_);
                    NewPage();
                    y0 = currentY_;
                }
                moveLine();
                y = RoundToSingle(double(y0) + sp.Above);
                // After a break the line takes its height plus half the border plus one point.
                y0 = RoundToSingle(double(y0) + height + halfBorder + 1);
            }
        }
        // A bottom border adds one more point below the line, in every zone.
        if (BottomBorder(border)) {
            y0 = RoundToSingle(double(y0) + 1);
        }
    } else {
        y = vertical;
        // An explicit position: what follows starts below the whole text, not just its top.
        y0 = RoundToSingle(double(vertical) + layoutHeight - sp.Above);
    }
    // Header and body heights are measured from AreaTop to y0, e.g. AreaTop 40, header 30 and y0
    // 130 give bodyHeight_ 60.
    if (zone == ZoneHeader) {
        headerHeight_ = RoundToSingle(double(y0) - area_.AreaTop);
    } else if (zone == ZoneBody && body) {
        bodyHeight_ = RoundToSingle(double(y0) - headerHeight_ - area_.AreaTop);
    }
    currentY_ = y0;
    return y;
}

float T_Report::ProcessText(const T_WriteText& in, float vertical, std::int32_t zone,
                            std::int32_t lineCount) {
    T_WriteText cmd = in;
    const std::string_view text = textPool_.Texts().at(static_cast<std::size_t>(cmd.TextIndex));
    // Called only for its range check, so an unknown font throws before anything is recorded.
    At(fonts_, cmd.Font);
    // lastFont_ is shared with page numbers, so a text counts as repeated after a number in the
    // same font.
    cmd.FontRepeated = cmd.Font == lastFont_;
    lastFont_ = cmd.Font;
    const T_LineSpace sp = SpacingFor(cmd.LineSpacing);
    Section();
    if (Section().Pages.empty()) {
        NewPage();
    }
    const T_Column c = ColumnFor(cmd.Column, cmd.X);
    // A count from WritePageText is reused; otherwise the text is wrapped to the column's text
    // width here.
    if (lineCount < 0) {
        WrappedLines(c.TextWidth(), text, cmd.Font, scratchLines_);
        lineCount = static_cast<std::int32_t>(scratchLines_.size());
    }
    cmd.LineCount = lineCount;
    const std::int32_t t = LinesHeight(static_cast<std::size_t>(lineCount), cmd.Font, RoundEven(sp.Between));
    // Above and below are added first and rounded once, not each on its own.
    const std::int32_t layoutHeight = t + RoundEven(double(sp.Below) + sp.Above);
    const std::int32_t b = HalfBorder(cmd.Column, cmd.Border);
    // The line advances by the tallest command on it, including any added earlier with -1.
    const std::int32_t height = std::max(currentLine_.MaxHeight, layoutHeight);
    cmd.Y = PlaceLine(zone, vertical, height, layoutHeight, sp, cmd.Border, b, true);

    // Only a right-aligned or centred text needs its width here.
    const auto w = [&] { return Width(cmd.Font, text); };
    // A given x is kept only inside the column's text range, otherwise it moves to the text's left
    // edge; with no column (-1) it is kept as given.
    if (cmd.X > 0) {
        if (cmd.Column >= 0 &&
            !(cmd.X >= c.TextLeft() && double(cmd.X) <= double(c.TextLeft()) + c.TextWidth())) {
            cmd.X = c.TextLeft();
        }
    } else {
        cmd.X = c.TextLeft();
        if (cmd.Flags & FlagRight) {
            cmd.X = RoundToSingle(double(c.TextLeft()) + c.Width - c.Margin - w());
        }
        if (cmd.Flags & FlagCentre) {
            // Centred in the text area: Left 100, Margin 5, Width 200 and text width 50 give 105 +
            // (190 - 50) / 2 = 175.
            cmd.X = RoundToSingle(double(c.TextLeft()) + (double(c.TextWidth()) - w()) / 2);
        }
    }
    currentLine_.AddText(cmd, height);
    NoteRecords(zone, RecordBound(Section(), cmd));
    const float result = FromPoints(currentY_);
    // With -1 the line stays open for further commands at the same height.
    if (vertical != -1) {
        FlushLine(zone);
    }
    return result;
}

float T_Report::ProcessPageNumber(const T_Number& in, float vertical, std::int32_t zone) {
    T_Number cmd = in;
    const std::string caption(textPool_.Texts().at(static_cast<std::size_t>(cmd.CaptionIndex)));
    const std::string ofWord(textPool_.Texts().at(static_cast<std::size_t>(cmd.OfWordIndex)));
    At(fonts_, cmd.Font);
    cmd.FontRepeated = cmd.Font == lastFont_;
    lastFont_ = cmd.Font;
    const T_LineSpace sp = SpacingFor(cmd.LineSpacing);
    if (Section().Pages.empty()) {
        NewPage();
    }
    const T_Column c = ColumnFor(cmd.Column, cmd.X);
    const std::string tmpl = caption + " 0 " + ofWord + " 0";
    // The height is that of caption, 0, ofWord and 0 laid out in the column's text width.
    const std::int32_t layoutHeight = TextHeight(c.TextWidth(), tmpl, cmd.Font, RoundEven(sp.Between)) +
                                      RoundEven(double(sp.Below) + sp.Above);
    const std::int32_t b = HalfBorder(cmd.Column, cmd.Border);
    const std::int32_t height = std::max(currentLine_.MaxHeight, layoutHeight);
    cmd.Y = PlaceLine(zone, vertical, height, layoutHeight, sp, cmd.Border, b, false);

    const std::int32_t w =
        Width(cmd.Font, cmd.WithTotal ? caption + " 0 " + ofWord + " 0 " : caption + " 0 ");
    // Unlike texts, a given x is kept without a range check, and alignment uses the column's outer
    // Left and Width.
    if (!(cmd.X > 0)) {
        cmd.X = c.Left;
        if (cmd.Flags & FlagRight) {
            cmd.X = RoundToSingle(double(c.Left) + c.Width - c.Margin - w);
        }
        if (cmd.Flags & FlagCentre) {
            cmd.X = RoundToSingle(double(c.Left) + (double(c.Width) - w) / 2);
        }
    }
    currentLine_.AddNumber(cmd, height);
    NoteRecords(zone, RecordBound(Section(), cmd));
    const float result = FromPoints(currentY_);
    if (vertical != -1) {
        FlushLine(zone);
    }
    return result;
}

float T_Report::ProcessSpace(std::int32_t column, std::int32_t backColour, float y, float height,
                             std::int32_t zone) {
    T_Section& s = Section();
    // Any y greater than -1 is taken as given; -1 starts at currentY_.
    const float top = y > -1 ? y : currentY_;
    // The space always goes to the header list and grows headerHeight_, whatever the zone; zone
    // only chooses where FlushLine sends the pending line.
    currentY_ = RoundToSingle(double(area_.AreaTop) + headerHeight_ + height);
    headerHeight_ = RoundToSingle(double(currentY_) - area_.AreaTop);
    s.AddHeaderSpace(column, backColour, height, top);
    NoteRecords(ZoneHeader, RecordBound(s, s.HeaderCommands.back()));
    if (currentGroup_) {
        // An open group also grows by the space's height, which is counted when PlaceLine decides
        // whether the group fits on a page.
        T_Section::AddGroupSpace(*currentGroup_, height);
    }
    FlushLine(zone);
    return FromPoints(currentY_);
}

void T_Report::ProcessLine(std::int32_t lineStyle, float x1, float y1, float x2, float y2) {
    // After the document is finished, lines, surfaces and frames are ignored.
    if (!finished_) {
        if (Section().Pages.empty()) {
            NewPage();
        }
        Section().AddLine(lineStyle, x1, y1, x2, y2);
        NoteRecords(ZoneBody, 1);
    }
}

void T_Report::ProcessSurface(std::int32_t colour, const T_Points& points) {
    // An empty point list records nothing.
    if (!finished_ && !points.empty()) {
        if (Section().Pages.empty()) {
            NewPage();
        }
        Section().AddSurface(colour, points);
        NoteRecords(ZoneBody, 1);
    }
}

void T_Report::ProcessFrame(std::int32_t lineStyle, std::int32_t zone) {
    if (!finished_) {
        // Frames belong to the section, not a page, so no page is needed first.
        Section().AddFrame(lineStyle, zone);
        NoteRecords(ZoneHeader, 1);
    }
}

// Body lines go to the open group if there is one, otherwise to the current page.
void T_Report::FlushLine(std::int32_t zone) {
    T_Section& s = Section();
    if (zone == ZoneHeader) {
        s.FlushLineToHeader(currentLine_);
    } else if (zone == ZoneFooter) {
        s.FlushLineToFooter(currentLine_);
    } else if (currentGroup_) {
        s.FlushLineToGroup(currentLine_, *currentGroup_);
    } else {
        s.FlushLineToPage(currentLine_);
    }
}

// Moves the footer's texts, numbers and spaces up by d; lines and surfaces stay where they are.
void T_Report::ShiftFooter(double d) {
    for (T_Command& c : Section().FooterCommands) {
        ShiftCommand(c, d);
    }
}

void T_Report::ShiftLine(double d) {
    for (T_Command& c : currentLine_.Commands) {
        ShiftCommand(c, d);
    }
}

void T_Report::ShiftGroup(double d) {
    // Only called while a group is open; ShiftLine and ShiftGroup move their commands the same way
    // as the footer.
    for (T_Command& c : currentGroup_->Commands) {
        ShiftCommand(c, d);
    }
}
