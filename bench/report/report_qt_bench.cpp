/*
 * Runs the shared results-report-to-PDF benchmark with Qt's real font metrics for 1000, 10000 and
 * 100000 records.
 */
#include "gui_bench_main.h"
#include "toolkit/qt_font_metrics.h"
#include "results_pdf_run.h"

namespace {

void ResultsReportToPdfRealFonts(benchmark::State& state) {
    RunResultsReportToPdf<QtFontMetrics>(state);
}

BENCHMARK(ResultsReportToPdfRealFonts)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
