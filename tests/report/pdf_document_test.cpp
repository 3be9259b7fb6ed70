/*
 * Saves laid-out reports as PDF through TPdfDocument and checks the output in several ways. A
 * whole file is compared byte for byte with a hand-built expectation, and the tests also cover
 * cross-reference offsets, the page-tree shape for one and two sections, empty pages, font sizes
 * that are not integers, refused export paths and damaged results files. Files saved with
 * SavePdfFile into a temporary directory also go through the external PDF tools
 * (PdfToolsComplaint, PdfText), so matching bytes must also form a file those tools accept and can
 * extract text from. FixedSettings keeps the creator and creation moment constant so that bytes
 * compare exactly.
 */
#include "base/errors.h"
#include "fake_metrics.h"
#include "pdf_tools.h"
#include "report/pdf_document.h"
#include "report/results_report.h"
#include "results/results_file.h"
#include "temp_dir.h"

#include <gtest/gtest.h>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const PdfSettings FixedSettings{"Velkoran", PdfMoment{2011, 3, 9, 14, 5, 7}, 96};

// The first record keeps the default category and holds parentheses and a backslash that the PDF
// text must escape. The second holds non-ASCII letters, an Ω with no single-byte code, and one
// auxiliary line.
std::vector<ResultRecord> TwoRecords() {
    ResultRecord a;
    a.QuantityName = "Length";
    a.Comment = "my (first) c\\omment";
    a.ResultLine = "  1 m  =  3.281 ft";
    ResultRecord b;
    b.Category = 3;
    b.QuantityName = "Température";
    b.Comment = "é Ω";
    b.ResultLine = "  0 °C  =  32 °F";
    b.AuxLines = {{" Density", " 1000 kg/m³"}};
    return {a, b};
}

// Saves to a string with SaveToStream, with no file involved.
std::string Pdf(const T_Report& report, const PdfSettings& settings = FixedSettings) {
    TPdfDocument doc(report, settings);
    std::string bytes;
    doc.SaveToStream(bytes);
    return bytes;
}

// Builds the expected operators for one text: the font, then the fill colour only when given (the
// writer emits colour only when it changes), then the text object at the given position.
std::string Text(const char* font, const char* colour, const char* at, const std::string& text) {
    std::string s = std::string(font) + " Tf\r\n";
    if (colour != nullptr) {
        s += std::string(colour) + " rg\r\n";
    }
    return s + "BT\r\n" + at + " Td\r\n(" + text + ") Tj\r\nET\r\n";
}

// The expected Type1 font object number n, using WinAnsi encoding over codes 32 to 255, named Fi
// in the page's resources.
std::string FontObject(int n, const char* base, int i) {
    return std::to_string(n) +
           " 0 obj\r\n<<\r\n/Type /Font\r\n/Subtype /Type1\r\n/Encoding /WinAnsiEncoding\r\n"
           "/FirstChar 32\r\n/LastChar 255\r\n/BaseFont /" +
           base + "\r\n/Name /F" + std::to_string(i) + "\r\n>>\r\nendobj\r\n";
}

