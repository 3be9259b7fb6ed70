#pragma once

#include "report/report_commands.h"
#include "report/win_ansi.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// "0.##": at most two decimals, exact ties away from zero, no trailing zeros, '.' always, never "-0".
std::string FormatPdfNumber(double value);
void AppendPdfNumber(std::string& out, double value);
// Backslash, then "(" and ")" escaped for a literal string; nothing else is touched.
std::string EscapePdfText(std::string_view text);
// The value in decimal, zero-padded on the left to width; never cut.
std::string PadNumber(std::int64_t value, int width);

struct PdfMoment {
    int Year = 2000;
    int Month = 1;
    int Day = 1;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};
PdfMoment LocalMoment();
// "D:YYYYMMDDHHMMSS", with no time zone.
std::string PdfDate(const PdfMoment& moment);
// "helvetica-10:bold:italic" -> "Helvetica-BoldOblique", "times-12:italic" -> "Times-Italic".
std::string BaseFontName(std::string_view descriptor);
void WriteStreamText(std::string_view text, std::string& stream);

struct TPdfBoolean {
    bool Value = false;
};
struct TPdfInteger {
    std::int32_t Value = 0;
    void Increment() { ++Value; }
};
struct TPdfReference {
    std::int32_t ObjectNumber = 0;
};
struct TPdfName {
    std::string Name;
};
struct TPdfString {
    TPdfString() = default;
    explicit TPdfString(std::string_view text) : Text(EscapePdfText(text)) {}
    std::string Text; // escaped, still UTF-8
};

struct TPdfValue;
struct TPdfDicElement;

struct TPdfArray {
    std::vector<TPdfValue> Items;
    void AddItem(TPdfValue item);
};

struct TPdfDictionary {
    std::vector<TPdfDicElement> Elements;
    // Duplicate keys are kept; FindValue returns the first.
    void AddElement(std::string key, TPdfValue value);
    TPdfValue& FindValue(std::string_view key);
};

struct TPdfValue {
    using Variant = std::variant<TPdfBoolean, TPdfInteger, TPdfReference, TPdfName, TPdfString, TPdfArray,
                                 TPdfDictionary>;
    template <typename T>
    TPdfValue(T value) : V(std::move(value)) {}
    Variant V;
};

struct TPdfDicElement {
    TPdfName Key;
    TPdfValue Value;
};

struct TPdfFonte {
    std::int32_t FontIndex = 0;
    std::string Size;
};
struct TPdfColor {
    TPdfColor(bool fill, std::int32_t colour);
    std::string Red;
    std::string Green;
    std::string Blue;
    bool Fill = true;
};
struct TPdfText {
    TPdfText(std::string_view text, float x, float y) : X(x), Y(y), Text(text) {}
    float X = 0;
    float Y = 0;
    TPdfString Text;
};
struct TPdfLigne {
    float LineWidth = 0;
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
};
struct TPdfRectangle {
    float LineWidth = 0;
    float X = 0;
    float Y = 0;
    float W = 0;
    float H = 0;
    bool Fill = false;
    bool Stroke = false;
};
struct TPdfSurface {
    T_Points Points;
};
struct TPdfLineStyle {
    std::int32_t Style = 0;
    std::int32_t Phase = 0;
};

using TPdfOperator =
    std::variant<TPdfFonte, TPdfColor, TPdfText, TPdfLigne, TPdfRectangle, TPdfSurface, TPdfLineStyle>;

struct TPdfStream {
    std::vector<TPdfOperator> Operators;
    void AddItem(TPdfOperator op) { Operators.push_back(std::move(op)); }
};

// Serialises values and operators, remembering the last colour and line width written so that
// each is only written when it changes. Each content stream is written by a writer of its own,
// which starts with nothing remembered.
class PdfWriter {
public:
    explicit PdfWriter(std::string& out) : out_(out) {}
    void Write(const TPdfValue& value);
    void Write(const TPdfDictionary& dictionary);
    void Write(const TPdfArray& array);
    void Write(const TPdfStream& stream);
    void Write(const TPdfOperator& op);
    // The bytes of Write(TPdfText(text, x, y)), made without the operator: the text is escaped as
    // it is written.
    void WriteText(std::string_view text, float x, float y);

private:
    void Number(double v);
    void TextOperator(std::string_view text, float x, float y, bool escape);
    void String(std::string_view text, bool escape);
    void WidthLines(float width);
    std::string& out_;
    std::string lastColourOp_;
    std::string lastWidthOp_;
};
