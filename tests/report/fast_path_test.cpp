/*
 * Lays out each parameter case once: two two-thousand-record results reports and a three-section
 * document. The laid-out report is then checked against slower reference computations: each text
 * command's stored line count against wrapping the text again, page selection against a search
 * from the first section, each page's shown texts against rewrapping, and the saved PDF bytes
 * against building them by scanning every record. Each case supplies its font metrics and a
 * writer. Document caches the layout by case name, so the four tests share one layout per case.
 */
#include "fake_metrics.h"
#include "reference_algorithms.h"
#include "report/pdf_document.h"
#include "report/results_report.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>

namespace {

// Generated records with repeated and distinct texts, wrapped comments and 0..4 auxiliary lines.
std::vector<ResultRecord> Generated(int n) {
    std::vector<ResultRecord> records;
    for (int i = 0; i < n; ++i) {
        ResultRecord r;
        // Categories cycle through 0..5, and the quantity names alternate between a plain ASCII
        // name and one with a non-ASCII letter.
        r.Category = i % 6;
        r.QuantityName = i % 3 == 0 ? "Length" : "Température";
        // Every seventh record has one unbroken word of 30 to 229 characters before a short tail,
        // which is longer than any column line. The others repeat among 50 comments, so texts
        // recur.
        r.Comment =
            i % 7 == 0 ? std::string(30 + i % 200, 'w') + " tail (x)" : "comment " + std::to_string(i % 50);
        r.ResultLine = "  " + std::to_string(i) + " m  =  " + std::to_string(i * 3) + " ft";
        // Record i gets i % 5 auxiliary lines: record 0 has none and record 9 has four.
        for (int k = 0; k < i % 5; ++k) {
            r.AuxLines.push_back({" Caption " + std::to_string(k), " " + std::to_string(i + k) + " kg/m³"});
        }
        records.push_back(std::move(r));
    }
    return records;
}

// Sections of 2, 3 and 1 pages, the second in landscape, with texts that wrap in a narrow column.
void WriteThreeSections(T_Report& report) {
    report.StartDocument(0, 0, 0, 'F', false);
    report.AddFont("helvetica-9", 0);
    report.AddLineSpacing(0, 1, 0);
    const int pages[] = {2, 3, 1};
    for (int s = 0; s < 3; ++s) {
        report.AddSection(20, 10, 10, 10, 1, s == 1 ? 1 : 0);
        // AddColumn returns the index later given as the column of the wrapping text. A column is
        // added in every section because the tests look columns up in s.Columns of the text's own
        // section.
        const std::int32_t narrow = report.AddColumn(40, 30, 2, 0xFFFFFF);
        for (int p = 1; p <= pages[s]; ++p) {
            // Writing right after AddSection lands on the section's first page, so NewPage is
            // called only for the pages after it.
            if (p > 1) {
                report.NewPage();
            }
            report.WritePageText(-2, -2, "s" + std::to_string(s + 1) + "p" + std::to_string(p), 0, 0, 0, -1,
                                 -1);
            // The text holds a tab and a CR-LF pair, so the wrap must handle control characters as
            // well as width.
            report.WritePageText(-3, -2, "words that wrap in\ta narrow column\r\nand a second line", narrow,
                                 0, 0, -1, -1);
        }
    }
    report.FinishDocument();
}

// A fixed name, moment and 96 dpi keep the PDF bytes the same on every run.
const PdfSettings Settings{"Velkoran", PdfMoment{2011, 3, 9, 14, 5, 7}, 96};

// The report is built on a reference to the metrics. Metrics is declared first so it is destroyed
// after the report.
struct Laid {
    std::unique_ptr<FontMetrics> metrics;
    std::unique_ptr<T_Report> report;
};

// A named document: metrics makes the font metrics, and write lays the document out on a report
// built from them.
struct Case {
    const char* name;
    std::unique_ptr<FontMetrics> (*metrics)();
    void (*write)(T_Report&);
};

// Lets gtest print a case by its name rather than by its raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

const Case Cases[] = {
    {"TwoThousandRecordsInEvenWidths", [] { return std::unique_ptr<FontMetrics>(new FakeMetrics); },
     [](T_Report& r) { LayOutResultsReport(r, Generated(2000), false); }},
    // A line of words is narrower than the sum of its words: the wrap must measure lines whole.
    {"TwoThousandRecordsInThirds", [] { return std::unique_ptr<FontMetrics>(new ThirdsMetrics); },
     [](T_Report& r) { LayOutResultsReport(r, Generated(2000), false); }},
    {"ThreeSections", [] { return std::unique_ptr<FontMetrics>(new ThirdsMetrics); }, WriteThreeSections},
};

// Each document is laid out once for all the comparisons made on it.
class FastPaths : public testing::TestWithParam<Case> {
protected:
    // The static map keeps each layout for the whole run. An entry without a report is the first
    // request for that case, and it builds the metrics before the report that refers to them.
    static const Laid& Document() {
        static std::map<std::string, Laid> laid;
        Laid& l = laid[GetParam().name];
        if (!l.report) {
            l.metrics = GetParam().metrics();
            l.report = std::make_unique<T_Report>(*l.metrics);
            GetParam().write(*l.report);
        }
        return l;
    }
};

TEST_P(FastPaths, EachTextTakesTheLinesOfWrappingItAgain) {
    const Laid& d = Document();
    const T_Report& report = *d.report;
    std::size_t texts = 0;
    for (const T_Section& s : report.Sections()) {
        // Header and footer commands are checked along with every page's commands.
        std::vector<const CommandList*> lists = {&s.HeaderCommands, &s.FooterCommands};
        for (const T_Page& page : s.Pages) {
            lists.push_back(&page.Commands);
        }
        for (const CommandList* list : lists) {
            for (const T_Command& command : *list) {
                const auto* text = std::get_if<T_WriteText>(&command);
                if (text == nullptr) {
                    continue;
                }
                // at() makes an index outside the pool, font list or column list throw, which
                // fails the test instead of reading past the end.
                const std::string_view written = report.TextPool().at(std::size_t(text->TextIndex));
                const auto lines =
                    LinesByWrappingAgain(written, s.Columns.at(std::size_t(text->Column)).TextWidth(),
                                         *d.metrics, report.Fonts().at(std::size_t(text->Font)).Descriptor);
                // The LineCount stored at layout must equal the number of lines a fresh wrap gives
                // at that column's text width.
                ASSERT_EQ(std::size_t(text->LineCount), lines.size()) << written;
                ++texts;
            }
        }
    }
    // Guards against passing vacuously when no text commands are found.
    EXPECT_GT(texts, 10u);
}

TEST_P(FastPaths, PagesAreFoundAsBySearchingFromTheFirstSection) {
    const Laid& d = Document();
    // The report is laid out once; selecting a page changes only which page is current.
    T_Report& report = *d.report;
    ASSERT_GT(report.PageTotal(), 1);
    // Pages are visited from last to first, so each selection jumps backwards rather than stepping
    // on from the previous one.
    for (std::int32_t p = report.PageTotal(); p >= 1; --p) {
        // Returns the section index and the page index within it. A negative section index means
        // the search found no page.
        const auto [si, pi] = PageBySearch(report, p);
        ASSERT_GE(si, 0) << p;
        const T_Section& s = report.Sections()[std::size_t(si)];
        report.SelectPage(p);
        EXPECT_EQ(report.CurrentPage(), p);
        EXPECT_EQ(report.CurrentSection(), s.Number) << p;
        EXPECT_EQ(report.PageInSection(), s.Pages[std::size_t(pi)].NumberInSection) << p;
    }
}

TEST_P(FastPaths, EachPageShowsTheLinesOfWrappingEveryTextAgain) {
    const Laid& d = Document();
    const T_Report& report = *d.report;
    // One list per page number, with slot 0 unused because pages are numbered from 1.
    std::vector<std::vector<std::string>> shown(std::size_t(report.PageTotal()) + 1);
    for (const TPdfElement& e : report.PdfElements()) {
        if (const auto* t = std::get_if<TPdfTexte>(&e)) {
            shown.at(std::size_t(t->Page)).emplace_back(t->Text);
        }
    }
    for (std::int32_t p = 1; p <= report.PageTotal(); ++p) {
        ASSERT_EQ(shown[std::size_t(p)], TextsByWrappingAgain(report, *d.metrics, p)) << "page " << p;
    }
}

TEST_P(FastPaths, PdfBytesAreThoseOfScanningEveryRecordAndWritingEachStreamTwice) {
    const Laid& d = Document();
    TPdfDocument doc(*d.report, Settings);
    std::string bytes;
    doc.SaveToStream(bytes);
    // The reference builds the bytes from scratch with the same dpi.
    const std::string plain = PdfByScanningEveryRecord(*d.report, doc, Settings.Dpi);
    EXPECT_TRUE(bytes == plain) << "sizes " << bytes.size() << " and " << plain.size();
    // The size floor applies only to single-section documents, which leaves out the three-section
    // case.
    if (d.report->Sections().size() == 1) {
        EXPECT_GT(bytes.size(), 500000u);
    }
}

// The fourth argument names each instance after its case, so a failure shows the document it
// concerns.
INSTANTIATE_TEST_SUITE_P(Documents, FastPaths, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
