/*
 * Tests the report engine's layout with fake font metrics. They cover page area and column
 * geometry in points, paper orientation, line spacings, wrapping and text heights (by fixed cases
 * and against the token-by-token reference), pagination of result records, the text pool, footer
 * stacking, preview painting through a recording canvas, and the element records the PDF pass
 * makes. Most tests build a T_Report and lay it out with LayOutResultsReport or the document
 * calls. They then read its TPdfTexte records through Texts and Find and compare positions as At2
 * formats them.
 */
#include "base/errors.h"
#include "fake_metrics.h"
#include "reference_algorithms.h"
#include "report/pdf_values.h"
#include "report/report.h"
#include "report/results_report.h"

#include <gtest/gtest.h>

namespace {

// Every record has the same quantity name and result line and a numbered comment, "comment 1" to
// "comment n", so pagination tests can tell where each record landed by its comment; aux adds that
// many identical auxiliary lines.
std::vector<ResultRecord> Records(int n, int aux = 0) {
    std::vector<ResultRecord> records;
    for (int i = 0; i < n; ++i) {
        ResultRecord r;
        r.QuantityName = "Length";
        r.Comment = "comment " + std::to_string(i + 1);
        r.ResultLine = "  1 m  =  3.281 ft";
        for (int k = 0; k < aux; ++k) {
            r.AuxLines.push_back({" Density", " 1000 kg/m³"});
        }
        records.push_back(r);
    }
    return records;
}

// Page 0 means every page; any other value keeps only that page's text records, in the order the
// report made them.
std::vector<TPdfTexte> Texts(const T_Report& report, int page = 0) {
    std::vector<TPdfTexte> texts;
    for (const auto& e : report.PdfElements()) {
        if (const auto* t = std::get_if<TPdfTexte>(&e); t && (page == 0 || t->Page == page)) {
            texts.push_back(*t);
        }
    }
    return texts;
}

// The pointer points into texts, so it is valid only while that vector lives; with duplicates the
// first match wins, and nullptr means none.
const TPdfTexte* Find(const std::vector<TPdfTexte>& texts, const std::string& text) {
    for (const auto& t : texts) {
        if (t.Text == text) {
            return &t;
        }
    }
    return nullptr;
}

// Positions are compared as the PDF writer prints them, so float differences below that precision
// do not fail a test.
std::string At2(float v) {
    return FormatPdfNumber(v);
}

TEST(ReportLayout, ResultsSectionAndColumnsInPoints) {
    FakeMetrics metrics;
    T_Report report(metrics);
    LayOutResultsReport(report, {}, false);
    const PageArea& a = report.Area();
    EXPECT_FLOAT_EQ(a.AreaLeft, 56.692913f);
    EXPECT_FLOAT_EQ(a.AreaRight, 566.653564f);
    EXPECT_FLOAT_EQ(a.AreaTop, 28.346457f);
    EXPECT_FLOAT_EQ(a.AreaBottom, 813.653564f);
    const auto& columns = report.Sections().at(0).Columns;
    ASSERT_EQ(columns.size(), 5u);
    // Column 0 spans the whole area: AreaRight minus AreaLeft, 566.653564 − 56.692913.
    EXPECT_FLOAT_EQ(columns[0].Width, 509.960663f);
    const struct {
        float width;
        const char* textLeft;
    } expected[] = {
        {509.960663f, "59.53"}, {425.196850f, "144.57"}, {340.157471f, "229.61"}, {283.464569f, "286.3"}};
    // Columns 1 to 4; each TextLeft is compared as formatted text, so "286.3" is the whole printed
    // form.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(columns[std::size_t(i) + 1].Width, expected[i].width) << "column " << i + 1;
        EXPECT_EQ(At2(columns[std::size_t(i) + 1].TextLeft()), expected[i].textLeft) << "column " << i + 1;
    }
    const auto& sp = report.LineSpacings();
    ASSERT_EQ(sp.size(), 5u);
    EXPECT_EQ(sp[0].Below, 1);
    EXPECT_EQ(sp[1].Above, 6);
    EXPECT_EQ(sp[4].Below, 3);
    // An empty results file still makes one page with its header and footer.
    EXPECT_EQ(report.PageTotal(), 1);
    EXPECT_EQ(Texts(report).size(), 2u);
}

