#include "report/pdf_document.h"
#include "report/qt_font_metrics.h"
#include "report/results_report.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

// The results report of n generated records measured with the real fonts, written into memory.
void ResultsReportToPdfRealFonts(benchmark::State& state) {
    std::vector<ResultRecord> records;
    for (int i = 0; i < state.range(0); ++i) {
        ResultRecord r;
        r.QuantityName = i % 2 ? "Length" : "Température";
        r.Comment =
            "Measured on bench " + std::to_string(i % 977) + " after calibration run " + std::to_string(i);
        r.ResultLine = "  " + std::to_string(i) + " m  =  " + std::to_string(i * 3) + " ft";
        records.push_back(std::move(r));
    }
    int pages = 0;
    for (auto _ : state) {
        QtFontMetrics metrics;
        T_Report report(metrics);
        BuildResultsReport(report, records, false);
        TPdfDocument doc(report, PdfSettings{"Velkoran", PdfMoment{2011, 3, 9, 14, 5, 7}, ReportDpi});
        std::string pdf;
        doc.SaveToStream(pdf);
        pages = report.PageTotal();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["pages"] = pages;
}

BENCHMARK(ResultsReportToPdfRealFonts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

// Qt measures fonts only with a GUI application object alive.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
