#pragma once

#include "report/font_metrics.h"
#include "report/pdf_values.h"
#include "report/report.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What a PDF file depends on besides the report: the writer's name, the clock and the
// resolution the font sizes were measured at.
struct PdfSettings {
    std::string Creator = "Velkoran";
    PdfMoment CreationDate;
    int Dpi = ReportDpi;
    // Scan every element for each page and serialise each stream twice, as the plain algorithm
    // does: the yardstick for the fast path.
    bool Straightforward = false;
};

struct TPdfXRef {
    std::int64_t Offset = 0;
    TPdfDictionary Dict;
    // A content object's stream. The straightforward path fills it with its page's operators;
    // the fast path leaves it empty and makes the operators of page ContentPage as it writes them.
    std::optional<TPdfStream> Stream;
    std::int32_t ContentPage = 0;
};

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
    // Calls add with the content operators of the elements of page (from 1), in their order, and
    // addText with the text and position of each text operator.
    template <typename Add, typename AddText>
    void PageOperators(std::int32_t page, Add add, AddText addText) const;
    void EmitObject(std::string& out, std::int32_t object);

    const std::vector<TPdfElement>& elements_;
    std::vector<TPdfXRef> table_;
    TPdfDictionary trailer_;
    int dpi_ = ReportDpi;
    bool straightforward_ = false;
    // The elements of page p are [pageStart_[p - 1], pageStart_[p]) (PdfElementSummary).
    std::vector<std::size_t> pageStart_;
    // A generous share of the file's bytes for the elements (texts twice, for their escapes).
    std::size_t room_ = 0;
    // Where a page's content is written to learn its length.
    std::string scratch_;
};

// Writes the document to path in one step (WriteFileAtomically), so that a failure never leaves
// a partial PDF behind. Throws FileCreateError, naming path, when path is no regular file, may not
// be written or cannot be created; StreamWriteError when the bytes cannot be written.
void SavePdfFile(TPdfDocument& document, const std::string& path);