TEST(ReportLayout, PaperAreaOrientationAndSpacings) {
    FakeMetrics metrics;
    T_Report report(metrics);
    // A column cannot be added before StartDocument; the engine reports it as a list index error.
    EXPECT_THROW(report.AddColumn(1, 1, 0, 0xFFFFFF), ListIndexError);
    report.StartDocument(0, 0, 0, 'F', false);
    report.AddSection(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(report.Area().AreaLeft, 11);
    EXPECT_EQ(report.Area().AreaRight, 586);
    EXPECT_EQ(report.Area().AreaTop, 10);
    EXPECT_EQ(report.Area().AreaBottom, 822);
    // A section whose last argument is 1 swaps paper width and height, and the print margins turn
    // with it: PrintTop takes the 11 that was AreaLeft and PrintLeft the 10 that was AreaTop.
    report.AddSection(0, 0, 0, 0, 0, 1);
    const PaperFormat& p = report.Paper();
    EXPECT_EQ(p.PaperHeight, 595);
    EXPECT_EQ(p.PaperWidth, 842);
    EXPECT_EQ(p.PrintTop, 11);
    EXPECT_EQ(p.PrintLeft, 10);
    EXPECT_EQ(p.PrintRight, 822);
    EXPECT_EQ(p.PrintBottom, 586);
    // AddLineSpacing returns the new entry's index; a negative first value still makes an entry,
    // whose Above is 0.
    const std::int32_t i = report.AddLineSpacing(0.5f, 1, 2);
    report.AddLineSpacing(-1, 0, 0);
    EXPECT_EQ(report.LineSpacings()[std::size_t(i)].Above, 1);
    EXPECT_EQ(report.LineSpacings()[std::size_t(i)].Between, 3);
    EXPECT_EQ(report.LineSpacings()[std::size_t(i)].Below, 6);
    EXPECT_EQ(report.LineSpacings()[std::size_t(i) + 1].Above, 0);
    EXPECT_EQ(report.AddFont("helvetica-9", 0), 0);
    EXPECT_EQ(report.AddFont("helvetica-9", 0), 1); // the same descriptor twice is two fonts
    // The size is the part after the '-' up to a ':'; a descriptor without a '-' comes back whole.
    EXPECT_EQ(FontSizeText("helvetica-10:bold:italic"), "10");
    EXPECT_EQ(FontSizeText("helvetica"), "helvetica");
}

// A report of one font and no section, to measure and wrap texts in.
template <class Metrics>
struct OneFont {
    // metrics is declared before report, so it is built first and report gets a reference to a
    // live object; the one font gets index 0, the font argument the wrap tests pass.
    OneFont() {
        report.StartDocument(0, 0, 0, 'F', false);
        report.AddFont("helvetica-9", 0);
    }
    Metrics metrics;
    T_Report report{metrics};
};

TEST(ReportLayout, WrappingAndTextHeight) {
    OneFont<FakeMetrics> wrap;
    T_Report& report = wrap.report;
    // "abcd" is 20 wide: it fits 22, "abcd " does not, so the second line starts with the space.
    EXPECT_EQ(report.WrapText("abcd efg", 22, 0), "abcd\r\n efg");
    EXPECT_EQ(report.WrapText("abcdefghij xy", 20, 0), "abcdefghij\r\n xy");
    EXPECT_EQ(report.WrapText("ab cd", 100, 0), "ab cd");
    const struct {
        const char* name;
        std::string text;
        int height;
    } cases[] = {
        {"EmptyIsZeroLines", "", -2},
        {"OneLine", "abc", 10},
        {"CrLf", "a\r\nb", 22},
        {"Cr", "a\rb", 22},
        {"Lf", "a\nb", 22},
        {"LfCrIsTwoBreaks", "a\n\rb", 34},
        {"TrailingBreak", "a\r\n", 22},
        {"WrappedLinesStartWithTheirSpace", "abcd efg hij", 34},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(report.TextHeight(22, c.text, 0, 2), c.height) << c.name;
    }
}

TEST(ReportLayout, ALineIsMeasuredWholeNotAsTheSumOfItsWords) {
    OneFont<ThirdsMetrics> wrap;
    T_Report& report = wrap.report;
    // Nine characters are 30 wide; their nine tokens would sum to 36.
    EXPECT_EQ(report.WrapText("a a a a a", 30, 0), "a a a a a");
    // At 29.9 the last "a" overflows; the blank before it is stripped at the break, so the second
    // line is "a" alone. In the next case the space token itself overflows and so opens the new
    // line.
    EXPECT_EQ(report.WrapText("a a a a a", 29.9, 0), "a a a a\r\na");
    EXPECT_EQ(report.WrapText("aa aa aa aa aa aa", 47, 0), "aa aa aa aa aa\r\n aa");
    // The limit is the column's text width itself, not rounded up: a line 420 wide does not
    // fit 419.53.
    EXPECT_EQ(report.TextLines(420, std::string(124, 'a') + " b", 0).size(), 1u);
    EXPECT_EQ(report.TextLines(419.53, std::string(124, 'a') + " b", 0).size(), 2u);
}

// Lines of blanks, runs of blanks at a break, tabs and breaks inside the text: the wrap gives the
// text that building it token by token gives.
TEST(ReportLayout, WrappingGivesTheTextBuiltTokenByToken) {
    // Odd rounds draw only the first seven pieces, so half the texts have no breaks; even rounds
    // add CR LF and LF.
    const char* const pieces[] = {"a", "bb", "cccc", "dddddddd", " ", "  ", "\t", "\r\n", "\n"};
    std::uint32_t seed = 7;
    // A fixed-seed linear congruential generator makes the 3000 texts the same on every run; the
    // shift drops the low bits, whose period is short.
    const auto next = [&seed](std::uint32_t n) {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % n;
    };
    OneFont<ThirdsMetrics> wrap;
    T_Report& report = wrap.report;
    for (int n = 0; n < 3000; ++n) {
        std::string text;
        // 0 to 13 pieces, so empty texts are covered too; the widths run from 3 to 42.
        for (std::uint32_t k = next(14); k > 0; --k) {
            text += pieces[next(n % 2 ? 7 : 9)];
        }
        const double width = 3 + next(40);
        // ASSERT stops at the first mismatch, and the message gives the text and width needed to
        // reproduce it.
        ASSERT_EQ(report.WrapText(text, width, 0),
                  BuiltTokenByToken(text, width, wrap.metrics, "helvetica-9"))
            << "\"" << text << "\" in " << width;
    }
}

// A centred or right-aligned line sits between its column's inner edges, margins and all.
TEST(ReportLayout, AlignedLinesStayBetweenTheInnerEdges) {
    FakeMetrics metrics;
    T_Report report(metrics);
    StartPlainDocument(report);
    const std::int32_t column = report.AddColumn(30, 100, 5, 0xFFFFFF);
    const std::string text = "centred words that wrap over several lines of the narrow column";
    // The first call's lines are checked as centred and the second's as right-aligned, by their
    // order in the records.
    report.WritePageText(-3, -2, text, column, 0, 0, -1, -1);
    report.WritePageText(-4, -2, text, column, 0, 0, -1, -1);
    report.FinishDocument();
    const T_Column& c = report.Sections()[0].Columns[std::size_t(column)];
    const double left = c.TextLeft();
    const double right = double(c.TextLeft()) + c.TextWidth();
    const auto texts = Texts(report);
    ASSERT_EQ(texts.size(), 4u); // two lines each
    for (const TPdfTexte& t : texts) {
        SCOPED_TRACE(t.Text);
        const double w = metrics.TextWidth("", t.Text);
        EXPECT_GE(t.X, left - 0.01);
        EXPECT_LE(t.X + w, right + 0.01);
        // The first two records are the centred text's two lines, the rest the right-aligned
        // one's; 0.01 absorbs float rounding.
        if (&t - texts.data() < 2) {
            EXPECT_NEAR(t.X - left, right - (t.X + w), 0.01); // centred
        } else {
            EXPECT_NEAR(t.X + w, right, 0.01); // right-aligned
        }
    }
}

TEST(ReportLayout, HeaderAndFooterGeometry) {
    FakeMetrics metrics;
    T_Report report(metrics);
    LayOutResultsReport(report, Records(1), false);
    const auto texts = Texts(report);
    // The title is drawn in font 1 at size 16, so it is told apart from body texts by font as well
    // as by text.
    const TPdfTexte* title = Find(texts, "VELKORAN");
    const TPdfTexte* footer = Find(texts, "Page 1 de 1");
    ASSERT_TRUE(title && footer);
    EXPECT_EQ(At2(title->X) + " " + At2(title->Y), "291.67 799.65");
    EXPECT_EQ(title->Size, "16");
    EXPECT_EQ(title->FontIndex, 1);
    EXPECT_EQ(At2(footer->X) + " " + At2(footer->Y), "284.17 33.35");
    const TPdfTexte* name = Find(texts, "Length");
    ASSERT_TRUE(name);
    EXPECT_EQ(At2(name->X) + " " + At2(name->Y), "59.53 768.48");
    EXPECT_FLOAT_EQ(report.HeaderHeight(), 22 + 14.173228f);
}

TEST(ReportLayout, ARecordThatWouldBeCutMovesWhole) {
    FakeMetrics metrics;
    T_Report report(metrics);
    // 23 records do not fit one page: record 22 would be cut, so records 22 and 23 go to page 2
    // and page 1 ends with record 21.
    LayOutResultsReport(report, Records(23), false);
    ASSERT_EQ(report.PageTotal(), 2);
    const auto page1 = Texts(report, 1);
    const auto page2 = Texts(report, 2);
    EXPECT_TRUE(Find(page1, "comment 21"));
    EXPECT_FALSE(Find(page1, "comment 22"));
    EXPECT_TRUE(Find(page1, "Page 1 de 2"));
    EXPECT_TRUE(Find(page2, "Page 2 de 2"));
    // Page 2's body lines without the header title and the page number: three lines each for
    // records 22 and 23.
    std::vector<std::string> ys;
    for (const auto& t : page2) {
        if (t.Text != "VELKORAN" && t.Text.rfind("Page", 0) != 0) {
            ys.push_back(At2(t.Y));
        }
    }
    // The moved record loses its first line's space above, and the lines after the break
    // are each 1 point lower.
    const std::vector<std::string> expected = {"769.48", "756.48", "744.48", "732.48", "721.48", "710.48"};
    EXPECT_EQ(ys, expected);
}

TEST(ReportLayout, ATextTallerThanAPageContinuesOnTheNextPages) {
    FakeMetrics metrics;
    T_Report report(metrics);
    std::vector<ResultRecord> records = Records(2);
    std::string comment;
    // 2000 words of six characters each are far taller than a page, so the comment must run over
    // several pages.
    for (int i = 0; i < 2000; ++i) {
        comment += "word" + std::to_string(i % 10) + " ";
    }
    records[0].Comment = comment;
    LayOutResultsReport(report, records, false);
    ASSERT_GE(report.PageTotal(), 2);
    std::string joined;
    int lines = 0;
    for (const auto& t : Texts(report)) {
        // Only font-0 texts are bounded here; the title uses font 1 and sits in the header.
        if (t.FontIndex == 0) {
            EXPECT_GE(t.Y, 33.35f + 10) << "runs into the footer on page " << t.Page;
            EXPECT_LE(t.Y, 842 - 64.5f) << "runs into the header on page " << t.Page;
            // A wrapped line may start with its space, so both prefixes are collected.
            if (t.Text.rfind("word", 0) == 0 || t.Text.rfind(" word", 0) == 0) {
                joined += t.Text;
                ++lines;
            }
        }
    }
    // Spaces are dropped on both sides, so the check sees the words' order and count, not where
    // the wrap broke.
    std::string words;
    for (char c : comment) {
        if (c != ' ') {
            words += c;
        }
    }
    std::string got;
    for (char c : joined) {
        if (c != ' ') {
            got += c;
        }
    }
    EXPECT_EQ(got, words); // every word printed once, in order
    EXPECT_GT(lines, 73);
}

TEST(ReportLayout, ATextWithLineBreaksPrintsOnSeveralLines) {
    FakeMetrics metrics;
    T_Report report(metrics);
    std::vector<ResultRecord> records = Records(1);
    records[0].Comment = "line1\r\nline2\nline3";
    LayOutResultsReport(report, records, false);
    const auto texts = Texts(report);
    const TPdfTexte* l1 = Find(texts, "line1");
    const TPdfTexte* l3 = Find(texts, "line3");
    ASSERT_TRUE(l1 && Find(texts, "line2") && l3);
    // line1 and line3 are two line steps apart, 10 points each.
    EXPECT_FLOAT_EQ(l1->Y - l3->Y, 20);
    // 144.57 is column 2's text left, the column the comment is written in.
    EXPECT_EQ(At2(l1->X), "144.57");
}

TEST(ReportLayout, AnEmptyCommentPrintsAnEmptyStringAndTakesOnePoint) {
    FakeMetrics metrics;
    T_Report report(metrics);
    std::vector<ResultRecord> records = Records(1);
    records[0].Comment.clear();
    LayOutResultsReport(report, records, false);
    const auto texts = Texts(report);
    // An empty comment still makes a text record, holding an empty string.
    const TPdfTexte* comment = Find(texts, "");
    const TPdfTexte* result = Find(texts, "  1 m  =  3.281 ft");
    ASSERT_TRUE(comment && result);
    EXPECT_EQ(At2(comment->X) + " " + At2(comment->Y), "144.57 757.48");
    // Zero lines less no interline, plus the 1 point below it.
    EXPECT_EQ(At2(result->Y), "756.48");
}

TEST(ReportLayout, TextPoolKeepsEachTextOnceLetterCaseCounts) {
    FakeMetrics metrics;
    T_Report report(metrics);
    std::vector<ResultRecord> records = Records(3);
    records[1].QuantityName = "length";
    LayOutResultsReport(report, records, false);
    // Three records share "Length" and the result line, and record 2's "length" differs only in
    // case, so it gets an entry of its own.
    const auto& pool = report.TextPool();
    EXPECT_EQ(std::count(pool.begin(), pool.end(), "Length"), 1);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), "length"), 1);
    EXPECT_EQ(std::count(pool.begin(), pool.end(), "  1 m  =  3.281 ft"), 1);
}

