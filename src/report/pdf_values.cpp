#include "report/pdf_values.h"

#include "base/errors.h"
#include "base/font_descriptor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <ctime>

namespace {

constexpr std::string_view CRLF = "\r\n";

std::string IntText(std::int64_t v) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    (void)ec;
    return std::string(buffer, end);
}

bool IsRegularNameByte(unsigned char c) {
    if (c < 0x21 || c > 0x7E) {
        return false;
    }
    return std::string_view("()<>[]{}/%#").find(static_cast<char>(c)) == std::string_view::npos;
}

void WriteName(std::string& out, const std::string& name) {
    if (name.empty()) {
        return;
    }
    out += '/';
    // Anything but regular characters would break the dictionary: write it as #xx.
    static const char hex[] = "0123456789ABCDEF";
    for (unsigned char c : name) {
        if (IsRegularNameByte(c)) {
            out += static_cast<char>(c);
        } else {
            out += '#';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
}

std::string UpperFirst(std::string_view s) {
    std::string r(s);
    if (!r.empty() && r[0] >= 'a' && r[0] <= 'z') {
        r[0] = static_cast<char>(r[0] - 'a' + 'A');
    }
    return r;
}

} // namespace

std::string FormatPdfNumber(double value) {
    std::string text;
    AppendPdfNumber(text, value);
    return text;
}

void AppendPdfNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += '0';
        return;
    }
    const double magnitude = std::fabs(value);
    // A value that a float holds (every position and colour component of a page) is multiplied by
    // 100 without rounding, so its hundredths and its tie are decided exactly in binary.
    if (magnitude < 1e13 && double(static_cast<float>(magnitude)) == magnitude) {
        const double hundredths = magnitude * 100;
        const double floor = std::floor(hundredths);
        const auto rounded = static_cast<std::uint64_t>(floor) + (hundredths - floor >= 0.5 ? 1 : 0);
        if (rounded == 0) {
            out += '0';
            return;
        }
        char buffer[32];
        char* end = buffer;
        if (value < 0) {
            *end++ = '-';
        }
        end = std::to_chars(end, buffer + sizeof buffer, rounded / 100).ptr;
        if (const std::uint64_t cents = rounded % 100; cents != 0) {
            *end++ = '.';
            *end++ = static_cast<char>('0' + cents / 10);
            if (cents % 10 != 0) {
                *end++ = static_cast<char>('0' + cents % 10);
            }
        }
        out.append(buffer, end);
        return;
    }
    // The exact decimal expansion of the binary value, so that a tie is seen as a tie.
    char buffer[400];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::fixed, 60);
    if (ec != std::errc()) {
        out += '0';
        return;
    }
    const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    const std::size_t point = text.find('.');
    std::string digits(text.substr(0, point));
    digits += text.substr(point + 1, 2);
    if (text[point + 3] >= '5') {
        std::size_t i = digits.size();
        while (i > 0) {
            --i;
            if (digits[i] == '9') {
                digits[i] = '0';
            } else {
                ++digits[i];
                break;
            }
            if (i == 0) {
                digits.insert(digits.begin(), '1');
            }
        }
    }
    std::string whole = digits.substr(0, digits.size() - 2);
    std::string frac = digits.substr(digits.size() - 2);
    while (!frac.empty() && frac.back() == '0') {
        frac.pop_back();
    }
    std::string result = whole;
    if (!frac.empty()) {
        result += '.';
        result += frac;
    }
    if (value < 0 && result != "0") {
        result.insert(result.begin(), '-');
    }
    out += result;
}

std::string EscapePdfText(std::string_view text) {
    const auto special = [](char c) { return c == '(' || c == ')' || c == '\\'; };
    if (std::none_of(text.begin(), text.end(), special)) {
        return std::string(text);
    }
    std::string r;
    r.reserve(text.size() + 8);
    for (char c : text) {
        if (special(c)) {
            r += '\\';
        }
        r += c;
    }
    return r;
}

