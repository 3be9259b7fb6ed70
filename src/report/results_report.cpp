/*
 * Lays out a results report on a fresh report and then finishes it. The section, columns, fonts
 * and line spacings are added first, because each text call refers to them by the index they
 * return. The header gets a title and a space below it, and the footer gets a page number. The
 * body gets one group per record.
 */
#include "report/results_report.h"

void LayOutResultsReport(T_Report& report, const std::vector<ResultRecord>& records, bool preview) {
    report.StartDocument(0, 0, 0, report.LanguageChar, preview);
    report.AddSection(20, 10, 10, 10, 0, 0);
    // Four columns, each starting further right than the one before, so a record's lines step
    // inwards from its name to its auxiliary lines.
    const std::int32_t a = report.AddColumn(20, 180, 1, 0xFFFFFF);
    const std::int32_t b = report.AddColumn(50, 150, 1, 0xFFFFFF);
    const std::int32_t c = report.AddColumn(80, 120, 1, 0xFFFFFF);
    const std::int32_t d = report.AddColumn(100, 100, 1, 0xFFFFFF);
    const std::int32_t regular = report.AddFont("helvetica-9", 0);
    const std::int32_t title = report.AddFont("helvetica-16:bold", 0);
    const std::int32_t name = report.AddFont("helvetica-10:bold:italic", 0);
    const std::int32_t aux = report.AddFont("helvetica-8:italic", 0x808080);
    const std::int32_t footer = report.AddFont("helvetica-8", 0);
    const std::int32_t spRegular = report.AddLineSpacing(0, 0, 0.5);
    const std::int32_t spTitle = report.AddLineSpacing(2, 0, 2);
    const std::int32_t spName = report.AddLineSpacing(0.5, 0, 0.5);
    const std::int32_t spAux = report.AddLineSpacing(0.5, 0, 0.5);
    const std::int32_t spFooter = report.AddLineSpacing(1, 0, 1);
    // The title is written once as a header command. RenderPage replays header commands on every
    // page of the section.
    report.WriteHeaderText(-3, -2, "VELKORAN", 0, title, spTitle, -1, -1);
    report.AddHeaderSpace(0, -1, 5);
    report.WriteFooterPageNumber(-3, -2, "Page", "de", true, 0, footer, spFooter, -1, -1);
    for (const ResultRecord& r : records) {
        // The group brackets one record: its name, comment, result line and every auxiliary line,
        // so they are laid out as a unit.
        report.OpenGroup(false);
        report.WritePageText(-2, -2, r.QuantityName, a, name, spName, -1, -1);
        report.WritePageText(-2, -2, r.Comment, b, regular, spRegular, -1, -1);
        report.WritePageText(-2, -2, r.ResultLine, c, regular, spRegular, -1, -1);
        for (const ResultAuxLine& line : r.AuxLines) {
            // Each auxiliary line becomes one text, "Caption = Value", in the innermost column and
            // the grey italic font.
            report.WritePageText(-2, -2, line.Caption + " = " + line.Value, d, aux, spAux, -1, -1);
        }
        report.CloseGroup(false);
    }
    // Finishing comes after every record has been written; with preview it calls the report's
    // preview handler.
    report.FinishDocument();
}
