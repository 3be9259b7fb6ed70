// One conversion of the calculator as a keystroke causes it: Compute, and with it the repaint of
// the window. A frame is 16 ms; the goal is well under it for every quantity.
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "toolkit/program_dir.h"
#include "toolkit/widgets.h"
#include "windows/calculator/calcul_window.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdlib>

namespace {

constexpr int Length = QuantityOfClass("TUnitLong");

int FirstUnitOfKind(int kind) {
    for (int i = 0; i < CurrentQuantity->UnitCount(); ++i) {
        if (CurrentQuantity->Kind(i) == kind) {
            return i;
        }
    }
    return -1;
}

void Open(int q) {
    CurrentQuantity = CreateQuantity(q);
    for (int slot = 1; slot <= CurrentQuantity->AuxQuantityCount(); ++slot) {
        AuxQuantities[static_cast<std::size_t>(slot)] = CreateAuxQuantity(slot);
    }
    F_Calcul->SetupForQuantity();
    QCoreApplication::processEvents();
}

void RunConversions(benchmark::State& state) {
    for (auto _ : state) {
        F_Calcul->Compute();
        if (state.range(0) != 0) {
            F_Calcul->repaint();
        }
    }
    if (F_Calcul->ResultPanel->Text().empty() || !F_Calcul->isVisible()) {
        state.SkipWithError("no result shown");
    }
}

void BM_FactorQuantity(benchmark::State& state) {
    PreselectedUnit = 1;
    Open(Length);
    F_Calcul->ToList->SetFocusItem(0);
    F_Calcul->InputEdit->SetText("123.456");
    RunConversions(state);
}
// Argument 1: with the repaint of the whole window.
BENCHMARK(BM_FactorQuantity)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Actual to normal volume by the actual state: the largest gas layout with a pressure list.
void BM_GasFlow(benchmark::State& state) {
    PreselectedUnit = -1;
    Open(GasFlowQuantity);
    F_Calcul->FromList->SetFocusItem(FirstUnitOfKind(3));
    F_Calcul->ToList->SetFocusItem(FirstUnitOfKind(2));
    F_Calcul->InputEdit->SetText("1");
    F_Calcul->GasConditionList->SetItems({"0", "2", "4"});
    GasConditionMap = {0, 2, 4, -1, -1, -1};
    F_Calcul->GasConditionList->SetFocusItem(2);
    F_Calcul->AuxList4->SetFocusItem(0);
    F_Calcul->AuxList5->SetFocusItem(0);
    F_Calcul->AuxEdit4->SetText("100000");
    F_Calcul->AuxEdit5->SetText("273.15");
    F_Calcul->GasFactorEdit->SetText("1");
    RunConversions(state);
}
BENCHMARK(BM_GasFlow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    CreateTextLists();
    LanguageFilePath = ExecutableDir() + "TolvTextE";
    if (!LoadLanguageFile() || TextCount(CalculatorTextsList) == 0) {
        return EXIT_FAILURE;
    }
    CreateCalculator();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeCalculator();
    CurrentQuantity.reset();
    for (auto& aux : AuxQuantities) {
        aux.reset();
    }
    FreeTextLists();
    return EXIT_SUCCESS;
}