TEST(ReportLayout, TwoFooterLinesStackNewestLowest) {
    FakeMetrics metrics;
    T_Report report(metrics);
    StartPlainDocument(report, "helvetica-8");
    // A, without total, shows caption and page; B, with total, adds the word and the page count.
    report.WriteFooterPageNumber(-2, -2, "A", "de", false, 0, 0, 0, -1, -1);
    report.WriteFooterPageNumber(-2, -2, "B", "de", true, 0, 0, 0, -1, -1);
    report.FinishDocument();
    const auto texts = Texts(report);
    const TPdfTexte* a = Find(texts, "A 1");
    const TPdfTexte* b = Find(texts, "B 1 de 1");
    ASSERT_TRUE(a && b);
    // B, written last, sits 10 points below A.
    EXPECT_FLOAT_EQ(a->Y - b->Y, 10);
    EXPECT_EQ(At2(b->Y), At2(842 - (813.653564f - 10) - 8));
}

// Counts shapes and records each text as "text@x,top", with x placed by alignment from the fake
// metrics' widths; DrawRect is counted with the lines.
class RecordingCanvas : public Canvas {
public:
    void SetFont(const std::string& d, int) override { font = d; }
    void FillRect(int, int, int, int, int) override { ++rects; }
    void SetLineStyle(float, int, int) override {}
    void DrawLine(int, int, int, int) override { ++lines; }
    void DrawRect(int, int, int, int) override { ++lines; }
    // Where a canvas puts the line, by the fake metrics' widths; the replay has already wrapped.
    void DrawText(double x, double top, double width, double height, const std::string& text, int flags,
                  int) override {
        EXPECT_EQ(flags & FlagWrap, 0) << text;
        EXPECT_EQ(height, 0) << text;
        const double w = FakeMetrics().TextWidth("", text);
        // A centred text of width w in a box of width W starts at x + (W − w)/2, a right-aligned
        // one at x + W − w.
        const double at = (flags & FlagCentre)  ? x + (width - w) / 2
                          : (flags & FlagRight) ? x + width - w
                                                : x;
        texts.push_back(text + "@" + At2(float(at)) + "," + At2(float(top)));
    }
    void FillPolygon(const std::vector<std::pair<int, int>>&, int) override { ++polygons; }
    void DrawImage(int, int, const std::string&) override {}
    std::string font;
    std::vector<std::string> texts;
    int rects = 0;
    int lines = 0;
    int polygons = 0;
};

