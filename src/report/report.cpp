#include "report/report.h"

#include "base/errors.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int32_t White = 0xFFFFFF;
constexpr std::int32_t ZoneHeader = 0;
constexpr std::int32_t ZoneFooter = 1;
constexpr std::int32_t ZoneBody = 2;

// Half-way values go to the even neighbour, as the layout's whole-point rounding always has.
std::int32_t RoundEven(double x) {
    return static_cast<std::int32_t>(std::nearbyint(x));
}

float F(double x) {
    return static_cast<float>(x);
}

template <typename T>
T& At(std::vector<T>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        throw ListIndexError(index);
    }
    return list[static_cast<std::size_t>(index)];
}

bool HasBreak(std::string_view text) {
    return text.find_first_of("\r\n") != std::string_view::npos;
}

// Splits at CR LF, CR and LF; every break ends a line, so a trailing break adds an empty line.
std::vector<std::string_view> SplitBreaks(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.push_back(text.substr(start, i - start));
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            start = i + 1;
        }
    }
    lines.push_back(text.substr(start));
    return lines;
}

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
    renderMode_ = 0;
    ApplyPaper();
    lastFont_ = -1;
    lastLineSpacing_ = -1;
    currentGroup_.reset();
}

void T_Report::AddSection(float left, float right, float top, float bottom, float columnMargin,
                          std::int32_t orientation) {
    if (renderMode_ != 0) {
        return;
    }
    orientation_ = orientation;
    ApplyPaper();
    area_.AreaLeft = std::max(ToPoints(left), paper_.PrintLeft);
    area_.AreaRight = std::min(paper_.PrintRight, F(paper_.PaperWidth - double(ToPoints(right))));
    area_.AreaTop = std::max(ToPoints(top), paper_.PrintTop);
    area_.AreaBottom = std::min(paper_.PrintBottom, F(paper_.PaperHeight - double(ToPoints(bottom))));
    headerHeight_ = bodyHeight_ = footerHeight_ = 0;
    ++currentSection_;
    sections_.emplace_back(paper_, area_, currentSection_);
    sections_.back().Columns.push_back(
        T_Column{area_.AreaLeft, F(double(area_.AreaRight) - area_.AreaLeft), ToPoints(columnMargin), White});
}

void T_Report::NewPage() {
    if (renderMode_ != 0) {
        return;
    }
    if (sections_.empty()) {
        throw ListIndexError(-1);
    }
    ++currentPage_;
    sections_.back().AddPage(currentPage_);
    pageIndex_.emplace_back(sections_.size() - 1, sections_.back().Pages.size() - 1);
    currentY_ = F(double(area_.AreaTop) + headerHeight_);
    bodyHeight_ = 0;
}

std::int32_t T_Report::AddFont(const std::string& descriptor, std::int32_t colour) {
    T_Font font;
    font.Descriptor = descriptor;
    font.Colour = colour;
    font.Size = FontSizeText(descriptor);
    font.Ascent = metrics_.Ascent(descriptor);
    font.Height = metrics_.Height(descriptor);
    fonts_.push_back(std::move(font));
    tokenWidths_.emplace_back();
    return static_cast<std::int32_t>(fonts_.size() - 1);
}

