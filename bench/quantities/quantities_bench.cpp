/*
 * Benchmarks loading language text from memory and from disk, number formatting across magnitudes,
 * and bulk length conversions. The in-memory file follows the encoded layout: for each block a
 * record count, then group.count counted strings per record. Each loading benchmark creates the
 * text lists once, clears them before every load so each iteration fills empty lists, and frees
 * them at the end.
 */
#include "base/byte_codec.h"
#include "base/language_layout.h"
#include "base/number_format.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

// About the size of a real language file: 112 blocks, short captions, a dozen units per
// quantity and help pages of a few kilobytes.
std::vector<std::uint8_t> SyntheticLanguageFile() {
    ByteWriter bytes;
    for (int block = 0; block < LanguageBlockCount; ++block) {
        const BlockLists group = LanguageBlock(block);
        // Quantity blocks get 14 unit records, help-page blocks one page each, and other blocks 12
        // records.
        const bool quantity = block >= QuantityBlockBase && block < QuantityBlockBase + QuantityTotal;
        const bool helpPage = group.first > HelpIndexList && group.first <= HelpIndexList + HelpTopicCount;
        const int records = quantity ? 14 : (helpPage ? 1 : 12);
        bytes.Int32(records);
        for (int r = 0; r < records; ++r) {
            for (int l = 0; l < group.count; ++l) {
                if (helpPage) {
                    bytes.CountedString(std::string(2200, 'h'));
                } else if (quantity && l == 1) {
                    // Column 1 of a unit record holds its factor, so it gets number text.
                    bytes.CountedString("1.2345678E-3");
                } else {
                    bytes.CountedString("caption " + std::to_string(r) + " of list " +
                                        std::to_string(group.first + l));
                }
            }
        }
    }
    return {bytes.Bytes().begin(), bytes.Bytes().end()};
}

void LoadLanguage(benchmark::State& state) {
    const auto bytes = SyntheticLanguageFile();
    CreateTextLists();
    for (auto _ : state) {
        ClearTextLists();
        benchmark::DoNotOptimize(LoadLanguageBytes(bytes));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    FreeTextLists();
}
BENCHMARK(LoadLanguage)->Unit(benchmark::kMicrosecond);

// 100 MB of zeros behind a count of 25 million records, as a damaged or forged file may be: the
// load refuses it for its size. peak_rss_MB is the process's peak, telling only when this runs
// alone (--benchmark_filter=ForgedHugeLanguageFile).
void ForgedHugeLanguageFile(benchmark::State& state) {
    // 100 MiB; the head claims Size / 4 = 26,214,400 records.
    constexpr std::size_t Size = 100u << 20;
    const std::string path = "/tmp/velkoran-bench-TolvTextE";
    {
        std::ofstream out(path, std::ios::binary);
        ByteWriter head;
        head.Int32(static_cast<std::int32_t>(Size / 4));
        out.write(reinterpret_cast<const char*>(head.Bytes().data()),
                  static_cast<std::streamsize>(head.Bytes().size()));
        const std::string zeros(1u << 20, '\0');
        // Counting from the head's size, the loop writes 100 chunks of 1 MiB after it.
        for (std::size_t written = head.Bytes().size(); written < Size; written += zeros.size()) {
            out.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
        }
    }
    CreateTextLists();
    LanguageFilePath = path;
    for (auto _ : state) {
        ClearTextLists();
        benchmark::DoNotOptimize(LoadLanguageFile());
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    // ru_maxrss is in kilobytes on Linux, so dividing by 1024 gives megabytes.
    state.counters["peak_rss_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    FreeTextLists();
    std::remove(path.c_str());
}
BENCHMARK(ForgedHugeLanguageFile)->Unit(benchmark::kMillisecond);

void FormatNumberSpread(benchmark::State& state) {
    std::vector<long double> values;
    // 64 values from 1.234567e-20, each 3.7 times the last, up to about 7.8e15, every third one
    // negative starting with the first.
    long double x = 1.234567e-20L;
    for (int i = 0; i < 64; ++i) {
        values.push_back(i % 3 == 0 ? -x : x);
        x *= 3.7L;
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // The first argument cycles through 3, 4, 5 and 6 while the value cycles through the 64
        // magnitudes.
        benchmark::DoNotOptimize(FormatNumber(3 + static_cast<int>(i % 4), false, values[i % values.size()]));
        ++i;
    }
}
BENCHMARK(FormatNumberSpread)->Unit(benchmark::kNanosecond);

void MillionFactorConversions(benchmark::State& state) {
    CreateTextLists();
    TUnitLong length;
    for (auto _ : state) {
        // One timed iteration is a million conversions, so the reported time is per million.
        for (int i = 0; i < 1000000; ++i) {
            benchmark::DoNotOptimize(length.Convert(0, 1, 4, static_cast<long double>(i), 0.3048L, 1));
        }
    }
    FreeTextLists();
}
BENCHMARK(MillionFactorConversions)->Unit(benchmark::kMillisecond);

} // namespace