TEST(ReportLayout, PreviewOpensOnThePageOneAndPaintsItsLines) {
    FakeMetrics metrics;
    T_Report report(metrics);
    std::vector<std::string> seen;
    // The handler runs once the document is finished, with page 1 selected; it paints page 1, then
    // selects and paints page 2.
    report.SetPreviewHandler([&](T_Report& r) {
        EXPECT_TRUE(r.Finished());
        EXPECT_EQ(r.CurrentPage(), 1);
        RecordingCanvas canvas;
        r.PaintPage(canvas);
        seen = canvas.texts;
        r.SelectPage(2);
        RecordingCanvas second;
        r.PaintPage(second);
        EXPECT_EQ(second.texts.back(), "Page 2 de 2@284.17,800.65");
    });
    LayOutResultsReport(report, Records(23), true);
    // Page 1 shows the title, the page number and 21 records of three lines each.
    ASSERT_EQ(seen.size(), 2u + 21 * 3);
    EXPECT_EQ(seen[0], "VELKORAN@291.67,34.35");
    EXPECT_EQ(seen[1], "Length@59.53,65.52");
    EXPECT_EQ(seen.back(), "Page 1 de 2@284.17,800.65");
    // Two texts per page on two pages plus three per record gives 73, the same count as before
    // painting.
    EXPECT_EQ(report.PdfElements().size(), 2u * 2 + 23 * 3); // painting adds no record
    // Once the document is finished, NewPage and AddSection change nothing.
    report.NewPage();
    report.AddSection(0, 0, 0, 0, 0, 0);
    EXPECT_EQ(report.PageTotal(), 2); // a finished document takes no more pages or sections
    EXPECT_EQ(report.Sections().size(), 1u);
}