std::string ExpectedTwoRecordFile() {
    // The title uses F1 at size 21, the captions F2, the comments and result lines F0, the
    // auxiliary line F3 in grey, and the footer F4. Colour is written first in black, then grey,
    // then black again.
    const std::string content = Text("/F1 21", "0 0 0", "291.67 799.65", "VELKORAN") +
                                Text("/F2 13", nullptr, "59.53 768.48", "Length") +
                                Text("/F0 12", nullptr, "144.57 757.48", "my \\(first\\) c\\\\omment") +
                                Text("/F0 12", nullptr, "229.61 746.48", "  1 m  =  3.281 ft") +
                                Text("/F2 13", nullptr, "59.53 734.48", "Temp\xE9rature") +
                                Text("/F0 12", nullptr, "144.57 723.48", "\xE9 Ohm") +
                                Text("/F0 12", nullptr, "229.61 712.48",
                                     "  0 \xB0"
                                     "C  =  32 \xB0"
                                     "F") +
                                Text("/F3 10", "0.5 0.5 0.5", "286.3 700.48", " Density =  1000 kg/m\xB3") +
                                Text("/F4 10", "0 0 0", "284.17 33.35", "Page 1 de 1");
    // Objects 1 to 11 are the catalog, the info, the viewer preferences, the page tree, the single
    // page, its content stream and then the five fonts.
    std::string f =
        "%PDF-1.3\r\n"
        "1 0 obj\r\n<<\r\n/Type /Catalog\r\n/ViewerPreferences 3 0 R\r\n/Pages 4 0 R\r\n>>\r\nendobj\r\n"
        "2 0 obj\r\n<<\r\n/Title ()\r\n/Author ()\r\n/Creator (Velkoran)\r\n/Producer (Velkoran)\r\n"
        "/CreationDate (D:20110309140507)\r\n>>\r\nendobj\r\n"
        "3 0 obj\r\n<<\r\n/Type /ViewerPreferences\r\n/FitWindow true\r\n>>\r\nendobj\r\n"
        "4 0 obj\r\n<<\r\n/Type /Pages\r\n/Kids [5 0 R]\r\n/Count 1\r\n>>\r\nendobj\r\n"
        "5 0 obj\r\n<<\r\n/Type /Page\r\n/Parent 4 0 R\r\n/MediaBox [0 0 595 842]\r\n/Resources <<\r\n"
        "/ProcSet [/PDF /Text]\r\n/Font <<\r\n/F0 7 0 R\r\n/F1 8 0 R\r\n/F2 9 0 R\r\n/F3 10 0 R\r\n"
        "/F4 11 0 R\r\n>>\r\n>>\r\n/Contents 6 0 R\r\n>>\r\nendobj\r\n"
        "6 0 obj\r\n<<\r\n/Length " +
        std::to_string(content.size()) + "\r\n>>\r\nstream\r\n" + content + "endstream\r\nendobj\r\n" +
        FontObject(7, "Helvetica", 0) + FontObject(8, "Helvetica-Bold", 1) +
        FontObject(9, "Helvetica-BoldOblique", 2) + FontObject(10, "Helvetica-Oblique", 3) +
        FontObject(11, "Helvetica", 4);
    // The comment "é Ω" prints as "é Ohm": the objects after its content stream are 2 bytes later.
    const int offsets[] = {10, 91, 216, 284, 348, 556, 1160, 1306, 1457, 1615, 1770};
    // The xref has 12 entries: the free entry 0, then objects 1 to 11, each offset padded to ten
    // digits.
    f += "xref\r\n0 12\r\n0000000000 65535 f\r\n";
    for (int o : offsets) {
        f += PadNumber(o, 10) + " 00000 n\r\n";
    }
    // 1917 is the offset of the xref keyword. The file ends at %%EOF with no line break after it.
    f += "trailer\r\n<<\r\n/Size 12\r\n/Root 1 0 R\r\n/Info 2 0 R\r\n>>\r\nstartxref\r\n1917\r\n%%EOF";
    return f;
}

TEST(PdfDocument, TwoRecordReportIsByteExact) {
    FakeMetrics metrics;
    T_Report report(metrics);
    LayOutResultsReport(report, TwoRecords(), false);
    const std::string bytes = Pdf(report);
    EXPECT_EQ(bytes, ExpectedTwoRecordFile());
    EXPECT_EQ(bytes.size(), 2244u);

    TempDir dir;
    const std::string path = dir.File("two.pdf").string();
    TPdfDocument doc(report, FixedSettings);
    ASSERT_EQ(SavePdfFile(doc, path), FileWriteFailure::None);
    // An empty complaint means the PDF tools accepted the file.
    EXPECT_EQ(PdfToolsComplaint(path), "");
    const std::string text = PdfText(path);
    for (const char* expected : {"VELKORAN", "Length", "my (first) c\\omment", "Température", "é Ohm",
                                 "0 °C = 32 °F", "Density = 1000 kg/m³", "Page 1 de 1"}) {
        // Runs of spaces collapse to one, because the expected strings use single spaces where the
        // records use two.
        std::string squeezed = std::regex_replace(text, std::regex(" +"), " ");
        EXPECT_NE(squeezed.find(expected), std::string::npos) << expected << " in\n" << text;
    }
}

