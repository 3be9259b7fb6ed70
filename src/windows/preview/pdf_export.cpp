#include "windows/preview/pdf_export.h"

#include "report/pdf_document.h"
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
    std::string proposal = proposedName;
    for (;;) {
        const std::string chosen = AskSaveFileName("", ProgramDir, PdfFilter, proposal);
        if (chosen.empty()) {
            return {};
        }
        const std::string path = PdfPathOf(chosen);
        // The dialog confirmed a replacement only of the name as typed.
        if (path != chosen && Exists(path) && !AskYesNo("", "Replace file " + path, DefaultAnswer::No)) {
            proposal = chosen;
            continue;
        }
        TPdfDocument document(report, PdfSettings{"Velkoran", LocalMoment(), ReportDpi});
        SavePdfFile(document, path);
        OpenWithShell(path, [path] {
            ShowMessage("",
                        "The PDF file " + path + " was written, but no viewer could be started to open it.");
        });
        return path;
    }
}
