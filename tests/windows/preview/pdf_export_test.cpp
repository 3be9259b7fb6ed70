#include "file_limit.h"
#include "pdf_tools.h"
#include "real_language.h"
#include "report/report.h"
#include "temp_dir.h"
#include "toolkit/form.h"
#include "toolkit/program_dir.h"
#include "toolkit/qt_font_metrics.h"
#include "toolkit/seam_recorder.h"
#include "toolkit/widgets.h"
#include "windows/preview/pdf_export.h"
#include "windows/preview/preview_window.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <regex>

namespace {

TEST(PdfPath, AppendsTheExtensionUnlessTheLastFourCharactersAreDotPdfInAnyCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"/d/out", "/d/out.pdf"},
        {"/d/report.PDF", "/d/report.PDF"},
        {"/d/a.Pdf", "/d/a.Pdf"},
        {"/d/out.pdf", "/d/out.pdf"},
        {"/d/out.pdfx", "/d/out.pdfx.pdf"},
        {"/d/out.pd", "/d/out.pd.pdf"},
        {"pdf", "pdf.pdf"},
        {".pdf", ".pdf"},
        {"/d/é", "/d/é.pdf"},
    };
    for (const auto& [chosen, written] : cases) {
        EXPECT_EQ(PdfPathOf(chosen), written) << chosen;
    }
}

// A report of three pages in the preview, with the program directory in a fresh directory.
class PreviewPdf : public testing::Test {
protected:
    void SetUp() override {
        LoadRealLanguage(French);
        SetProgramDir(dir.PathWithSeparator());
        report.StartDocument(0, 0, 0, 'F', false);
        report.AddSection(20, 10, 10, 10, 0, 0);
        const std::int32_t font = report.AddFont("helvetica-9", 0);
        const std::int32_t spacing = report.AddLineSpacing(0, 0, 0.5);
        for (int p = 1; p <= 3; ++p) {
            if (p > 1) {
                report.NewPage();
            }
            report.WritePageText(-2, -2, "page " + std::to_string(p) + " 1 k\u03A9", 0, font, spacing, -1,
                                 -1);
        }
        report.FinishDocument();
        window = std::make_unique<TF_Visu>(report);
        window->Show();
    }
    void TearDown() override {
        window->Close();
        SetProgramDir("");
    }
    void ClickPdf() { QTest::mouseClick(window->PdfButton, Qt::LeftButton); }

    TempDir dir;
    SeamRecorder seams;
    QtFontMetrics metrics;
    T_Report report{metrics};
    std::unique_ptr<TF_Visu> window;
};

TEST_F(PreviewPdf, WritesEveryPageOfTheReportAndOpensIt) {
    seams.SetNextFileName(dir.File("report").string());
    ClickPdf();
    ASSERT_EQ(seams.saveRequests.size(), 1u);
    EXPECT_EQ(seams.saveRequests[0].dir, dir.PathWithSeparator());
    EXPECT_EQ(seams.saveRequests[0].proposedName, "");
    EXPECT_EQ(seams.saveRequests[0].filter, "Fichiers pdf (*.pdf)");
    const std::string pdf = dir.File("report.pdf").string();
    EXPECT_EQ(seams.opened, std::vector<std::string>{pdf});
    EXPECT_TRUE(seams.messages.empty());
    ASSERT_EQ(PdfToolsComplaint(pdf), "");
    const std::string text = std::regex_replace(PdfText(pdf), std::regex(" +"), " ");
    for (const char* page : {"page 1 1 kOhm", "page 2 1 kOhm", "page 3 1 kOhm"}) {
        EXPECT_NE(text.find(page), std::string::npos) << page << " in\n" << text;
    }
    // The navigation state is the preview's, not the export's.
    EXPECT_EQ(report.CurrentPage(), 1);
}

TEST_F(PreviewPdf, ANameTypedWithItsExtensionInCapitalsIsWrittenAsTyped) {
    seams.SetNextFileName(dir.File("report.PDF").string());
    ClickPdf();
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"report.PDF"});
    EXPECT_EQ(PdfToolsComplaint(dir.File("report.PDF").string()), "");
}

// In English this time, the preview running modally as the manager runs it: a full disk is told
// with the file and the reason, the preview stays open (a failure that reached the error dialog
// would close it first), and neither the new file nor a temporary is left.
TEST_F(PreviewPdf, AFullDiskIsToldInTheInterfaceLanguageAndLeavesNoFile) {
    LoadRealLanguage(English);
    seams.SetNextFileName(dir.File("report").string());
    bool stillRunning = false;
    QTimer::singleShot(0, [&] {
        {
            FileSizeLimit limit(100);
            ClickPdf();
        }
        // A closed preview is still the running modal window until its loop returns, after this
        // handler; closing hid it at once.
        stillRunning = window->isVisible() && Form::RunningModalForm() == window.get();
        window->Close();
    });
    window->ShowModal();
    EXPECT_TRUE(stillRunning);
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].title, "Results files");
    EXPECT_EQ(seams.messages[0].text, "The PDF file was not written.\n" + dir.File("report.pdf").string() +
                                          "\n\nThere is no space left on the disk.");
    EXPECT_TRUE(seams.opened.empty());
    EXPECT_TRUE(dir.Names().empty());
}

} // namespace
