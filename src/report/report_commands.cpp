/*
 * Builds a section's drawing commands and moves them to where they will be replayed. A T_WriteLine
 * collects the texts and numbers of one line and remembers the tallest layout height among them.
 * The section's Flush methods then move those commands into the header list, the current page, the
 * footer list or a keep-together group, and reset the line's height to zero. Every page-targeting
 * call uses PageCommands(PageCount), so AddPage must run first; otherwise PageCommands throws
 * ListIndexError. CommandY and ShiftCommand read and move the y of the command kinds that have
 * one.
 */
#include "report/report_commands.h"

#include "base/errors.h"
#include "base/font_descriptor.h"

namespace {

// Appends the source's commands in order, moving rather than copying each one, then empties the
// source so the caller can keep filling it.
void MoveAll(CommandList& from, CommandList& to) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
    from.clear();
}

} // namespace

float CommandY(const T_Command& command) {
    if (const auto* t = std::get_if<T_WriteText>(&command)) {
        return t->Y;
    }
    if (const auto* n = std::get_if<T_Number>(&command)) {
        return n->Y;
    }
    if (const auto* s = std::get_if<T_Space>(&command)) {
        return s->Y;
    }
    // Lines and surfaces carry two or more points rather than one y, so they report 0.
    return 0;
}

void ShiftCommand(T_Command& command, double d) {
    std::visit(
        [d](auto& c) {
            // Only the kinds with SetPosY are moved: texts, numbers and spaces. A positive d moves
            // a command up, so Y 300 with d 100 becomes 200.
            if constexpr (requires { c.SetPosY(0.0f); }) {
                c.SetPosY(static_cast<float>(c.Y - d));
            }
        },
        command);
}

void T_WriteLine::AddText(const T_WriteText& text, std::int32_t layoutHeight) {
    // Keeps the tallest layout height seen since the last flush, so a line holding several
    // commands advances by its tallest one.
    MaxHeight = std::max(MaxHeight, layoutHeight);
    Commands.emplace_back(text);
}

void T_WriteLine::AddNumber(const T_Number& number, std::int32_t layoutHeight) {
    MaxHeight = std::max(MaxHeight, layoutHeight);
    Commands.emplace_back(number);
}

T_Section::T_Section(const PaperFormat& paper, const PageArea& area, std::int32_t number)
    : Number(number), Paper(paper), Area(area), BodyTop(area.AreaTop), BodyBottom(area.AreaBottom) {}

std::int32_t T_Section::FirstPageNo() const {
    if (Pages.empty()) {
        // Unlike LastPageNo, a section without pages is treated as an error here.
        throw ListIndexError(0);
    }
    return Pages.front().Number;
}

std::int32_t T_Section::LastPageNo() const {
    return Pages.empty() ? 0 : Pages.back().Number;
}

void T_Section::AddPage(std::int32_t documentPage) {
    ++PageCount;
    T_Page page;
    page.Number = documentPage;
    page.NumberInSection = PageCount;
    // The pages of a section are much alike: a page takes the room its predecessor needed, so
    // that a long report's command lists are neither grown step by step nor shrunk afterwards.
    if (!Pages.empty()) {
        page.Commands.reserve(Pages.back().Commands.size());
    }
    Pages.push_back(std::move(page));
}

CommandList& T_Section::PageCommands(std::int32_t numberInSection) {
    if (numberInSection < 1 || static_cast<std::size_t>(numberInSection) > Pages.size()) {
        // Page numbers within the section count from 1, so 0 reports index -1.
        throw ListIndexError(numberInSection - 1);
    }
    return Pages[static_cast<std::size_t>(numberInSection - 1)].Commands;
}

void T_Section::FlushLineToHeader(T_WriteLine& line) {
    MoveAll(line.Commands, HeaderCommands);
    line.MaxHeight = 0;
}

void T_Section::FlushLineToPage(T_WriteLine& line) {
    MoveAll(line.Commands, PageCommands(PageCount));
    line.MaxHeight = 0;
}

void T_Section::FlushLineToFooter(T_WriteLine& line) {
    MoveAll(line.Commands, FooterCommands);
    line.MaxHeight = 0;
}

void T_Section::FlushLineToGroup(T_WriteLine& line, T_Group& group) {
    MoveAll(line.Commands, group.Commands);
    // LineHeight keeps only the last line's height, while Height sums them all; lines of 14 and 20
    // leave Height 34 and LineHeight 20.
    group.LineHeight = static_cast<float>(line.MaxHeight);
    group.Height = static_cast<float>(double(group.Height) + group.LineHeight);
    line.MaxHeight = 0;
}

void T_Section::FlushGroupToPage(T_Group& group) {
    // An empty group never calls PageCommands, so it can be flushed even before the section has a
    // page, and its Height is reset either way.
    if (!group.Commands.empty()) {
        MoveAll(group.Commands, PageCommands(PageCount));
    }
    group.Height = 0;
}

void T_Section::AddHeaderSpace(std::int32_t column, std::int32_t backColour, float height, float y) {
    HeaderCommands.emplace_back(T_Space{y, column, height, backColour});
}

void T_Section::AddPageSpace(std::int32_t column, std::int32_t backColour, float height, float y) {
    PageCommands(PageCount).emplace_back(T_Space{y, column, height, backColour});
}

void T_Section::AddFooterSpace(std::int32_t column, std::int32_t backColour, float height, float y) {
    FooterCommands.emplace_back(T_Space{y, column, height, backColour});
}

void T_Section::AddGroupSpace(T_Group& group, float height) {
    group.Height = static_cast<float>(double(group.Height) + height);
}

void T_Section::AddFrame(std::int32_t lineStyle, std::int32_t zone) {
    Frames.push_back(T_Frame{lineStyle, zone});
}

void T_Section::AddLine(std::int32_t lineStyle, float x1, float y1, float x2, float y2) {
    PageCommands(PageCount).emplace_back(T_Line{x1, y1, lineStyle, x2, y2});
}

void T_Section::AddSurface(std::int32_t colour, const T_Points& points) {
    PageCommands(PageCount).emplace_back(T_Surface{points, colour});
}

std::string FontSizeText(std::string_view descriptor) {
    const FontDescriptor d = ParseFontDescriptor(descriptor);
    return d.HasSize ? d.SizeText : d.Head;
}
