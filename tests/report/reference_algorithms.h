#pragma once

#include "report/font_metrics.h"
#include "report/pdf_document.h"
#include "report/report.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The report's algorithms as they read, slow and plain: the yardstick that the engine's and the
// PDF writer's quicker ways must match.

// The wrap of one line as it reads: the text is built token by token, every line measured whole
// at each token, and a break first strips every trailing character below 33 from what is built so
// far, breaks included.
std::string BuiltTokenByToken(std::string_view text, double width, FontMetrics& metrics,
                              const std::string& descriptor);

// The lines of a text: split at CR LF, CR and LF, each line wrapped token by token, split again
// at the breaks the wrap added. An empty text has none.
std::vector<std::string> LinesByWrappingAgain(std::string_view text, double width, FontMetrics& metrics,
                                              const std::string& descriptor);

// The index of the first entry equal to text, or -1.
std::int32_t IndexBySearch(const std::vector<std::string>& pool, std::string_view text);

// (section index, page index) of document page `page`, searched from the first section's first
// page; (-1, -1) when no section has it.
std::pair<std::int32_t, std::int32_t> PageBySearch(const T_Report& report, std::int32_t page);

// The texts of the text records the PDF pass makes for document page `page` of a finished
// report, every text wrapped again as it is replayed. Texts without a column and page numbers of
// another kind than the document's are not handled: they fail the test.
std::vector<std::string> TextsByWrappingAgain(const T_Report& report, FontMetrics& metrics,
                                              std::int32_t page);

// The file of document: each content stream's operators gathered from a look at every element
// record of the report, held as a stream, written once to learn its length and once more into
// the file.
std::string PdfByScanningEveryRecord(const T_Report& report, const TPdfDocument& document, int dpi);
