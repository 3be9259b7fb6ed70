#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Paper of a section, in points; the Print* values are coordinates of the printable area.
struct PaperFormat {
    std::int32_t PaperHeight = 0;
    std::int32_t PaperWidth = 0;
    float PrintTop = 0;
    float PrintLeft = 0;
    float PrintRight = 0;
    float PrintBottom = 0;
};

// Writing area of a section: paper coordinates in points.
struct PageArea {
    float AreaTop = 0;
    float AreaLeft = 0;
    float AreaRight = 0;
    float AreaBottom = 0;
};

struct TRefPos {
    float X = 0;
    float Y = 0;
};
using T_Points = std::vector<TRefPos>;

inline constexpr std::int32_t FlagLeft = 1;
inline constexpr std::int32_t FlagCentre = 2;
inline constexpr std::int32_t FlagRight = 4;
inline constexpr std::int32_t FlagWrap = 0x40;

// In the commands, Font, LineSpacing, BackColour and Border are indexes in the report's lists
// and Column one in the section's columns; -1 is no back colour, no border, no column.
struct T_WriteText {
    float X = 0;
    float Y = 0; // top of the first line
    std::int32_t Column = 0;
    std::int32_t TextIndex = 0;
    std::int32_t Font = 0;
    std::int32_t BackColour = -1;
    std::int32_t Border = -1;
    std::int32_t LineSpacing = 0;
    bool FontRepeated = false;
    std::int32_t Flags = 0;
    // The lines the layout wrapped the text into, so that the replay need not wrap it again.
    std::int32_t LineCount = 0;
    void SetPosY(float y) { Y = y; }
};

struct T_Number {
    float X = 0;
    float Y = 0;
    std::int32_t Column = 0;
    std::int32_t CaptionIndex = 0;
    std::int32_t OfWordIndex = 0;
    std::int32_t Font = 0;
    std::int32_t BackColour = -1;
    std::int32_t Border = -1;
    std::int32_t LineSpacing = 0;
    std::int32_t Flags = 0;
    std::int32_t Kind = 0; // 0 page of the document, 1 section, 2 page of the section
    // The one-byte flags together after the numbers: padding between them would make every
    // command of a page larger, since a command is as large as its largest kind.
    bool FontRepeated = false;
    bool WithTotal = false;
    bool Letters = false;
    void SetPosY(float y) { Y = y; }
};

struct T_Space {
    float Y = 0;
    std::int32_t Column = 0;
    float Height = 0;
    std::int32_t BackColour = -1;
    void SetPosY(float y) { Y = y; }
};

struct T_Line {
    float X1 = 0;
    float Y1 = 0;
    std::int32_t LineStyle = 0;
    float X2 = 0;
    float Y2 = 0;
};

struct T_Surface {
    T_Points Points;
    std::int32_t Colour = 0;
};

struct T_Frame {
    std::int32_t LineStyle = 0;
    std::int32_t Zone = 0; // 0 header, 1 footer, 2 body, 3 whole area
};

using T_Command = std::variant<T_WriteText, T_Number, T_Space, T_Line, T_Surface>;
using CommandList = std::vector<T_Command>;

// The y of a command that has one (texts, numbers, spaces); 0 otherwise.
float CommandY(const T_Command& command);
// Moves a text, number or space up by d; lines and surfaces stay.
void ShiftCommand(T_Command& command, double d);

struct T_Column {
    float Left = 0;
    float Width = 0;
    float Margin = 0;
    std::int32_t BackColour = 0xFFFFFF; // a colour, not an index
    float TextLeft() const { return static_cast<float>(double(Left) + Margin); }
    float TextWidth() const { return static_cast<float>(double(Width) - 2.0 * Margin); }
};

struct BackColourEntry {
    std::int32_t Colour = 0xFFFFFF;
};

struct LineStyleEntry {
    float LineWidth = 1;
    std::int32_t Colour = 0;
    std::int32_t DashStyle = 0;
};

struct BorderEntry {
    std::int32_t Sides = 0; // 1 left, 2 right, 4 top, 8 bottom
    std::int32_t LineStyle = 0;
};

struct T_Font {
    std::string Descriptor; // read back by the PDF writer
    std::int32_t Colour = 0;
    std::string Size;
    int Ascent = 0;
    int Height = 0;
};

struct T_LineSpace {
    float Above = 0;
    float Between = 0;
    float Below = 0;
};

struct T_Page {
    std::int32_t Number = 0;
    std::int32_t NumberInSection = 0;
    CommandList Commands;
};

struct T_WriteLine {
    std::int32_t MaxHeight = 0;
    CommandList Commands;
    void AddText(const T_WriteText& text, std::int32_t layoutHeight);
    void AddNumber(const T_Number& number, std::int32_t layoutHeight);
};

struct T_Group {
    float LineHeight = 0;
    float Height = 0;
    CommandList Commands;
};

struct T_Section {
    T_Section(const PaperFormat& paper, const PageArea& area, std::int32_t number);

    std::int32_t Number = 0;
    std::int32_t PageCount = 0;
    PaperFormat Paper;
    PageArea Area;
    float BodyTop = 0;
    float BodyBottom = 0;
    std::vector<T_Page> Pages;
    CommandList HeaderCommands;
    CommandList FooterCommands;
    std::vector<T_Frame> Frames;
    std::vector<T_Column> Columns;
    std::string Title;

    std::int32_t FirstPageNo() const;
    std::int32_t LastPageNo() const; // 0 without pages
    void AddPage(std::int32_t documentPage);
    CommandList& PageCommands(std::int32_t numberInSection);

    void FlushLineToHeader(T_WriteLine& line);
    void FlushLineToPage(T_WriteLine& line);
    void FlushLineToFooter(T_WriteLine& line);
    void FlushLineToGroup(T_WriteLine& line, T_Group& group);
    void FlushGroupToPage(T_Group& group);
    void AddHeaderSpace(std::int32_t column, std::int32_t backColour, float height, float y);
    void AddPageSpace(std::int32_t column, std::int32_t backColour, float height, float y);
    void AddFooterSpace(std::int32_t column, std::int32_t backColour, float height, float y);
    static void AddGroupSpace(T_Group& group, float height);
    void AddFrame(std::int32_t lineStyle, std::int32_t zone);
    void AddLine(std::int32_t lineStyle, float x1, float y1, float x2, float y2);
    void AddSurface(std::int32_t colour, const T_Points& points);
};

// The size part of a font descriptor: after the first '-', up to the first ':'; without a '-', the
// text before the first ':'.
std::string FontSizeText(std::string_view descriptor);