std::string PadNumber(std::int64_t value, int width) {
    std::string s = IntText(value);
    if (static_cast<int>(s.size()) < width) {
        s.insert(0, static_cast<std::size_t>(width) - s.size(), '0');
    }
    return s;
}

PdfMoment LocalMoment() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return PdfMoment{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                     local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::string PdfDate(const PdfMoment& m) {
    return "D:" + PadNumber(m.Year, 4) + PadNumber(m.Month, 2) + PadNumber(m.Day, 2) + PadNumber(m.Hour, 2) +
           PadNumber(m.Minute, 2) + PadNumber(m.Second, 2);
}

std::string BaseFontName(std::string_view descriptor) {
    const FontDescriptor d = ParseFontDescriptor(descriptor);
    const std::string family = UpperFirst(d.Family);
    if (d.Attributes.empty()) {
        return family;
    }
    std::string first = UpperFirst(d.Attributes[0]);
    // The second attribute runs to the end, colons and all.
    std::string rest;
    for (std::size_t i = 1; i < d.Attributes.size(); ++i) {
        rest += (i > 1 ? ":" : "") + d.Attributes[i];
    }
    std::string next = UpperFirst(rest);
    if (family == "Helvetica" || family == "Courier") {
        if (first == "Italic") {
            first = "Oblique";
        }
        if (next == "Italic") {
            next = "Oblique";
        }
    }
    return family + "-" + first + next;
}

void WriteStreamText(std::string_view text, std::string& stream) {
    stream.append(text);
}

void TPdfArray::AddItem(TPdfValue item) {
    Items.push_back(std::move(item));
}

void TPdfDictionary::AddElement(std::string key, TPdfValue value) {
    Elements.push_back(TPdfDicElement{TPdfName{std::move(key)}, std::move(value)});
}

TPdfValue& TPdfDictionary::FindValue(std::string_view key) {
    for (TPdfDicElement& e : Elements) {
        if (e.Key.Name == key) {
            return e.Value;
        }
    }
    throw VkError("Dictionary key /" + std::string(key) + " not found");
}

TPdfColor::TPdfColor(bool fill, std::int32_t colour)
    : Red(FormatPdfNumber(((colour >> 16) & 0xFF) / 256.0)),
      Green(FormatPdfNumber(((colour >> 8) & 0xFF) / 256.0)), Blue(FormatPdfNumber((colour & 0xFF) / 256.0)),
      Fill(fill) {}

void PdfWriter::Number(double v) {
    AppendPdfNumber(out_, v);
}

void PdfWriter::String(std::string_view text, bool escape) {
    out_ += '(';
    AppendWinAnsi(out_, text, escape);
    out_ += ')';
}

void PdfWriter::TextOperator(std::string_view text, float x, float y, bool escape) {
    out_ += "BT";
    out_ += CRLF;
    Number(x);
    out_ += ' ';
    Number(y);
    out_ += " Td";
    out_ += CRLF;
    String(text, escape);
    out_ += " Tj";
    out_ += CRLF;
    out_ += "ET";
    out_ += CRLF;
}

void PdfWriter::WriteText(std::string_view text, float x, float y) {
    TextOperator(text, x, y, true);
}

void PdfWriter::Write(const TPdfValue& value) {
    std::visit(
        [this](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, TPdfBoolean>) {
                out_ += v.Value ? "true" : "false";
            } else if constexpr (std::is_same_v<V, TPdfInteger>) {
                out_ += IntText(v.Value);
            } else if constexpr (std::is_same_v<V, TPdfReference>) {
                out_ += IntText(v.ObjectNumber);
                out_ += " 0 R";
            } else if constexpr (std::is_same_v<V, TPdfName>) {
                WriteName(out_, v.Name);
            } else if constexpr (std::is_same_v<V, TPdfString>) {
                String(v.Text, false);
            } else if constexpr (std::is_same_v<V, TPdfArray>) {
                Write(v);
            } else {
                Write(v);
            }
        },
        value.V);
}

