#include "fake_metrics.h"
#include "report/pdf_document.h"
#include "report/results_report.h"

#include <gtest/gtest.h>

namespace {

// Generated records with repeated and distinct texts, wrapped comments and 0..4 auxiliary lines.
std::vector<ResultRecord> Generated(int n) {
    std::vector<ResultRecord> records;
    for (int i = 0; i < n; ++i) {
        ResultRecord r;
        r.Category = i % 6;
        r.QuantityName = i % 3 == 0 ? "Length" : "Température";
        r.Comment =
            i % 7 == 0 ? std::string(30 + i % 200, 'w') + " tail (x)" : "comment " + std::to_string(i % 50);
        r.ResultLine = "  " + std::to_string(i) + " m  =  " + std::to_string(i * 3) + " ft";
        for (int k = 0; k < i % 5; ++k) {
            r.AuxLines.push_back({" Caption " + std::to_string(k), " " + std::to_string(i + k) + " kg/m³"});
        }
        records.push_back(std::move(r));
    }
    return records;
}

std::string PdfOf(const std::vector<ResultRecord>& records, bool straightforward) {
    FakeMetrics metrics;
    T_Report report(metrics);
    report.SetStraightforward(straightforward);
    LayOutResultsReport(report, records, false);
    PdfSettings settings{"Velkoran", PdfMoment{2011, 3, 9, 14, 5, 7}, 96};
    settings.Straightforward = straightforward;
    TPdfDocument doc(report, settings);
    std::string bytes;
    doc.SaveToStream(bytes);
    return bytes;
}

TEST(PdfDocument, FastPathWritesTheBytesOfTheStraightforwardAlgorithms) {
    const auto records = Generated(2000);
    const std::string fast = PdfOf(records, false);
    const std::string plain = PdfOf(records, true);
    EXPECT_GT(fast.size(), 500000u);
    EXPECT_TRUE(fast == plain) << "sizes " << fast.size() << " and " << plain.size();
}

} // namespace
