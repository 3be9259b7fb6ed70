/*
 * Checks that the report's on-screen preview draws its lines where the PDF prints them. The same
 * laid-out report is painted into a 595×842 image through QPainterCanvas, and is also saved as a
 * PDF that pdftoppm renders at 72 dpi to an image of the same size. Both images are cut into
 * horizontal bands of inked rows. Each pair of bands must agree in top, left and right within one
 * to three pixels. The preview image is written only inside the preview handler, so the report has
 * to be given the handler before it is laid out and printed.
 */
#include "pdf_tools.h"
#include "report/pdf_document.h"
#include "report/results_report.h"
#include "temp_dir.h"
#include "toolkit/qpainter_canvas.h"
#include "toolkit/qt_font_metrics.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Six records with alternating quantity names, one of them with an accented letter. Each has one
// auxiliary line, and the third record's comment is long enough to wrap. A record therefore takes
// four or five lines. For example, record 1 reads "  1 kΩ  =  1000 Ω".
std::vector<ResultRecord> Records() {
    std::vector<ResultRecord> records;
    for (int i = 0; i < 6; ++i) {
        ResultRecord r;
        r.QuantityName = i % 2 ? "Length" : "Température";
        r.Comment =
            "record " + std::to_string(i + 1) +
            (i == 2 ? " with a comment long enough to be wrapped over two lines of its column, in the "
                      "real font that the report measures with"
                    : "");
        r.ResultLine =
            "  " + std::to_string(i + 1) + " k\u03A9  =  " + std::to_string(1000 * (i + 1)) + " \u03A9";
        r.AuxLines = {{" Density", " 1000 kg/m\u00B3"}};
        records.push_back(std::move(r));
    }
    return records;
}

// The first row of each band of rows holding ink, and the band's leftmost and rightmost ink.
struct Band {
    int top = 0;
    int left = 0;
    int right = 0;
};
// Scans the image row by row and counts a pixel as ink when its grey level is below 200. A band
// starts at the first inked row after a blank row or the image top. Each following inked row
// widens the band to its own extremes, until a blank row ends it. For example, ink in rows 10 to
// 14 gives one band with top 10.
std::vector<Band> Bands(const QImage& image) {
    std::vector<Band> bands;
    bool inked = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = -1;
        int right = -1;
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 200) {
                left = left < 0 ? x : left;
                right = x;
            }
        }
        if (left >= 0 && !inked) {
            bands.push_back({y, left, right});
        } else if (left >= 0) {
            bands.back().left = std::min(bands.back().left, left);
            bands.back().right = std::max(bands.back().right, right);
        }
        // Remembers whether the previous row had ink, so that a blank row closes the current band.
        inked = left >= 0;
    }
    return bands;
}

// The preview's page, painted through the report's canvas replay over QPainter, shows the lines
// where the PDF prints them.
TEST(ReportCanvas, APreviewPageShowsWhatThePdfPrints) {
    QtFontMetrics metrics;
    T_Report report(metrics);
    // A4 in points at 72 dpi, so the pdftoppm render at -r 72 comes out at the same size, which
    // the size check below requires.
    QImage preview(595, 842, QImage::Format_RGB32);
    preview.fill(Qt::white);
    report.SetPreviewHandler([&](T_Report& r) {
        QPainter painter(&preview);
        QPainterCanvas canvas(painter);
        r.PaintPage(canvas);
    });
    LayOutResultsReport(report, Records(), true);

    TempDir dir;
    const std::string pdf = dir.File("page.pdf").string();
    TPdfDocument doc(report, PdfSettings{"Velkoran", LocalMoment(), ReportDpi});
    ASSERT_EQ(SavePdfFile(doc, pdf), FileWriteFailure::None);
    ASSERT_EQ(PdfToolsComplaint(pdf), "");
    const ToolRun render =
        RunTool("pdftoppm -r 72 -png -singlefile '" + pdf + "' '" + dir.File("page").string() + "'");
    ASSERT_EQ(render.Status, 0) << render.Err;
    EXPECT_EQ(render.Err, "");
    const QImage printed(QString::fromStdString(dir.File("page.png").string()));
    ASSERT_EQ(printed.size(), preview.size());

    const std::vector<Band> shown = Bands(preview);
    const std::vector<Band> expected = Bands(printed);
    // The title, six records of four or five lines, the footer.
    ASSERT_GE(expected.size(), 2u + 6 * 4);
    // Equal counts pair each preview line with the printed line at the same index, so the
    // tolerances below compare like with like.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        EXPECT_NEAR(shown[i].top, expected[i].top, 1);
        EXPECT_NEAR(shown[i].left, expected[i].left, 2);
        EXPECT_NEAR(shown[i].right, expected[i].right, 3);
    }
    // The title is centred on the page's writing area, and every body line stays inside its column.
    const auto& area = report.Area();
    // The +1 turns the inclusive right pixel into an exclusive edge, so the middle of the inked
    // span is compared with the middle of the area. For example, left 200 and right 394 give
    // 297.5.
    EXPECT_NEAR((shown[0].left + shown[0].right + 1) / 2.0, (area.AreaLeft + area.AreaRight) / 2, 1.5);
    // The first and last bands, the title and the footer, are left out of the column check.
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) {
        EXPECT_LE(shown[i].right, 564) << "line " << i;
    }
    EXPECT_GT(shown.back().top, 790); // the footer
}

} // namespace
