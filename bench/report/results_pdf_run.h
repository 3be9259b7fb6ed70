#pragma once

#include "report/font_metrics.h"
#include "report/pdf_document.h"
#include "report/results_report.h"

#include <benchmark/benchmark.h>
#include <climits>
#include <string>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

// Every size is measured with the heap that the iterations before it left. By default glibc gives
// a large report's memory back to the system after each iteration (and maps its largest blocks
// afresh every time) while a small report's stays, so only the large one would pay for its pages
// again in each iteration: on a virtual machine some 25 µs a page, more than the report's own work.
#if defined(__GLIBC__)
inline const bool HeapKeptBetweenIterations = [] {
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);
    return true;
}();
#endif

// The results records the report benchmarks lay out: two quantity names, one accented, and a
// comment long enough to wrap in narrow columns.
inline std::vector<ResultRecord> GeneratedRecords(int n) {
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

// Lays out the results report of state.range(0) records with the given metrics and writes its
// PDF into memory, once per iteration.
template <class Metrics>
void RunResultsReportToPdf(benchmark::State& state) {
    const auto records = GeneratedRecords(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        Metrics metrics;
        T_Report report(metrics);
        LayOutResultsReport(report, records, false);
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