TEST(PdfDocument, EveryOffsetPointsAtItsObjectAndSavingTwiceGivesTheSameBytes) {
    FakeMetrics metrics;
    T_Report report(metrics);
    std::vector<ResultRecord> records;
    // Thirty records, alternating between the two, fill two pages.
    for (int i = 0; i < 30; ++i) {
        records.push_back(TwoRecords()[std::size_t(i % 2)]);
    }
    LayOutResultsReport(report, records, false);
    TPdfDocument doc(report, FixedSettings);
    std::string first;
    std::string second;
    doc.SaveToStream(first);
    // Two saves from one TPdfDocument must be equal, so saving must not change state that affects
    // the output.
    doc.SaveToStream(second);
    EXPECT_EQ(first, second);
    const auto& table = doc.ObjectTable();
    const int pages = report.PageTotal();
    ASSERT_EQ(pages, 2);
    // Entry 0, four objects before the pages, a page and a stream per page, and five fonts: 5 + 4
    // + 5 = 14, which is also the /Size checked below.
    ASSERT_EQ(table.size(), std::size_t(5 + 2 * pages + 5));
    for (std::size_t n = 1; n < table.size(); ++n) {
        // Each offset must land on "n 0 obj" and CR LF, which is 8 bytes beyond the number's
        // digits.
        EXPECT_EQ(first.compare(std::size_t(table[n].Offset), std::to_string(n).size() + 8,
                                std::to_string(n) + " 0 obj\r\n"),
                  0)
            << "object " << n;
    }
    // The pages are objects 5 and 7, each followed by its content stream.
    EXPECT_NE(first.find("/Kids [5 0 R 7 0 R]\r\n/Count 2"), std::string::npos);
    EXPECT_NE(first.find("/Size 14\r\n"), std::string::npos);
    EXPECT_NE(first.find("/BaseFont /Helvetica-Oblique\r\n/Name /F3"), std::string::npos);
    TempDir dir;
    const std::string path = dir.File("thirty.pdf").string();
    ASSERT_EQ(SavePdfFile(doc, path), FileWriteFailure::None);
    EXPECT_EQ(PdfToolsComplaint(path), "");
    // Only the second page's footer reads Page 2 de 2.
    EXPECT_EQ(PdfText(path, 1).find("Page 2 de 2"), std::string::npos);
    EXPECT_NE(PdfText(path, 2).find("Page 2 de 2"), std::string::npos);
}

TEST(PdfDocument, TwoSectionsMakeATwoLevelPageTree) {
    FakeMetrics metrics;
    T_Report report(metrics);
    report.StartDocument(0, 0, 0, 'F', false);
    report.AddFont("helvetica-9", 0);
    report.AddSection(20, 10, 10, 10, 0, 0);
    report.WritePageText(-2, -2, "s1p1", 0, 0, 0, -1, -1);
    report.NewPage();
    report.WritePageText(-2, -2, "s1p2", 0, 0, 0, -1, -1);
    report.AddSection(20, 10, 10, 10, 0, 1);
    for (int p = 1; p <= 3; ++p) {
        if (p > 1) {
            report.NewPage();
        }
        report.WritePageText(-2, -2, "s2p" + std::to_string(p), 0, 0, 0, -1, -1);
    }
    report.FinishDocument();
    const std::string bytes = Pdf(report);
    // With two sections, the root Pages node 4 has one Pages node per section as its kids. Node 5
    // holds pages 6 and 8, and node 10 holds pages 11, 13 and 15, each page followed by its
    // stream.
    EXPECT_NE(bytes.find("4 0 obj\r\n<<\r\n/Type /Pages\r\n/Kids [5 0 R 10 0 R]\r\n/Count 5\r\n"),
              std::string::npos);
    EXPECT_NE(
        bytes.find("5 0 obj\r\n<<\r\n/Type /Pages\r\n/Parent 4 0 R\r\n/Kids [6 0 R 8 0 R]\r\n/Count 2\r\n"),
        std::string::npos);
    EXPECT_NE(bytes.find("/Kids [11 0 R 13 0 R 15 0 R]\r\n/Count 3"), std::string::npos);
    // The second section, added with 1 as its last argument, has its width and height swapped.
    EXPECT_NE(bytes.find("/MediaBox [0 0 842 595]"), std::string::npos);
    // The catalog, info, preferences, root, two section nodes and five pages with their streams
    // take objects 1 to 16, so the single font is object 17.
    EXPECT_NE(bytes.find("17 0 obj\r\n<<\r\n/Type /Font"), std::string::npos);
    TempDir dir;
    const std::string path = dir.File("sections.pdf").string();
    TPdfDocument doc(report, FixedSettings);
    ASSERT_EQ(SavePdfFile(doc, path), FileWriteFailure::None);
    EXPECT_EQ(PdfToolsComplaint(path), "");
    // Overall page 4 is the second page of the second section.
    EXPECT_NE(PdfText(path, 4).find("s2p2"), std::string::npos);
}