std::int32_t T_Report::AddColumn(float left, float width, float margin, std::int32_t backColour) {
    T_Section& s = At(sections_, currentSection_ - 1);
    T_Column c;
    c.Left = std::max(ToPoints(left), s.Area.AreaLeft);
    c.Width = std::min(ToPoints(width), F(double(s.Area.AreaRight) - s.Area.AreaLeft));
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
    c.Width = F(double(Section().Paper.PaperWidth) - c.Left);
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

std::int32_t T_Report::TokenWidth(std::int32_t font, std::string_view token) {
    if (straightforward_) {
        return Width(font, token);
    }
    auto& cache = At(tokenWidths_, font);
    if (auto it = cache.find(token); it != cache.end()) {
        return it->second;
    }
    // Kept small so that it stays in the processor's cache: most tokens of a long report are
    // numbers seen once, while the words that repeat come back soon.
    if (cache.size() >= 4096) {
        cache.clear();
    }
    const std::int32_t w = metrics_.TextWidth(fonts_[static_cast<std::size_t>(font)].Descriptor, token);
    cache.emplace(std::string(token), w);
    return w;
}

std::int32_t T_Report::TextIndexOf(const std::string& text) {
    if (straightforward_) {
        for (std::size_t i = 0; i < textPool_.size(); ++i) {
            if (textPool_[i] == text) {
                return static_cast<std::int32_t>(i);
            }
        }
        textPool_.push_back(text);
        return static_cast<std::int32_t>(textPool_.size() - 1);
    }
    auto [it, inserted] = textIndex_.try_emplace(text, static_cast<std::int32_t>(textPool_.size()));
    if (inserted) {
        textPool_.push_back(text);
    }
    return it->second;
}

std::string T_Report::WrapText(std::string_view text, std::int32_t width, std::int32_t font) {
    std::string result;
    result.reserve(text.size() + 8);
    std::int64_t lineWidth = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t end = i + 1;
        const auto separator = [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; };
        if (!separator(text[i])) {
            while (end < text.size() && !separator(text[end])) {
                ++end;
            }
        }
        const std::string_view token = text.substr(i, end - i);
        const std::int32_t w = TokenWidth(font, token);
        if (lineWidth + w > width && lineWidth > 0) {
            while (!result.empty() && static_cast<unsigned char>(result.back()) < 33) {
                result.pop_back();
            }
            result += "\r\n";
            lineWidth = w;
        } else {
            lineWidth += w;
        }
        result += token;
        i = end;
    }
    return result;
}

std::vector<std::string> T_Report::TextLines(std::int32_t width, std::string_view text, std::int32_t font) {
    std::vector<std::string> lines;
    if (text.empty()) {
        return lines;
    }
    for (std::string_view line : SplitBreaks(text)) {
        const std::string wrapped = WrapText(line, width, font);
        std::size_t start = 0;
        for (std::size_t pos; (pos = wrapped.find("\r\n", start)) != std::string::npos; start = pos + 2) {
            lines.push_back(wrapped.substr(start, pos - start));
        }
        lines.push_back(wrapped.substr(start));
    }
    return lines;
}

std::int32_t T_Report::TextHeight(std::int32_t width, std::string_view text, std::int32_t font,
                                  std::int32_t interline) {
    const auto n = static_cast<std::int32_t>(TextLines(width, text, font).size());
    return n * At(fonts_, font).Height + interline * (n - 1);
}

T_WriteText T_Report::TextCommand(float horizontal, const std::string& text, std::int32_t column,
                                  std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                                  std::int32_t border) {
    T_WriteText cmd{};
    cmd.Flags = FlagWrap;
    cmd.X = horizontal < 0 ? horizontal : ToPoints(horizontal);
    cmd.Flags |= horizontal == -2   ? FlagLeft
                 : horizontal == -3 ? FlagCentre
                 : horizontal == -4 ? FlagRight
                                    : 0;
    cmd.Column = column;
    cmd.TextIndex = TextIndexOf(text);
    cmd.Font = font;
    cmd.BackColour = backColour;
    cmd.Border = border;
    cmd.LineSpacing = lineSpacing;
    return cmd;
}

void T_Report::WriteHeaderText(float horizontal, float vertical, const std::string& text, std::int32_t column,
                               std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                               std::int32_t border) {
    ProcessText(TextCommand(horizontal, text, column, font, lineSpacing, backColour, border),
                vertical > 0 ? ToPoints(vertical) : vertical, ZoneHeader);
}

float T_Report::WritePageText(float horizontal, float vertical, const std::string& text, std::int32_t column,
                              std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                              std::int32_t border) {
    // A text taller than an empty page is laid out as several texts of whole lines, so that it
    // continues on the next pages instead of running off the paper.
    if (renderMode_ == 0 && vertical == -2 && column >= 0 && currentLine_.Commands.empty() &&
        !sections_.empty() && currentSection_ >= 1) {
        const T_Column c = ColumnFor(column, 0);
        const T_LineSpace sp = SpacingFor(lineSpacing);
        const std::int32_t h = At(fonts_, font).Height;
        const std::int32_t between = RoundEven(sp.Between);
        const std::int32_t extra = RoundEven(double(sp.Below) + sp.Above);
        const double top = double(area_.AreaTop) + headerHeight_;
        const double limit = double(area_.AreaBottom) - footerHeight_;
        const double capacity = limit - top;
        auto height = [&](std::size_t n) {
            return double(n) * h + double(between) * (double(n) - 1) + extra;
        };
        std::vector<std::string> lines = TextLines(RoundEven(c.TextWidth()), text, font);
        if (lines.size() > 1 && height(lines.size()) + 1 > capacity) {
            std::size_t done = 0;
            bool first = true;
            while (done < lines.size()) {
                double room = capacity - 1;
                if (first && !Section().Pages.empty()) {
                    room = limit - (top + bodyHeight_);
                }
                std::size_t n = 0;
                while (done + n < lines.size() && height(n + 1) <= room) {
                    ++n;
                }
                if (n == 0) {
                    while (done + n < lines.size() && (n == 0 || height(n + 1) + 1 <= capacity)) {
                        ++n;
                    }
                }
                std::string chunk;
                for (std::size_t i = 0; i < n; ++i) {
                    if (i > 0) {
                        chunk += "\r\n";
                    }
                    chunk += lines[done + i];
                }
                WriteBodyText(horizontal, vertical, chunk, column, font, lineSpacing, backColour, border);
                done += n;
                first = false;
            }
            return FromPoints(currentY_);
        }
    }
    WriteBodyText(horizontal, vertical, text, column, font, lineSpacing, backColour, border);
    return FromPoints(currentY_);
}

