#include "windows/preview/pdf_export.h"

#include "base/language_layout.h"
#include "report/pdf_document.h"
#include "results/failure_reasons.h"
#include "toolkit/desktop_opener.h"
#include "toolkit/dialogs.h"
#include "toolkit/program_dir.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

bool EndsWithPdf(const std::string& name) {
    if (name.size() < 4) {
        return false;
    }
    std::string last = name.substr(name.size() - 4);
    std::transform(last.begin(), last.end(), last.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return last == ".pdf";
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

} // namespace

std::string PdfPathOf(const std::string& chosen) {
    return EndsWithPdf(chosen) ? chosen : chosen + ".pdf";
}

std::string ExportReportPdf(const T_Report& report, const std::string& proposedName) {
    const std::string title = ManagerText(0);
    std::string proposal = proposedName;
    for (;;) {
        const std::string chosen = AskSaveFileName("", ProgramDir, PdfFilter, proposal);
        if (chosen.empty()) {
            return {};
        }
        const std::string path = PdfPathOf(chosen);
        // The dialog confirmed a replacement only of the name as typed.
        if (path != chosen && Exists(path) &&
            !AskYesNo(title, ManagerText(PdfReplaceItem) + "\n" + path, DefaultAnswer::No)) {
            proposal = chosen;
            continue;
        }
        TPdfDocument document(report, PdfSettings{"Velkoran", LocalMoment(), ReportDpi});
        if (const FileWriteFailure failure = SavePdfFile(document, path); failure != FileWriteFailure::None) {
            ShowWarning(title, FailureMessage(ManagerText(PdfNotWrittenItem), path,
                                              SheetText(WriteReasonItem(failure))));
            return {};
        }
        // Told later, from the event loop: the text is taken now, in the language the export was
        // made in.
        OpenWithShell(
            path, [title, text = ManagerText(PdfNoViewerItem) + "\n" + path] { ShowMessage(title, text); });
        return path;
    }
}
