#include "results_pdf_run.h"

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

void ResultsReportToPdf(benchmark::State& state) {
    RunResultsReportToPdf<BenchMetrics>(state);
}

BENCHMARK(ResultsReportToPdf)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