void T_Report::WriteBodyText(float horizontal, float vertical, const std::string& text, std::int32_t column,
                             std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                             std::int32_t border) {
    ProcessText(TextCommand(horizontal, text, column, font, lineSpacing, backColour, border),
                vertical > 0 ? ToPoints(vertical) : vertical, ZoneBody);
}

void T_Report::WriteFooterPageNumber(float horizontal, float vertical, const std::string& caption,
                                     const std::string& ofWord, bool withTotal, std::int32_t column,
                                     std::int32_t font, std::int32_t lineSpacing, std::int32_t backColour,
                                     std::int32_t border) {
    T_Number cmd{};
    cmd.X = horizontal < 0 ? horizontal : ToPoints(horizontal);
    cmd.Flags = horizontal == -2   ? FlagLeft
                : horizontal == -3 ? FlagCentre
                : horizontal == -4 ? FlagRight
                                   : 0;
    cmd.Column = column;
    cmd.CaptionIndex = TextIndexOf(caption);
    cmd.OfWordIndex = TextIndexOf(ofWord);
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
    ProcessSpace(column, backColour, -1, ToPoints(height), ZoneHeader);
}

void T_Report::OpenGroup(bool newPageFirst) {
    currentGroup_.emplace();
    if (newPageFirst) {
        NewPage();
    }
}

void T_Report::CloseGroup(bool newPageAfter) {
    if (currentGroup_ && !sections_.empty()) {
        sections_.back().FlushGroupToPage(*currentGroup_);
    }
    currentGroup_.reset();
    if (newPageAfter) {
        NewPage();
    }
}

float T_Report::PlaceLine(std::int32_t zone, float vertical, std::int32_t height, std::int32_t layoutHeight,
                          const T_LineSpace& sp, std::int32_t border, std::int32_t halfBorder, bool body) {
    float y0 = currentY_;
    if (zone == ZoneHeader) {
        y0 = F(double(area_.AreaTop) + headerHeight_);
    } else if (zone == ZoneBody && body) {
        y0 = F(double(area_.AreaTop) + headerHeight_ + bodyHeight_);
    } else if (zone == ZoneFooter) {
        y0 = F(double(area_.AreaBottom) - height);
        footerHeight_ = F(double(footerHeight_) + height);
        ShiftFooter(height);
    }
    float y = 0;
    if (vertical == -1) {
        currentY_ = y0;
        return F(double(y0) + sp.Above);
    }
    if (vertical == -2) {
        y = F(double(y0) + sp.Above);
        if (zone == ZoneHeader) {
            y0 = F(double(y0) + height);
        } else if (zone == ZoneBody && body) {
            if (double(y0) + height <= double(area_.AreaBottom) - footerHeight_) {
                y0 = F(double(y0) + height);
            } else {
                const auto moveLine = [&] {
                    if (!currentLine_.Commands.empty()) {
                        ShiftLine(double(CommandY(currentLine_.Commands.front())) - y0);
                    }
                };
                if (!currentGroup_) {
                    NewPage();
                    y0 = currentY_;
                } else if (double(currentGroup_->Height) + height <
                           double(area_.AreaBottom) - area_.AreaTop - headerHeight_ - footerHeight_) {
                    NewPage();
                    y0 = currentY_;
                    if (!currentGroup_->Commands.empty()) {
                        y0 = F(double(area_.AreaTop) + headerHeight_);
                        ShiftGroup(double(CommandY(currentGroup_->Commands.front())) - y0);
                        y0 = F(double(y0) + currentGroup_->Height + halfBorder + 1);
                    }
                } else {
                    Section().FlushGroupToPage(*currentGroup_);
                    NewPage();
                    y0 = currentY_;
                }
                moveLine();
                y = F(double(y0) + sp.Above);
                y0 = F(double(y0) + height + halfBorder + 1);
            }
        }
        if (BottomBorder(border)) {
            y0 = F(double(y0) + 1);
        }
    } else {
        y = vertical;
        // An explicit position: what follows starts below the whole text, not just its top.
        y0 = F(double(vertical) + layoutHeight - sp.Above);
    }
    if (zone == ZoneHeader) {
        headerHeight_ = F(double(y0) - area_.AreaTop);
    } else if (zone == ZoneBody && body) {
        bodyHeight_ = F(double(y0) - headerHeight_ - area_.AreaTop);
    }
    currentY_ = y0;
    return y;
}