TEST(PdfDocument, APageWithoutElementsHasAnEmptyStream) {
    FakeMetrics metrics;
    T_Report report(metrics);
    report.StartDocument(0, 0, 0, 'F', false);
    report.AddSection(20, 10, 10, 10, 0, 0);
    report.NewPage();
    report.FinishDocument();
    // The settings' name goes into both Creator and Producer.
    const std::string bytes = Pdf(report, PdfSettings{"X", PdfMoment{}, 96});
    // A page with nothing written still gets a content stream, of length 0.
    EXPECT_NE(bytes.find("6 0 obj\r\n<<\r\n/Length 0\r\n>>\r\nstream\r\nendstream\r\nendobj"),
              std::string::npos);
    EXPECT_NE(bytes.find("/Creator (X)\r\n/Producer (X)\r\n/CreationDate (D:20000101000000)"),
              std::string::npos);
    TempDir dir;
    const std::string path = dir.File("empty.pdf").string();
    TPdfDocument doc(report, FixedSettings);
    ASSERT_EQ(SavePdfFile(doc, path), FileWriteFailure::None);
    EXPECT_EQ(PdfToolsComplaint(path), "");
}

TEST(PdfDocument, AFontSizeThatIsNoIntegerIsAnError) {
    FakeMetrics metrics;
    T_Report report(metrics);
    // The size after the dash must be an integer for the PDF font operator, so 9.5 makes the
    // TPdfDocument constructor throw before any save. FAIL is reached only if nothing is thrown.
    StartPlainDocument(report, "helvetica-9.5");
    report.WritePageText(-2, -2, "x", 0, 0, 0, -1, -1);
    report.FinishDocument();
    try {
        TPdfDocument doc(report, FixedSettings);
        FAIL();
    } catch (const InvalidIntegerError& e) {
        EXPECT_STREQ(e.what(), "\"9.5\" is an invalid integer");
    }
}

// The export replaces only a regular file the user may write, and says why it could not.
TEST(PdfDocument, AnUncreatableReadOnlyOrSpecialPathIsRefusedAndLeavesEverything) {
    FakeMetrics metrics;
    T_Report report(metrics);
    LayOutResultsReport(report, TwoRecords(), false);
    TPdfDocument doc(report, FixedSettings);
    TempDir dir;
    WriteBytes(dir.File("kept.pdf"), {'o', 'l', 'd'});
    ::chmod(dir.File("kept.pdf").c_str(), 0444);
    // Opening a FIFO for writing blocks until a reader appears, so this path tests that the save
    // refuses a special file.
    ASSERT_EQ(::mkfifo(dir.File("pipe.pdf").c_str(), 0644), 0);
    ::alarm(20);
    const struct {
        const char* name;
        FileWriteFailure failure;
    } cases[] = {{"missing/x.pdf", FileWriteFailure::NotCreated},
                 {"kept.pdf", FileWriteFailure::Refused},
                 {"pipe.pdf", FileWriteFailure::NotRegular}};
    for (const auto& c : cases) {
        EXPECT_EQ(SavePdfFile(doc, dir.PathWithSeparator() + c.name), c.failure) << c.name;
    }
    ::alarm(0);
    EXPECT_EQ(ReadText(dir.File("kept.pdf")), "old");
    // No temporary or partial files are left: the directory holds only the two files made above.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"kept.pdf", "pipe.pdf"}));
}

TEST(PdfDocument, ADamagedResultsFileProducesNoReport) {
    TempDir dir;
    // A short file of raw bytes that reading must reject.
    WriteBytes(dir.File("bad.uni"), {1, 0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0, 'a'});
    FakeMetrics metrics;
    T_Report report(metrics);
    bool previewed = false;
    report.SetPreviewHandler([&](T_Report&) { previewed = true; });
    // The StreamReadError ends the call, and the report must be left with no preview and no PDF
    // elements.
    EXPECT_THROW(LayOutResultsReport(report, ReadResultsFile(dir.PathWithSeparator(), "bad.uni"), true),
                 StreamReadError);
    EXPECT_FALSE(previewed);
    EXPECT_TRUE(report.PdfElements().empty());
}

} // namespace
