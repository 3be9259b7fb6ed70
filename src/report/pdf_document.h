#pragma once

#include "base/file_io.h"
#include "report/font_metrics.h"
#include "report/pdf_values.h"
#include "report/report.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

// What a PDF file depends on besides the report: the writer's name, the clock and the
// resolution the font sizes were measured at.
struct PdfSettings {
    std::string Creator = "Velkoran";
    PdfMoment CreationDate;
    int Dpi = ReportDpi;
};

struct TPdfXRef {
    std::int64_t Offset = 0;
    TPdfDictionary Dict;
    // Present, and left empty, on a content object: the operators of page ContentPage are made as
    // the object is written, so that a long report is never held as operators beside its records.
    std::optional<TPdfStream> Stream;
    std::int32_t ContentPage = 0;
};

// A font size text scaled from 72 to dpi dots per inch, truncated: "9" at 96 is "12". Throws
// InvalidIntegerError when size is no integer.
std::string ScaledFontSize(std::string_view size, int dpi);

// The content operators of one element record, in their order, for fonts measured at dpi dots
// per inch: add is called with each operator but a text's, addText with the text and the position
// of the text operator, which it may write without making one.
template <typename Add, typename AddText>
void ElementOperators(const TPdfElement& element, int dpi, Add add, AddText addText) {
    std::visit(
        [&](const auto& e) {
            using E = std::decay_t<decltype(e)>;
            if constexpr (std::is_same_v<E, TPdfTexte>) {
                if (e.FontIndex >= 0) {
                    add(TPdfFonte{e.FontIndex, ScaledFontSize(e.Size, dpi)});
                    add(TPdfColor(true, e.Colour));
                }
                addText(e.Text, e.X, e.Y);
            } else if constexpr (std::is_same_v<E, TPdfRect>) {
                if (e.Colour >= 0) {
                    add(TPdfColor(e.Fill, e.Colour));
                }
                if (e.Stroke) {
                    add(TPdfLineStyle{e.DashStyle, 0});
                }
                add(TPdfRectangle{e.LineWidth, e.X, e.Y, e.Width, e.Height, e.Fill, e.Stroke});
            } else if constexpr (std::is_same_v<E, TPdfLine>) {
                if (e.Colour >= 0) {
                    add(TPdfColor(false, e.Colour));
                }
                add(TPdfLineStyle{e.DashStyle, 0});
                add(TPdfLigne{e.LineWidth, e.X1, e.Y1, e.X2, e.Y2});
            } else {
                add(TPdfColor(true, e.Colour));
                add(TPdfSurface{e.Points});
            }
        },
        element);
}

// A finished report as a PDF 1.3 object table: catalog, information, viewer preferences, page
// tree, pages with their content streams, then one object per font.
class TPdfDocument {
public:
    // Builds the table from a report whose FinishDocument has run. The report must outlive the
    // document: each page's content is made from the report's element records as it is saved, so
    // that a long report is never held as operators or stream bytes beside its records.
    TPdfDocument(const T_Report& report, const PdfSettings& settings);

    // Replaces stream's content with the file's bytes and records each object's offset. Saving
    // again gives the same bytes.
    void SaveToStream(std::string& stream);

    const std::vector<TPdfXRef>& ObjectTable() const { return table_; }
    const TPdfDictionary& Trailer() const { return trailer_; }

private:
    std::int32_t NewObject();
    TPdfDictionary& Dict(std::int32_t object) { return table_[static_cast<std::size_t>(object)].Dict; }
    // The content operators of the elements of page (from 1), in their order, as ElementOperators
    // gives them.
    template <typename Add, typename AddText>
    void PageOperators(std::int32_t page, Add add, AddText addText) const;
    void EmitObject(std::string& out, std::int32_t object);

    const std::vector<TPdfElement>& elements_;
    std::vector<TPdfXRef> table_;
    TPdfDictionary trailer_;
    int dpi_ = ReportDpi;
    // The elements of page p are [pageStart_[p - 1], pageStart_[p]) (PdfElementSummary).
    std::vector<std::size_t> pageStart_;
    // A generous share of the file's bytes for the elements (texts twice, for their escapes).
    std::size_t room_ = 0;
    // Where a page's content is written to learn its length.
    std::string scratch_;
};

// Writes the document to path in one step (WriteFileAtomically), so that a failure never leaves
// a partial PDF behind; says why it failed, FileWriteFailure::None when written.
[[nodiscard]] FileWriteFailure SavePdfFile(TPdfDocument& document, const std::string& path);
