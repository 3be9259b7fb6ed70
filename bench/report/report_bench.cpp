#include "results/results_file.h"
#include "results_pdf_run.h"

#include <cstdio>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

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

// A sparse results file of 2 GiB, as a damaged disk or a forged file may hold: the preview's read
// and the sheet's append both refuse it by its size. peak_rss_MB is the process's peak, telling
// only when this runs alone (--benchmark_filter=SparseHugeResultsFile).
void SparseHugeResultsFile(benchmark::State& state) {
    const std::string dir = "/tmp/";
    const std::string name = "velkoran-bench-huge.uni";
    const int fd = ::open((dir + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::ftruncate(fd, off_t{2} << 30) != 0) {
        state.SkipWithError("no sparse file");
        return;
    }
    ::close(fd);
    for (auto _ : state) {
        try {
            ReadResultsFile(dir, name);
        } catch (const ResultsOpenError&) {
        }
        benchmark::DoNotOptimize(AppendResult(dir, name, ResultRecord{}));
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    std::remove((dir + name).c_str());
}
BENCHMARK(SparseHugeResultsFile)->Unit(benchmark::kMicrosecond);

} // namespace
