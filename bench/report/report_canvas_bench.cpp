#include "gui_bench_main.h"
#include "results_pdf_run.h"
#include "toolkit/qpainter_canvas.h"
#include "toolkit/qt_font_metrics.h"

#include <QImage>
#include <QPainter>

namespace {

// Turning a page of the preview: the canvas replay of a full page of the results report, laid out
// with the real fonts, drawn onto an offscreen image one point to the pixel. Pages 2 and 3 take
// turns, as a reader paging through does. Each record has two auxiliary lines, so that a page
// holds as many lines as the report's smallest fonts put on it.
void PreviewPageOntoImage(benchmark::State& state) {
    std::vector<ResultRecord> records = GeneratedRecords(200);
    for (ResultRecord& r : records) {
        r.AuxLines = {{" Density", " 1000 kg/m\u00B3"}, {" Pressure", " 101325 Pa"}};
    }
    QtFontMetrics metrics;
    T_Report report(metrics);
    LayOutResultsReport(report, records, false);
    QImage image(report.Paper().PaperWidth, report.Paper().PaperHeight, QImage::Format_RGB32);
    std::int32_t page = 2;
    for (auto _ : state) {
        report.SelectPage(page);
        image.fill(Qt::white);
        QPainter painter(&image);
        QPainterCanvas canvas(painter);
        report.PaintPage(canvas);
        page = 5 - page;
    }
    int lines = 0;
    for (const TPdfElement& e : report.PdfElements()) {
        lines += ElementPage(e) == 2 && std::holds_alternative<TPdfTexte>(e);
    }
    state.counters["lines"] = lines;
}

BENCHMARK(PreviewPageOntoImage)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunGuiBenchmarks(argc, argv);
}