void PdfWriter::Write(const TPdfArray& array) {
    out_ += '[';
    for (std::size_t i = 0; i < array.Items.size(); ++i) {
        if (i > 0) {
            out_ += ' ';
        }
        const auto& v = array.Items[i].V;
        if (std::holds_alternative<TPdfInteger>(v) || std::holds_alternative<TPdfReference>(v) ||
            std::holds_alternative<TPdfName>(v)) {
            Write(array.Items[i]);
        }
    }
    out_ += ']';
}

void PdfWriter::Write(const TPdfDictionary& dictionary) {
    out_ += "<<";
    out_ += CRLF;
    for (const TPdfDicElement& e : dictionary.Elements) {
        WriteName(out_, e.Key.Name);
        out_ += ' ';
        Write(e.Value);
        out_ += CRLF;
    }
    out_ += ">>";
}

void PdfWriter::Write(const TPdfStream& stream) {
    for (const TPdfOperator& op : stream.Operators) {
        Write(op);
    }
}

void PdfWriter::WidthLines(float width) {
    std::string op = FormatPdfNumber(width) + " w";
    if (op != lastWidthOp_) {
        out_ += "1 J";
        out_ += CRLF;
        out_ += op;
        out_ += CRLF;
        lastWidthOp_ = std::move(op);
    }
}

void PdfWriter::Write(const TPdfOperator& op) {
    std::visit(
        [this](const auto& o) {
            using O = std::decay_t<decltype(o)>;
            const auto point = [this](float x, float y, const char* suffix) {
                Number(x);
                out_ += ' ';
                Number(y);
                out_ += suffix;
                out_ += CRLF;
            };
            if constexpr (std::is_same_v<O, TPdfFonte>) {
                out_ += "/F";
                out_ += IntText(o.FontIndex);
                out_ += ' ';
                out_ += o.Size;
                out_ += " Tf";
                out_ += CRLF;
            } else if constexpr (std::is_same_v<O, TPdfColor>) {
                std::string line = o.Red + " " + o.Green + " " + o.Blue + (o.Fill ? " rg" : " RG");
                if (line != lastColourOp_) {
                    out_ += line;
                    out_ += CRLF;
                    lastColourOp_ = std::move(line);
                }
            } else if constexpr (std::is_same_v<O, TPdfText>) {
                TextOperator(o.Text.Text, o.X, o.Y, false);
            } else if constexpr (std::is_same_v<O, TPdfLigne>) {
                WidthLines(o.LineWidth);
                point(o.X1, o.Y1, " m");
                point(o.X2, o.Y2, " l");
                out_ += "S";
                out_ += CRLF;
            } else if constexpr (std::is_same_v<O, TPdfRectangle>) {
                if (o.Stroke) {
                    WidthLines(o.LineWidth);
                }
                Number(o.X);
                out_ += ' ';
                Number(o.Y);
                out_ += ' ';
                Number(o.W);
                out_ += ' ';
                Number(o.H);
                out_ += " re";
                out_ += CRLF;
                if (o.Stroke) {
                    out_ += "S";
                    out_ += CRLF;
                }
                if (o.Fill) {
                    out_ += "f";
                    out_ += CRLF;
                }
            } else if constexpr (std::is_same_v<O, TPdfSurface>) {
                for (std::size_t i = 0; i < o.Points.size(); ++i) {
                    point(o.Points[i].X, o.Points[i].Y, i == 0 ? " m" : " l");
                }
                out_ += "h";
                out_ += CRLF;
                out_ += "f";
                out_ += CRLF;
            } else {
                static const char* const patterns[] = {"", "5 5", "2 2", "5 2 2 2", "5 2 2 2 2 2"};
                out_ += '[';
                out_ += (o.Style >= 1 && o.Style <= 4) ? patterns[o.Style] : "";
                out_ += "] ";
                out_ += IntText(o.Phase);
                out_ += " d";
                out_ += CRLF;
            }
        },
        op);
}
