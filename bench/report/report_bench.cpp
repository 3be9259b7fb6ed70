#include "report/pdf_document.h"
#include "report/results_report.h"

#include <benchmark/benchmark.h>

namespace {

// Proportional widths so that wrapping does real work: narrow, middle and wide letters.
class BenchMetrics : public FontMetrics {
public:
    int Ascent(const std::string&) override { return 9; }
    int Height(const std::string&) override { return 12; }
    int TextWidth(const std::string&, std::string_view text) override {
        int w = 0;
        for (unsigned char c : text) {
            w += (c & 0xC0) == 0x80 ? 0 : c == ' ' || c == 'i' || c == 'l' ? 3 : c >= 'A' && c <= 'Z' ? 8 : 6;
        }
        return w;
    }
};

std::vector<ResultRecord> Generated(int n) {
    std::vector<ResultRecord> records;
    records.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        ResultRecord r;
        r.Category = i % 6;
        r.QuantityName = i % 2 ? "Length" : "Température";
        r.Comment =
            "Measured on bench " + std::to_string(i % 977) + " after calibration run " + std::to_string(i);
        r.ResultLine = "  " + std::to_string(i) + " m  =  " + std::to_string(i * 3) + " ft";
        records.push_back(std::move(r));
    }
    return records;
}

// The results report of n generated records, laid out and written as a PDF into memory.
void ResultsReportToPdf(benchmark::State& state) {
    const auto records = Generated(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        BenchMetrics metrics;
        T_Report report(metrics);
        BuildResultsReport(report, records, false);
        TPdfDocument doc(report, PdfSettings{"Velkoran", PdfMoment{2011, 3, 9, 14, 5, 7}, ReportDpi});
        std::string pdf;
        doc.SaveToStream(pdf);
        bytes = pdf.size();
        pages = report.PageTotal();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pages"] = pages;
    state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}

BENCHMARK(ResultsReportToPdf)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
