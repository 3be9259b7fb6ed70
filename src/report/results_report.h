#pragma once

#include "report/report.h"
#include "results/results_file.h"

#include <string>
#include <vector>

// Lays out the report of these results on a fresh report: title, page numbers, one
// keep-together group per record. Finishes the document (with the preview when asked).
void LayOutResultsReport(T_Report& report, const std::vector<ResultRecord>& records, bool preview);

// Reads the results file (in the program directory) first, so that a damaged file throws
// before anything is laid out. Throws FileOpenError or StreamReadError.
void LayOutResultsReport(T_Report& report, const std::string& programDir, const std::string& fileName,
                         bool preview);
