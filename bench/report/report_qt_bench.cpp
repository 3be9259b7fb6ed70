#include "report/qt_font_metrics.h"
#include "results_pdf_run.h"

#include <QGuiApplication>

namespace {

void ResultsReportToPdfRealFonts(benchmark::State& state) {
    RunResultsReportToPdf<QtFontMetrics>(state);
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