TEST(ReportLayout, ThePreviewShowsThePrintableFormsThatPrint) {
    FakeMetrics metrics;
    T_Report report(metrics);
    std::vector<std::string> painted;
    report.SetPreviewHandler([&](T_Report& r) {
        RecordingCanvas canvas;
        r.PaintPage(canvas);
        painted = canvas.texts;
    });
    std::vector<ResultRecord> records = Records(1);
    records[0].ResultLine = "  1 kΩ  =  1000 Ω";
    records[0].AuxLines = {{" ρ₁", " 1 kg/L"}};
    // Laid out with the preview on, so the handler paints page 1 from the same records the PDF
    // texts come from.
    LayOutResultsReport(report, records, true);
    std::vector<std::string> printed;
    for (const TPdfTexte& t : Texts(report)) {
        printed.emplace_back(t.Text);
    }
    // Painted and printed texts are compared in order; cutting at the last '@' keeps any '@'
    // inside a text.
    ASSERT_EQ(painted.size(), printed.size());
    for (std::size_t i = 0; i < printed.size(); ++i) {
        EXPECT_EQ(painted[i].substr(0, painted[i].rfind('@')), printed[i]);
    }
    // The printed forms replace Ω with "Ohm" and ρ₁ with "rho1", and an aux line joins its two
    // parts with " =": " ρ₁" and " 1 kg/L" become " rho1 =  1 kg/L".
    EXPECT_NE(std::find(printed.begin(), printed.end(), "  1 kOhm  =  1000 Ohm"), printed.end());
    EXPECT_NE(std::find(printed.begin(), printed.end(), " rho1 =  1 kg/L"), printed.end());
}