float T_Report::ProcessText(const T_WriteText& in, float vertical, std::int32_t zone) {
    T_WriteText cmd = in;
    const std::string text = textPool_.at(static_cast<std::size_t>(cmd.TextIndex));
    At(fonts_, cmd.Font);
    cmd.FontRepeated = cmd.Font == lastFont_;
    lastFont_ = cmd.Font;
    const T_LineSpace sp = SpacingFor(cmd.LineSpacing);
    Section();
    if (Section().Pages.empty()) {
        NewPage();
    }
    const T_Column c = ColumnFor(cmd.Column, cmd.X);
    const std::int32_t t = TextHeight(RoundEven(c.TextWidth()), text, cmd.Font, RoundEven(sp.Between));
    const std::int32_t layoutHeight = t + RoundEven(double(sp.Below) + sp.Above);
    const std::int32_t b = HalfBorder(cmd.Column, cmd.Border);
    const std::int32_t height = std::max(currentLine_.MaxHeight, layoutHeight);
    cmd.Y = PlaceLine(zone, vertical, height, layoutHeight, sp, cmd.Border, b, true);

    const std::int32_t w = Width(cmd.Font, text);
    if (cmd.X > 0) {
        if (cmd.Column >= 0 &&
            !(cmd.X >= c.TextLeft() && double(cmd.X) <= double(c.TextLeft()) + c.TextWidth())) {
            cmd.X = c.TextLeft();
        }
    } else {
        cmd.X = c.TextLeft();
        if (cmd.Flags & FlagRight) {
            cmd.X = F(double(c.TextLeft()) + c.Width - c.Margin - w);
        }
        if (cmd.Flags & FlagCentre) {
            cmd.X = F(double(c.TextLeft()) + (double(c.Width) - w) / 2);
        }
    }
    currentLine_.AddText(cmd, height);
    const float result = FromPoints(currentY_);
    if (vertical != -1) {
        FlushLine(zone);
    }
    return result;
}

float T_Report::ProcessPageNumber(const T_Number& in, float vertical, std::int32_t zone) {
    T_Number cmd = in;
    const std::string& caption = textPool_.at(static_cast<std::size_t>(cmd.CaptionIndex));
    const std::string& ofWord = textPool_.at(static_cast<std::size_t>(cmd.OfWordIndex));
    At(fonts_, cmd.Font);
    cmd.FontRepeated = cmd.Font == lastFont_;
    lastFont_ = cmd.Font;
    const T_LineSpace sp = SpacingFor(cmd.LineSpacing);
    if (Section().Pages.empty()) {
        NewPage();
    }
    const T_Column c = ColumnFor(cmd.Column, cmd.X);
    const std::string tmpl = caption + " 0 " + ofWord + " 0";
    const std::int32_t layoutHeight =
        TextHeight(RoundEven(c.TextWidth()), tmpl, cmd.Font, RoundEven(sp.Between)) +
        RoundEven(double(sp.Below) + sp.Above);
    const std::int32_t b = HalfBorder(cmd.Column, cmd.Border);
    const std::int32_t height = std::max(currentLine_.MaxHeight, layoutHeight);
    cmd.Y = PlaceLine(zone, vertical, height, layoutHeight, sp, cmd.Border, b, false);

    const std::int32_t w =
        Width(cmd.Font, cmd.WithTotal ? caption + " 0 " + ofWord + " 0 " : caption + " 0 ");
    if (!(cmd.X > 0)) {
        cmd.X = c.Left;
        if (cmd.Flags & FlagRight) {
            cmd.X = F(double(c.Left) + c.Width - c.Margin - w);
        }
        if (cmd.Flags & FlagCentre) {
            cmd.X = F(double(c.Left) + (double(c.Width) - w) / 2);
        }
    }
    currentLine_.AddNumber(cmd, height);
    const float result = FromPoints(currentY_);
    if (vertical != -1) {
        FlushLine(zone);
    }
    return result;
}

