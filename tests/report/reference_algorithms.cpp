/*
 * Slow reference versions of the report's algorithms for the tests to compare against. They are a
 * line wrap that rebuilds and remeasures the line at every token, the line list of a text, linear
 * searches of the text pool and of pages, a replay of one page's header, body and footer commands
 * into the texts they show, and a PDF file written object by object. TextsByWrappingAgain uses
 * PageBySearch and LinesByWrappingAgain, which uses SplitAtBreaks and BuiltTokenByToken.
 */
#include "reference_algorithms.h"

#include "report/pdf_values.h"

#include <gtest/gtest.h>

namespace {

// Every break ends a line, so a trailing break adds an empty line.
std::vector<std::string> SplitAtBreaks(std::string_view text) {
    // Starts with one empty line, so an empty text gives one empty line and each CR, LF or CR LF
    // opens the next: "a\r\n" gives "a" and "".
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // CR followed by LF is one break; LF followed by CR is two.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

} // namespace

std::string BuiltTokenByToken(std::string_view text, double width, FontMetrics& metrics,
                              const std::string& descriptor) {
    const auto wide = [&](std::string_view s) { return metrics.TextWidth(descriptor, s); };
    const auto separator = [](char c) { return c == '\t' || c == '\n' || c == '\r' || c == ' '; };
    std::string result;
    std::size_t lineStart = 0;
    std::int64_t lineWidth = 0;
    // A token is either one separator character or a run of non-separators: "ab  c" gives "ab", "
    // ", " ", "c".
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i + 1;
        while (!separator(text[i]) && end < text.size() && !separator(text[end])) {
            ++end;
        }
        const std::string token(text.substr(i, end - i));
        const std::int32_t w = wide(token);
        std::int64_t candidate = lineWidth + w;
        // Once the line has width, the candidate is the built line measured whole with the token
        // appended, not a sum of token widths.
        if (lineWidth > 0) {
            candidate = wide(result.substr(lineStart) + token);
        }
        // A first token never breaks, and neither does a token after zero-width ones, so a word
        // wider than the limit stays whole. If each character were 5 wide, "abcd efg" at 22 gives
        // "abcd" at 20, then "abcd " at 25 breaks, then " efg" at 20: "abcd\r\n efg".
        if (lineWidth > 0 && candidate > width) {
            while (!result.empty() && static_cast<unsigned char>(result.back()) < 33) {
                result.pop_back();
            }
            result += "\r\n";
            lineStart = result.size();
            // The overflowing token opens the new line, so a space that overflowed stays at its
            // start.
            lineWidth = w;
        } else {
            lineWidth = candidate;
        }
        result += token;
        i = end;
    }
    return result;
}

std::vector<std::string> LinesByWrappingAgain(std::string_view text, double width, FontMetrics& metrics,
                                              const std::string& descriptor) {
    std::vector<std::string> lines;
    // Without this check an empty text would give one empty line from SplitAtBreaks.
    if (text.empty()) {
        return lines;
    }
    for (const std::string& line : SplitAtBreaks(text)) {
        // The wrap inserts CR LF, so its output is split again to get the lines.
        for (std::string& wrapped : SplitAtBreaks(BuiltTokenByToken(line, width, metrics, descriptor))) {
            lines.push_back(std::move(wrapped));
        }
    }
    return lines;
}

std::int32_t IndexBySearch(const std::vector<std::string>& pool, std::string_view text) {
    for (std::size_t i = 0; i < pool.size(); ++i) {
        if (pool[i] == text) {
            return static_cast<std::int32_t>(i);
        }
    }
    return -1;
}

std::pair<std::int32_t, std::int32_t> PageBySearch(const T_Report& report, std::int32_t page) {
    const auto& sections = report.Sections();
    for (std::size_t si = 0; si < sections.size(); ++si) {
        for (std::size_t pi = 0; pi < sections[si].Pages.size(); ++pi) {
            if (sections[si].Pages[pi].Number == page) {
                return {static_cast<std::int32_t>(si), static_cast<std::int32_t>(pi)};
            }
        }
    }
    return {-1, -1};
}

