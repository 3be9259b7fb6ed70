// The list of all units as a user meets it: a showing builds, fills and paints the whole grid
// (goal under 100 ms), a click on a column label sorts, refills and repaints it (under 20 ms).
// Medians of repeated runs, offscreen.
#include "images/program_images.h"
#include "quantities/text_store.h"
#include "toolkit/program_dir.h"
#include "toolkit/string_grid.h"
#include "windows/list_units_window.h"
#include "windows/theme.h"

#include <QApplication>
#include <QEvent>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

// Counts the paints of the grid's rows, so that a run that painted nothing is not counted.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
};

// From a closed window whose grid holds no row, as at the first showing.
void BM_ShowFullGrid(benchmark::State& state) {
    PaintCounter counter(F_ListeUnites->UnitGrid->viewport());
    for (auto _ : state) {
        state.PauseTiming();
        F_ListeUnites->CloseClick();
        F_ListeUnites->UnitGrid->SetRowCount(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        F_ListeUnites->Show();
        QCoreApplication::processEvents();
    }
    state.counters["rows"] = F_ListeUnites->UnitGrid->RowCount();
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    if (F_ListeUnites->UnitGrid->RowCount() < 700 || counter.paints < state.iterations()) {
        state.SkipWithError("the grid is not full, or not painted");
    }
}
BENCHMARK(BM_ShowFullGrid)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

// Every click acts: the two labels take turns. The grid repaints from the event loop, as after
// a user's click.
void BM_HeaderClickSort(benchmark::State& state) {
    F_ListeUnites->Show();
    QCoreApplication::processEvents();
    PaintCounter counter(F_ListeUnites->UnitGrid->viewport());
    bool bySymbol = false;
    for (auto _ : state) {
        bySymbol = !bySymbol;
        if (bySymbol) {
            F_ListeUnites->SymbolHeaderClick();
        } else {
            F_ListeUnites->CategoryHeaderClick();
        }
        QCoreApplication::processEvents();
    }
    state.counters["paints"] = benchmark::Counter(counter.paints, benchmark::Counter::kAvgIterations);
    if (counter.paints < state.iterations()) {
        state.SkipWithError("the grid was not painted");
    }
}
BENCHMARK(BM_HeaderClickSort)->Unit(benchmark::kMillisecond)->Repetitions(15)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    RegisterStockImages();
    ApplyTheme();
    CreateTextLists();
    LanguageFilePath = ExecutableDir() + "TolvTextE";
    if (!LoadLanguageFile()) {
        return EXIT_FAILURE;
    }
    F_ListeUnites = new TF_ListeUnites();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    delete F_ListeUnites;
    FreeTextLists();
    return EXIT_SUCCESS;
}