float T_Report::ProcessSpace(std::int32_t column, std::int32_t backColour, float y, float height,
                             std::int32_t zone) {
    T_Section& s = Section();
    const float top = y > -1 ? y : currentY_;
    currentY_ = F(double(area_.AreaTop) + headerHeight_ + height);
    headerHeight_ = F(double(currentY_) - area_.AreaTop);
    s.AddHeaderSpace(column, backColour, height, top);
    if (currentGroup_) {
        T_Section::AddGroupSpace(*currentGroup_, height);
    }
    FlushLine(zone);
    return FromPoints(currentY_);
}

void T_Report::ProcessLine(std::int32_t lineStyle, float x1, float y1, float x2, float y2) {
    if (renderMode_ == 0) {
        if (Section().Pages.empty()) {
            NewPage();
        }
        Section().AddLine(lineStyle, x1, y1, x2, y2);
    }
}

void T_Report::ProcessSurface(std::int32_t colour, const T_Points& points) {
    if (renderMode_ == 0 && !points.empty()) {
        if (Section().Pages.empty()) {
            NewPage();
        }
        Section().AddSurface(colour, points);
    }
}

void T_Report::ProcessFrame(std::int32_t lineStyle, std::int32_t zone) {
    if (renderMode_ == 0) {
        Section().AddFrame(lineStyle, zone);
    }
}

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
    for (T_Command& c : currentGroup_->Commands) {
        ShiftCommand(c, d);
    }
}

std::string T_Report::PageNumberText(const T_Number& number) const {
    const std::string& caption = textPool_.at(static_cast<std::size_t>(number.CaptionIndex));
    const std::string& ofWord = textPool_.at(static_cast<std::size_t>(number.OfWordIndex));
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
    renderMode_ = 2;
    if (sections_.empty()) {
        return;
    }
    for (const T_Section& s : sections_) {
        currentSection_ = s.Number;
        if (!s.Pages.empty()) {
            pageInSection_ = 1;
            currentPage_ = 1;
        }
    }
    pdfElements_.clear();
    for (std::int32_t p = 1; p <= PageTotal(); ++p) {
        RenderPage(p);
    }
    // The preview opens on the first page, not on the page the pass ended on.
    if (PageTotal() > 0) {
        SelectPage(1);
    }
    if (preview_) {
        renderMode_ = 1;
        if (previewHandler_) {
            previewHandler_(*this);
        }
    }
}