std::vector<std::string> TextsByWrappingAgain(const T_Report& report, FontMetrics& metrics,
                                              std::int32_t page) {
    std::vector<std::string> texts;
    const auto [si, pi] = PageBySearch(report, page);
    if (si < 0) {
        ADD_FAILURE() << "no page " << page;
        return texts;
    }
    const T_Section& s = report.Sections()[static_cast<std::size_t>(si)];
    const auto& pool = report.TextPool();
    // ADD_FAILURE returns only from this command, so the rest of the page still replays. Commands
    // other than texts and page numbers add nothing.
    const auto replay = [&](const T_Command& command) {
        if (const auto* text = std::get_if<T_WriteText>(&command)) {
            if (text->Column < 0) {
                ADD_FAILURE() << "a text without a column";
                return;
            }
            const T_Column& c = s.Columns.at(static_cast<std::size_t>(text->Column));
            const std::string& descriptor =
                report.Fonts().at(static_cast<std::size_t>(text->Font)).Descriptor;
            const std::string_view written = pool.at(static_cast<std::size_t>(text->TextIndex));
            const bool hasBreak = written.find_first_of("\r\n") != std::string_view::npos;
            std::vector<std::string> lines;
            // The width test is strict: a break-free text exactly as wide as the column falls
            // through to the later branches. A text without the wrap flag splits only at its own
            // breaks.
            if (metrics.TextWidth(descriptor, written) < c.TextWidth() && !hasBreak) {
                lines.emplace_back(written);
            } else if (!(text->Flags & FlagWrap)) {
                lines = SplitAtBreaks(written);
            } else {
                lines = LinesByWrappingAgain(written, c.TextWidth(), metrics, descriptor);
            }
            texts.insert(texts.end(), lines.begin(), lines.end());
        } else if (const auto* number = std::get_if<T_Number>(&command)) {
            if (number->Kind != 0) {
                ADD_FAILURE() << "a page number of kind " << number->Kind;
                return;
            }
            // Caption "Page", page 2, word "de" and a last page of 3 give "Page 2", or "Page 2 de
            // 3" with the total.
            std::string shown = std::string(pool.at(static_cast<std::size_t>(number->CaptionIndex))) + " " +
                                std::to_string(page);
            if (number->WithTotal) {
                shown += " " + std::string(pool.at(static_cast<std::size_t>(number->OfWordIndex))) + " " +
                         std::to_string(report.Sections().back().LastPageNo());
            }
            texts.push_back(shown);
        }
    };
    // Header, page body, footer: the order the texts are expected in.
    for (const T_Command& c : s.HeaderCommands) {
        replay(c);
    }
    for (const T_Command& c : s.Pages[static_cast<std::size_t>(pi)].Commands) {
        replay(c);
    }
    for (const T_Command& c : s.FooterCommands) {
        replay(c);
    }
    return texts;
}

std::string PdfByScanningEveryRecord(const T_Report& report, const TPdfDocument& document, int dpi) {
    const auto& table = document.ObjectTable();
    // Indexed by object number; object 0 heads the free list and gets no offset of its own.
    std::vector<std::size_t> offsets(table.size());
    std::string out = "%PDF-1.3\r\n";
    for (std::size_t n = 1; n < table.size(); ++n) {
        offsets[n] = out.size();
        out += std::to_string(n) + " 0 obj\r\n";
        PdfWriter writer(out);
        if (!table[n].Stream) {
            writer.Write(table[n].Dict);
        } else {
            TPdfStream stream;
            for (const TPdfElement& e : report.PdfElements()) {
                // Every element of the report is scanned again for each content stream.
                if (ElementPage(e) == table[n].ContentPage) {
                    ElementOperators(
                        e, dpi, [&stream](TPdfOperator op) { stream.AddItem(std::move(op)); },
                        [&stream](std::string_view text, float x, float y) {
                            stream.AddItem(TPdfText(text, x, y));
                        });
                }
            }
            std::string body;
            // Written into a scratch string only to take its size for Length, then written again
            // into the file.
            PdfWriter(body).Write(stream);
            TPdfDictionary dict = table[n].Dict;
            dict.AddElement("Length", TPdfInteger{static_cast<std::int32_t>(body.size())});
            writer.Write(dict);
            out += "\r\nstream\r\n";
            PdfWriter(out).Write(stream);
            out += "endstream";
        }
        out += "\r\nendobj\r\n";
    }
    const std::size_t xref = out.size();
    // Each xref entry is 20 bytes (ten-digit offset, five-digit generation, type, CR LF), as PDF
    // requires.
    out += "xref\r\n0 " + std::to_string(table.size()) + "\r\n0000000000 65535 f\r\n";
    for (std::size_t n = 1; n < table.size(); ++n) {
        out += PadNumber(static_cast<std::int64_t>(offsets[n]), 10) + " 00000 n\r\n";
    }
    out += "trailer\r\n";
    PdfWriter(out).Write(document.Trailer());
    // startxref gives the byte offset of the xref keyword.
    out += "\r\nstartxref\r\n" + std::to_string(xref) + "\r\n%%EOF";
    return out;
}
