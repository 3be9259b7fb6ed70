/*
 * Checks the report path with real fonts. ReportFont must map report descriptors onto Liberation
 * Sans without kerning. A results file laid out with QtFontMetrics must become a PDF that pdfinfo,
 * pdffonts, pdftotext and pdftoppm accept, read and render. Wrapped lines must stay inside their
 * column when judged by the viewer's own widths, and the saved bytes must be the same under the
 * environment's locale and under C. PDFs are written into a TempDir, and each tool runs through
 * RunTool, whose output the tests search.
 */
#include "pdf_tools.h"
#include "report/pdf_document.h"
#include "report/results_report.h"
#include "results/results_file.h"
#include "temp_dir.h"
#include "toolkit/qt_font_metrics.h"

#include <QFontInfo>
#include <clocale>
#include <gtest/gtest.h>
#include <regex>

namespace {

TEST(QtReport, HelveticaAndArialAreDrawnFromLiberationSans) {
    for (const char* descriptor : {"helvetica-9", "helvetica-10:bold:italic", "arial-16:bold"}) {
        const QFont font = ReportFont(descriptor);
        EXPECT_EQ(QFontInfo(font).family().toStdString(), "Liberation Sans") << descriptor;
        EXPECT_FALSE(font.kerning());
    }
    // Points become whole pixels at the report's resolution: 9 points give 12 pixels, and 16
    // points give 21.
    EXPECT_EQ(ReportFont("helvetica-9").pixelSize(), 12);
    EXPECT_EQ(ReportFont("helvetica-16:bold").pixelSize(), 21);
    EXPECT_TRUE(ReportFont("helvetica-10:bold:italic").bold());
    EXPECT_TRUE(ReportFont("helvetica-8:italic").italic());
    QtFontMetrics metrics;
    // Only relative checks here: a longer text is wider, and a line is taller than its ascent.
    EXPECT_GT(metrics.TextWidth("helvetica-9", "VELKORAN"), metrics.TextWidth("helvetica-9", "VELK"));
    EXPECT_GT(metrics.Height("helvetica-9"), metrics.Ascent("helvetica-9"));
}

TEST(QtReport, ARealFontReportOfAResultsFilePassesThePdfToolsAndRenders) {
    TempDir dir;
    const std::string programDir = dir.PathWithSeparator();
    for (int i = 0; i < 3; ++i) {
        ResultRecord r;
        // The second record carries an accented name and two auxiliary lines, so the text search
        // below covers both non-ASCII text and aux lines.
        r.QuantityName = i == 1 ? "Température" : "Length";
        r.Comment = "record " + std::to_string(i + 1);
        r.ResultLine = "  " + std::to_string(i + 1) + " m  =  3.281 ft";
        if (i == 1) {
            r.AuxLines = {{" Pressure", " 101325 Pa"}, {" Density", " 1.2 kg/m³"}};
        }
        ASSERT_EQ(AppendResult(programDir, "Velkoran.uni", r), AppendFailure::None);
    }
    QtFontMetrics metrics;
    T_Report report(metrics);
    LayOutResultsReport(report, ReadResultsFile(programDir, "Velkoran.uni"), false);
    TPdfDocument doc(report, PdfSettings{"Velkoran", LocalMoment(), ReportDpi});
    const std::string pdf = dir.File("VelKoran.pdf").string();
    ASSERT_EQ(SavePdfFile(doc, pdf), FileWriteFailure::None);

    EXPECT_EQ(PdfToolsComplaint(pdf), "");
    // Collapses runs of spaces, because the extracted text keeps the layout's padding; "  3 m  =
    // 3.281 ft" is then found as "3 m = 3.281 ft".
    const std::string text = std::regex_replace(PdfText(pdf), std::regex(" +"), " ");
    for (const char* expected : {"VELKORAN", "Température", "record 3", "3 m = 3.281 ft",
                                 "Pressure = 101325 Pa", "Density = 1.2 kg/m³", "Page 1 de 1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    const ToolRun info = RunTool("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.Out.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info.Out;
    const ToolRun fonts = RunTool("pdffonts '" + pdf + "'");
    EXPECT_NE(fonts.Out.find("Helvetica-BoldOblique"), std::string::npos) << fonts.Out;
    // The name's left edge is where the layout put it.
    const ToolRun bbox = RunTool("pdftotext -bbox '" + pdf + "' -");
    EXPECT_NE(bbox.Out.find("xMin=\"59.530000\""), std::string::npos);

    const ToolRun render = RunTool("pdftoppm -r 72 -png '" + pdf + "' '" + dir.File("page").string() + "'");
    EXPECT_EQ(render.Status, 0);
    EXPECT_EQ(render.Err, "");
    EXPECT_TRUE(std::filesystem::exists(dir.File("page-1.png")));
    EXPECT_GT(std::filesystem::file_size(dir.File("page-1.png")), 1000u);
}

// Words whose widths in whole pixels are all rounded down ("aa", a space) or all rounded up ("a"):
// a line measured as the sum of its words ends several points from where it prints.
TEST(QtReport, AWrappedLineNeverPassesItsColumnsInnerEdge) {
    std::vector<ResultRecord> records(3);
    for (int i = 0; i < 3; ++i) {
        records[std::size_t(i)].QuantityName = "Length";
        records[std::size_t(i)].ResultLine = "  1 m  =  3.281 ft";
    }
    for (int i = 0; i < 90; ++i) {
        records[0].Comment += "aa ";
        records[1].Comment += i % 3 == 0 ? "tt " : "ff ";
        // Words of 1 to 7 copies of one of eight letters. For example, i = 9 gives 1 + 9 % 7 = 3
        // copies of "aeimrstw"[9 % 8], which is 'e', so the word is "eee".
        records[2].Comment += std::string(1 + i % 7, "aeimrstw"[i % 8]) + " ";
    }
    // The caption repeats the first comment, so an auxiliary line wraps as well.
    records[2].AuxLines = {{" Caption", " " + records[0].Comment}};
    QtFontMetrics metrics;
    T_Report report(metrics);
    LayOutResultsReport(report, records, false);
    const auto& columns = report.Sections().at(0).Columns;
    double edge = 0;
    // Skips the first two columns and keeps the furthest right end of any later column's text
    // area, the limit that each word's xMax is held to below.
    for (std::size_t c = 2; c < columns.size(); ++c) {
        edge = std::max(edge, double(columns[c].TextLeft()) + columns[c].TextWidth());
    }
    TempDir dir;
    const std::string pdf = dir.File("edge.pdf").string();
    TPdfDocument doc(report, PdfSettings{"Velkoran", LocalMoment(), ReportDpi});
    ASSERT_EQ(SavePdfFile(doc, pdf), FileWriteFailure::None);
    EXPECT_EQ(PdfToolsComplaint(pdf), "");

    // The PDF viewer's own Helvetica widths, not the layout's, tell where each word ends.
    const ToolRun bbox = RunTool("pdftotext -bbox '" + pdf + "' -");
    // Captures xMin, xMax and the text of each word element that pdftotext -bbox writes; yMin is
    // matched but not kept.
    const std::regex word("xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" xMax=\"([0-9.]+)\"[^>]*>([^<]*)<");
    double rightmost = 0;
    int words = 0;
    for (auto it = std::sregex_iterator(bbox.Out.begin(), bbox.Out.end(), word); it != std::sregex_iterator();
         ++it) {
        const double xMax = std::stod((*it)[2].str());
        EXPECT_LE(xMax, edge + 0.01) << (*it)[3].str() << " ends past the column";
        rightmost = std::max(rightmost, xMax);
        ++words;
    }
    EXPECT_GT(words, 300);
    // A lower bound as well: the rightmost word must end within 12 of the edge, so a layout that
    // wrapped much too early fails.
    EXPECT_GT(rightmost, edge - 12) << "the lines use their column";
}

TEST(QtReport, RealFontBytesDoNotDependOnTheLocale) {
    std::vector<ResultRecord> records(2);
    records[0].QuantityName = "Length";
    records[0].Comment = "a comment long enough to be wrapped over two lines of its column, in the real font "
                         "that the report measures with, at twelve pixels";
    records[0].ResultLine = "  1.5 m  =  4.921 ft";
    records[1].QuantityName = "Température";
    records[1].ResultLine = "  0 °C  =  32 °F";
    records[1].AuxLines = {{" Density", " 1000 kg/m³"}};
    const auto pdfBytes = [&records] {
        QtFontMetrics metrics;
        T_Report report(metrics);
        LayOutResultsReport(report, records, false);
        // A fixed moment, unlike LocalMoment, so the two runs can differ only through the locale.
        TPdfDocument doc(report, PdfSettings{"Velkoran", PdfMoment{2011, 3, 9, 14, 5, 7}, ReportDpi});
        std::string bytes;
        doc.SaveToStream(bytes);
        return bytes;
    };
    // Under the French run the environment's locale writes decimal commas; C writes points.
    const std::string inEnvironment = pdfBytes();
    // Copies the locale name before changing it, because the string setlocale returns may not
    // survive a later setlocale call; the copy restores the locale for later tests.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "C");
    const std::string inC = pdfBytes();
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_TRUE(inEnvironment == inC);

    TempDir dir;
    const std::string pdf = dir.File("locale.pdf").string();
    WriteBytes(dir.File("locale.pdf"), std::vector<std::uint8_t>(inEnvironment.begin(), inEnvironment.end()));
    EXPECT_EQ(PdfToolsComplaint(pdf), "");
    const ToolRun info = RunTool("pdfinfo '" + pdf + "'");
    // The bytes must also form a one-page PDF 1.3 whose numbers are written with a decimal point.
    EXPECT_TRUE(std::regex_search(info.Out, std::regex("PDF version: +1\\.3\n"))) << info.Out;
    EXPECT_TRUE(std::regex_search(info.Out, std::regex("Pages: +1\n"))) << info.Out;
    const std::string text = std::regex_replace(PdfText(pdf), std::regex(" +"), " ");
    EXPECT_NE(text.find("1.5 m = 4.921 ft"), std::string::npos) << text;
}

} // namespace
