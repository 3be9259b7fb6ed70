#pragma once

#include "report/report.h"
#include "results/results_file.h"

#include <vector>

// Lays out the report of these records on a report nothing has been laid out on yet: the title,
// the page numbers, one keep-together group a record with its auxiliary lines. Then finishes the
// document, which with preview calls the report's preview handler.
void LayOutResultsReport(T_Report& report, const std::vector<ResultRecord>& records, bool preview);