TEST(ReportLayout, BordersBackColoursLinesSurfacesAndFrames) {
    FakeMetrics metrics;
    T_Report report(metrics);
    StartPlainDocument(report, "helvetica-9");
    const std::int32_t style = report.AddLineStyle(2, 0xFF0000, 1);
    // Border bits 1|2|4|8 give four sides, so the records are the background, four border lines,
    // the text, the line, the polygon and the frame, in that order.
    const std::int32_t border = report.AddBorder(1 | 2 | 4 | 8, style);
    const std::int32_t back = report.AddBackColour(0x00FF00);
    report.WritePageText(-2, -2, "boxed", 0, 0, 0, back, border);
    report.ProcessLine(style, 10, 20, 30, 40);
    report.ProcessSurface(0x0000FF, {{1, 2}, {3, 4}, {5, 2}});
    report.ProcessFrame(style, 3);
    report.FinishDocument();
    const auto& e = report.PdfElements();
    ASSERT_EQ(e.size(), 1u + 4 + 1 + 1 + 1 + 1);
    const auto& bg = std::get<TPdfRect>(e[0]);
    EXPECT_TRUE(bg.Fill);
    EXPECT_EQ(bg.Colour, 0x00FF00);
    EXPECT_EQ(bg.Height, 10);
    EXPECT_EQ(std::get<TPdfLine>(e[1]).X1, std::get<TPdfLine>(e[1]).X2); // left side first
    EXPECT_EQ(std::get<TPdfTexte>(e[5]).Text, "boxed");
    // Page y runs up from the bottom of an 842-point page, so a line at y 20 is stored at 822.
    EXPECT_EQ(std::get<TPdfLine>(e[6]).Y1, 842 - 20);
    EXPECT_EQ(std::get<TPdfSurf>(e[7]).Points[1].Y, 842 - 4);
    const auto& frame = std::get<TPdfRect>(e[8]);
    EXPECT_TRUE(frame.Stroke);
    // The frame's Y is the page height less AreaBottom.
    EXPECT_FLOAT_EQ(frame.Y, 842 - 813.653564f);
    // The bottom border moves the next line down by one point.
    EXPECT_FLOAT_EQ(report.CurrentY(), 28.346457f + 10 + 1);
}

