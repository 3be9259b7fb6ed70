#include "base/errors.h"
#include "report/pdf_document.h"
#include "report/results_report.h"
#include "results/results_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

class FixedMetrics : public FontMetrics {
public:
    int Ascent(const std::string&) override { return 8; }
    int Height(const std::string&) override { return 10; }
    int TextWidth(const std::string&, std::string_view text) override {
        return 5 * static_cast<int>(text.size());
    }
};

bool Same(const std::vector<ResultRecord>& a, const std::vector<ResultRecord>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Category != b[i].Category || a[i].QuantityName != b[i].QuantityName ||
            a[i].Comment != b[i].Comment || a[i].ResultLine != b[i].ResultLine ||
            a[i].AuxLines.size() != b[i].AuxLines.size()) {
            return false;
        }
        for (std::size_t k = 0; k < a[i].AuxLines.size(); ++k) {
            if (a[i].AuxLines[k].Caption != b[i].AuxLines[k].Caption ||
                a[i].AuxLines[k].Value != b[i].AuxLines[k].Value) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Whatever the bytes, the reader either throws StreamReadError or returns records that encode
// back to bytes it reads the same way; an append refuses them exactly when bytes follow those
// records. Small files also go through the report and the PDF writer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<ResultRecord> records;
    try {
        records = ParseResults(bytes, BytesAfterRecords::Ignored);
    } catch (const StreamReadError&) {
        return 0;
    }
    const std::string encoded = EncodeResults(records);
    if (!Same(ParseResults(encoded, BytesAfterRecords::Damage), records)) {
        std::abort();
    }
    // Every field encodes back to as many bytes as it was read from.
    const bool bytesAfter = size != 0 && encoded.size() != size;
    bool refused = false;
    try {
        ParseResults(bytes, BytesAfterRecords::Damage);
    } catch (const ResultsDamageError& e) {
        refused = e.Damage() == ResultsDamage::MoreThanItsCount;
    }
    if (refused != bytesAfter) {
        std::abort();
    }
    if (size <= 4096) {
        FixedMetrics metrics;
        T_Report report(metrics);
        LayOutResultsReport(report, records, false);
        TPdfDocument document(report, PdfSettings{});
        std::string pdf;
        document.SaveToStream(pdf);
        if (pdf.compare(0, 8, "%PDF-1.3") != 0 || pdf.size() < 5 ||
            pdf.compare(pdf.size() - 5, 5, "%%EOF") != 0) {
            std::abort();
        }
    }
    return 0;
}