std::pair<std::size_t, std::size_t> T_Report::PageAt(std::int32_t page) const {
    if (straightforward_) {
        for (std::size_t si = 0; si < sections_.size(); ++si) {
            for (std::size_t pi = 0; pi < sections_[si].Pages.size(); ++pi) {
                if (sections_[si].Pages[pi].Number == page) {
                    return {si, pi};
                }
            }
        }
    }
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

void T_Report::RenderPage(std::int32_t page) {
    SelectPage(page);
    const auto [si, pi] = PageAt(page);
    const T_Section& s = sections_[si];
    const auto replay = [this](const T_Command& c) {
        std::visit(
            [this](const auto& cmd) {
                using C = std::decay_t<decltype(cmd)>;
                if constexpr (std::is_same_v<C, T_WriteText>) {
                    ReplayText(cmd);
                } else if constexpr (std::is_same_v<C, T_Number>) {
                    ReplayPageNumber(cmd);
                } else if constexpr (std::is_same_v<C, T_Space>) {
                    ReplaySpace(cmd);
                } else if constexpr (std::is_same_v<C, T_Line>) {
                    ReplayLine(cmd);
                } else {
                    ReplaySurface(cmd);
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
        ReplayFrame(f);
    }
}

void T_Report::PaintPage(Canvas& canvas) {
    const std::int32_t mode = renderMode_;
    canvas_ = &canvas;
    renderMode_ = 1;
    try {
        RenderPage(currentPage_);
    } catch (...) {
        renderMode_ = mode;
        canvas_ = nullptr;
        throw;
    }
    renderMode_ = mode;
    canvas_ = nullptr;
}

void T_Report::ReplayBox(const T_Column& c, float top, std::int32_t layoutHeight, std::int32_t backColour,
                         std::int32_t border) {
    const double paperHeight = Section().Paper.PaperHeight;
    const bool painted = c.BackColour != White || backColour >= 0;
    const std::int32_t colour = backColour >= 0 ? At(backColours_, backColour).Colour : c.BackColour;
    if (renderMode_ == 2) {
        if (painted) {
            TPdfRect r;
            r.Page = currentPage_;
            r.X = c.Left;
            r.Y = F(paperHeight - top - layoutHeight);
            r.Height = static_cast<float>(layoutHeight);
            r.Width = c.Width;
            r.Colour = colour;
            r.Fill = true;
            pdfElements_.emplace_back(r);
        }
        if (border >= 0) {
            const BorderEntry& bd = At(borders_, border);
            const LineStyleEntry& st = At(lineStyles_, bd.LineStyle);
            const float yTop = F(paperHeight - top);
            const float yBottom = F(paperHeight - top - layoutHeight);
            const float right = F(double(c.Left) + c.Width);
            const auto line = [&](float x1, float y1, float x2, float y2) {
                pdfElements_.emplace_back(
                    TPdfLine{currentPage_, st.LineWidth, x1, y1, x2, y2, st.Colour, st.DashStyle});
            };
            if (bd.Sides & 1) {
                line(c.Left, yTop, c.Left, yBottom);
            }
            if (bd.Sides & 2) {
                line(right, yTop, right, yBottom);
            }
            if (bd.Sides & 4) {
                line(c.Left, yTop, right, yTop);
            }
            if (bd.Sides & 8) {
                line(c.Left, yBottom, right, yBottom);
            }
        }
        return;
    }
    if (renderMode_ == 1 && canvas_ != nullptr) {
        canvas_->FillRect(RoundEven(c.Left), RoundEven(top), RoundEven(c.Width), layoutHeight, colour);
        if (border >= 0) {
            const BorderEntry& bd = At(borders_, border);
            const LineStyleEntry& st = At(lineStyles_, bd.LineStyle);
            const std::int32_t b = RoundEven(st.LineWidth) / 2;
            const std::int32_t y0 = RoundEven(top);
            const std::int32_t left = RoundEven(c.Left);
            const std::int32_t right = RoundEven(double(c.Left) + c.Width);
            canvas_->SetLineStyle(st.LineWidth, st.DashStyle, st.Colour);
            if (bd.Sides & 1) {
                canvas_->DrawLine(left + b, y0, left + b, y0 + layoutHeight);
            }
            if (bd.Sides & 2) {
                canvas_->DrawLine(right - b - 1, y0, right - b - 1, y0 + layoutHeight);
            }
            if (bd.Sides & 4) {
                canvas_->DrawLine(left, y0 + b, right, y0 + b);
            }
            if (bd.Sides & 8) {
                canvas_->DrawLine(left, y0 + layoutHeight - b, right, y0 + layoutHeight - b);
            }
        }
    }
}

void T_Report::ReplayText(const T_WriteText& cmd) {
    const std::string& text = textPool_.at(static_cast<std::size_t>(cmd.TextIndex));
    const T_Font& font = At(fonts_, cmd.Font);
    const T_LineSpace sp = SpacingFor(cmd.LineSpacing);
    const T_Column c = ColumnFor(cmd.Column, cmd.X);
    const std::int32_t layoutHeight =
        TextHeight(RoundEven(c.TextWidth()), text, cmd.Font, RoundEven(sp.Between)) +
        RoundEven(double(sp.Below) + sp.Above);
    if (renderMode_ == 1 && canvas_ != nullptr) {
        canvas_->SetFont(font.Descriptor, font.Colour);
    }
    ReplayBox(c, F(double(cmd.Y) - sp.Above), layoutHeight, cmd.BackColour, cmd.Border);

    const double paperHeight = Section().Paper.PaperHeight;
    const auto xFor = [&](std::int32_t w) {
        float x = c.TextLeft();
        if (renderMode_ == 2) {
            if (cmd.Flags & FlagRight) {
                x = F(double(c.Left) + c.Width - c.Margin - w);
            }
            if (cmd.Flags & FlagCentre) {
                x = F(double(c.TextLeft()) + (double(c.Width) - w) / 2);
            }
        } else {
            if (cmd.Flags & FlagRight) {
                x = F(double(c.TextLeft()) + c.TextWidth() - w);
            }
            if (cmd.Flags & FlagCentre) {
                x = F(double(c.TextLeft()) + (double(c.TextWidth()) - w) / 2);
            }
        }
        return x;
    };
    const auto emit = [&](const std::string& line, std::size_t i, std::int32_t w) {
        const double step = double(i) * (double(font.Height) + sp.Between);
        if (renderMode_ == 2) {
            TPdfTexte t;
            t.Page = currentPage_;
            t.FontIndex = cmd.Font;
            t.Size = font.Size;
            t.X = xFor(w);
            t.Y = F(paperHeight - cmd.Y - font.Ascent - step);
            t.Width = c.Width;
            t.Text = line;
            t.Colour = font.Colour;
            pdfElements_.emplace_back(std::move(t));
        } else if (renderMode_ == 1 && canvas_ != nullptr) {
            canvas_->DrawText(xFor(w), double(cmd.Y) + step, line);
        }
    };
    const std::int32_t whole = Width(cmd.Font, text);
    // A text holding a line break always takes the path of several lines, so that it prints on
    // as many lines as the layout made room for.
    if (whole < c.TextWidth() && !HasBreak(text)) {
        emit(text, 0, whole);
        return;
    }
    const std::vector<std::string> lines =
        (cmd.Flags & FlagWrap) ? TextLines(RoundEven(c.TextWidth()), text, cmd.Font) : [&] {
            std::vector<std::string> plain;
            for (std::string_view l : SplitBreaks(text)) {
                plain.emplace_back(l);
            }
            return plain;
        }();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        emit(lines[i], i, Width(cmd.Font, lines[i]));
    }
}

void T_Report::ReplayPageNumber(const T_Number& cmd) {
    const T_Font& font = At(fonts_, cmd.Font);
    const T_LineSpace sp = SpacingFor(cmd.LineSpacing);
    const T_Column c = ColumnFor(cmd.Column, cmd.X);
    const std::string& caption = textPool_.at(static_cast<std::size_t>(cmd.CaptionIndex));
    const std::string& ofWord = textPool_.at(static_cast<std::size_t>(cmd.OfWordIndex));
    const std::int32_t layoutHeight = TextHeight(RoundEven(c.TextWidth()), caption + " 0 " + ofWord + " 0",
                                                 cmd.Font, RoundEven(sp.Between)) +
                                      RoundEven(double(sp.Below) + sp.Above);
    if (renderMode_ == 1 && canvas_ != nullptr) {
        canvas_->SetFont(font.Descriptor, font.Colour);
    }
    ReplayBox(c, F(double(cmd.Y) - sp.Above), layoutHeight, cmd.BackColour, cmd.Border);
    const std::string text = PageNumberText(cmd);
    const std::int32_t w = Width(cmd.Font, text);
    if (renderMode_ == 2) {
        TPdfTexte t;
        t.Page = currentPage_;
        t.FontIndex = cmd.Font;
        t.Size = font.Size;
        t.X = c.TextLeft();
        if (cmd.Flags & FlagRight) {
            t.X = F(double(c.Left) + c.Width - c.Margin - w);
        }
        if (cmd.Flags & FlagCentre) {
            t.X = F(double(c.TextLeft()) + (double(c.Width) - w) / 2);
        }
        t.Y = F(double(Section().Paper.PaperHeight) - cmd.Y - font.Ascent);
        t.Width = c.Width;
        t.Text = text;
        t.Colour = font.Colour;
        pdfElements_.emplace_back(std::move(t));
    } else if (renderMode_ == 1 && canvas_ != nullptr) {
        double x = c.TextLeft();
        if (cmd.Flags & FlagRight) {
            x = double(c.TextLeft()) + c.TextWidth() - w;
        }
        if (cmd.Flags & FlagCentre) {
            x = double(c.TextLeft()) + (double(c.TextWidth()) - w) / 2;
        }
        canvas_->DrawText(x, cmd.Y, text);
    }
}

void T_Report::ReplaySpace(const T_Space& cmd) {
    if (cmd.Column < 0) {
        return;
    }
    const T_Column c = ColumnFor(cmd.Column, 0);
    const bool painted = c.BackColour != White || cmd.BackColour >= 0;
    const std::int32_t colour = cmd.BackColour >= 0 ? At(backColours_, cmd.BackColour).Colour : c.BackColour;
    if (renderMode_ == 2) {
        if (painted) {
            TPdfRect r;
            r.Page = currentPage_;
            r.X = c.Left;
            r.Y = F(double(Section().Paper.PaperHeight) - cmd.Y - cmd.Height);
            r.Height = cmd.Height;
            r.Width = c.Width;
            r.Colour = colour;
            r.Fill = true;
            pdfElements_.emplace_back(r);
        }
    } else if (renderMode_ == 1 && canvas_ != nullptr) {
        canvas_->FillRect(RoundEven(c.Left), RoundEven(cmd.Y), RoundEven(c.Width), RoundEven(cmd.Height),
                          colour);
    }
}

void T_Report::ReplayLine(const T_Line& cmd) {
    const LineStyleEntry& st = At(lineStyles_, cmd.LineStyle);
    const double paperHeight = Section().Paper.PaperHeight;
    if (renderMode_ == 2) {
        pdfElements_.emplace_back(TPdfLine{currentPage_, st.LineWidth, cmd.X1, F(paperHeight - cmd.Y1),
                                           cmd.X2, F(paperHeight - cmd.Y2), st.Colour, st.DashStyle});
    } else if (renderMode_ == 1 && canvas_ != nullptr) {
        canvas_->SetLineStyle(st.LineWidth, st.DashStyle, st.Colour);
        canvas_->DrawLine(RoundEven(cmd.X1), RoundEven(cmd.Y1), RoundEven(cmd.X2), RoundEven(cmd.Y2));
    }
}

void T_Report::ReplaySurface(const T_Surface& cmd) {
    const double paperHeight = Section().Paper.PaperHeight;
    if (renderMode_ == 2) {
        TPdfSurf s;
        s.Page = currentPage_;
        s.Colour = cmd.Colour;
        for (const TRefPos& p : cmd.Points) {
            s.Points.push_back(TRefPos{p.X, F(paperHeight - p.Y)});
        }
        pdfElements_.emplace_back(std::move(s));
    } else if (renderMode_ == 1 && canvas_ != nullptr) {
        std::vector<std::pair<int, int>> points;
        for (const TRefPos& p : cmd.Points) {
            points.emplace_back(RoundEven(p.X), RoundEven(p.Y));
        }
        canvas_->FillPolygon(points, cmd.Colour);
    }
}

void T_Report::ReplayFrame(const T_Frame& frame) {
    const LineStyleEntry& st = At(lineStyles_, frame.LineStyle);
    const T_Section& s = Section();
    const double paperHeight = s.Paper.PaperHeight;
    const PageArea& a = s.Area;
    double y = 0;
    double h = 0;
    switch (frame.Zone) {
    case ZoneHeader:
        y = paperHeight - a.AreaTop - headerHeight_;
        h = headerHeight_;
        break;
    case ZoneFooter:
        y = paperHeight - a.AreaBottom;
        h = footerHeight_;
        break;
    case ZoneBody:
        y = paperHeight - a.AreaBottom + footerHeight_;
        h = double(a.AreaBottom) - a.AreaTop - headerHeight_ - footerHeight_;
        break;
    default:
        y = paperHeight - a.AreaBottom;
        h = double(a.AreaBottom) - a.AreaTop;
        break;
    }
    const double w = double(a.AreaRight) - a.AreaLeft;
    if (renderMode_ == 2) {
        TPdfRect r;
        r.Page = currentPage_;
        r.LineWidth = st.LineWidth;
        r.X = a.AreaLeft;
        r.Y = F(y);
        r.Height = F(h);
        r.Width = F(w);
        r.Colour = st.Colour;
        r.Stroke = true;
        r.DashStyle = st.DashStyle;
        pdfElements_.emplace_back(r);
    } else if (renderMode_ == 1 && canvas_ != nullptr) {
        const int left = RoundEven(a.AreaLeft);
        const int right = RoundEven(double(a.AreaLeft) + w);
        const int top = RoundEven(paperHeight - y - h);
        const int bottom = RoundEven(paperHeight - y);
        canvas_->SetLineStyle(st.LineWidth, st.DashStyle, st.Colour);
        canvas_->DrawLine(left, top, right, top);
        canvas_->DrawLine(right, top, right, bottom);
        canvas_->DrawLine(right, bottom, left, bottom);
        canvas_->DrawLine(left, bottom, left, top);
    }
}