// The PDF pass makes its records in the room it reserved for them at once, so that a long
// report's records are never moved: backgrounds, borders, wrapped and empty texts, page numbers,
// lines, polygons and frames on several pages of two sections.
TEST(ReportLayout, ThePdfPassMakesItsRecordsInTheRoomItReservedForThem) {
    FakeMetrics metrics;
    T_Report report(metrics);
    StartPlainDocument(report, "helvetica-9");
    const std::int32_t style = report.AddLineStyle(1, 0xFF0000, 2);
    const std::int32_t box = report.AddBorder(1 | 4 | 8, style);
    const std::int32_t back = report.AddBackColour(0x00FF00);
    const std::int32_t grey = report.AddColumn(20, 90, 1, 0xDDDDDD);
    report.WriteHeaderText(-3, -2, "title", 0, 0, 0, back, box);
    report.AddHeaderSpace(grey, -1, 5);
    report.WriteFooterPageNumber(-4, -2, "Page", "of", true, 0, 0, 0, -1, box);
    report.ProcessFrame(style, 2);
    // Texts vary: every third is empty, odd ones go to the grey column, every fifth has a
    // background, every seventh a border, and every 40th also adds a line and a polygon.
    for (int i = 0; i < 150; ++i) {
        report.WritePageText(-2, -2, i % 3 ? std::string(i, 'w') + " wrapped words" : "", i % 2 ? grey : 0, 0,
                             0, i % 5 ? -1 : back, i % 7 ? -1 : box);
        if (i % 40 == 0) {
            report.ProcessLine(style, 10, 20, 30, 40);
            report.ProcessSurface(0x0000FF, {{1, 2}, {3, 4}, {5, 2}});
        }
    }
    // A second section with 1 as its last argument, whose footer shows page numbers without a
    // total.
    report.AddSection(20, 10, 10, 10, 0, 1);
    report.WriteFooterPageNumber(-3, -2, "p", "/", false, 0, 0, 0, back, -1);
    for (int i = 0; i < 60; ++i) {
        report.WritePageText(-2, -2, "line " + std::to_string(i), 0, 0, 0, -1, -1);
    }
    report.FinishDocument();
    const auto& records = report.PdfElements();
    EXPECT_GT(report.PageTotal(), 4);
    EXPECT_GT(records.size(), 400u);
    // Capacity equal to size shows the records were built in storage reserved once for exactly
    // their count and never regrown.
    EXPECT_EQ(records.capacity(), records.size());
}

} // namespace
