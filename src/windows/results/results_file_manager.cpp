/*
 * The results-file manager window. It lists the ".uni" files of the program directory, and a
 * double-click makes the focused one the chosen file and enables the print, PDF and delete
 * buttons. Print and PDF each read the chosen file's records and lay out a report while Report
 * points at a report local to the command (WithReport); print then previews it, and PDF exports
 * it. A file that cannot be read is reported and the command stops. Delete works on the file the
 * list has focus on: it asks for confirmation, unlinks the file and clears the choice, so another
 * double-click is needed before the next command.
 */
#include "windows/results/results_file_manager.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "report/results_report.h"
#include "results/failure_reasons.h"
#include "results/results_file.h"
#include "toolkit/dialogs.h"
#include "toolkit/modal_once.h"
#include "toolkit/program_dir.h"
#include "toolkit/qt_font_metrics.h"
#include "toolkit/wait_cursor.h"
#include "toolkit/widgets.h"
#include "windows/frames/frame_widgets.h"
#include "windows/preview/pdf_export.h"
#include "windows/preview/preview_window.h"

#include <cerrno>
#include <optional>
#include <system_error>
#include <unistd.h>

TF_Fichiers* F_Fichiers = nullptr;

namespace {

// Bounds are x, y, width, height; the three command buttons share the row at y 500, 212 pixels
// apart (250, 462, 674).
constexpr Bounds NameEditBounds = {387, 400, 250, DefaultHeight};
constexpr Bounds FileListBounds = {387, 150, 250, 250};
constexpr Bounds PrintButtonBounds = {250, 500, 120, DefaultHeight};
constexpr Bounds PdfButtonBounds = {462, 500, 120, DefaultHeight};
constexpr Bounds DeleteButtonBounds = {674, 500, 120, DefaultHeight};

// Only names matching this mask are listed, and DeleteClick also refuses a name that does not end
// in ".uni".
constexpr const char* ResultsMask = "*.uni";
// The name ExportReportPdf is handed to propose for the exported file.
constexpr const char* ProposedPdfName = "VelKoran.pdf";

// The window's texts (ManagerText): title 0, close 1, print 2, delete 3, PDF 4.
// Hints of the file list 0, print 1, delete 2, close 3, PDF 4.
const std::string& ManagerHint(int i) {
    return TextItem(ResultsManagerHintsList, i);
}

// Disabled until a file is chosen.
Button* CommandButton(QWidget* parent, const char* name, const Bounds& b, const char* image) {
    // FileSelect enables these buttons through EnableCommands(true); DeleteClick disables them
    // again.
    Button* button = MakeImageButton(parent, name, b, image);
    button->setEnabled(false);
    return button;
}

} // namespace

// LoadTexts comes last because it sets the texts of CloseButton, which exists only once
// AddCloseButton has run.
TF_Fichiers::TF_Fichiers() : FullScreenForm("F_Fichiers") {
    NameEdit = new Edit(this, "NameEdit");
    NameEdit->SetBounds(NameEditBounds);

    FileList = MakeFileList(this, "FileList", FileListBounds, ResultsMask, ProgramDir);
    // A double-click is the only way a file becomes the chosen one.
    FileList->OnDoubleClick([this] { FileSelect(); });

    PrintButton = CommandButton(this, "PrintButton", PrintButtonBounds, "wdrimg.Imprimer");
    PrintButton->OnClick([this] { PreviewClick(); });
    PdfButton = CommandButton(this, "PdfButton", PdfButtonBounds, "wdrimg.Adobe_pdf");
    PdfButton->OnClick([this] { PdfClick(); });
    DeleteButton = CommandButton(this, "DeleteButton", DeleteButtonBounds, "wdrimg.Supprime");
    DeleteButton->OnClick([this] { DeleteClick(); });

    AddBottomBar();
    AddCloseButton("stdimg.exit", [this] { CloseClick(); });

    LoadTexts();
}

void TF_Fichiers::LoadTexts() {
    SetTitle(ManagerText(0));
    TitlePanel->SetText(ManagerText(0));
    FileList->SetHint(ManagerHint(0));
    PrintButton->SetText(ManagerText(2));
    PrintButton->SetHint(ManagerHint(1));
    PdfButton->SetText(ManagerText(4));
    PdfButton->SetHint(ManagerHint(4));
    DeleteButton->SetText(ManagerText(3));
    DeleteButton->SetHint(ManagerHint(2));
    CloseButton->SetText(ManagerText(1));
    CloseButton->SetHint(ManagerHint(3));
}

void TF_Fichiers::EnableCommands(bool enabled) {
    PrintButton->setEnabled(enabled);
    PdfButton->setEnabled(enabled);
    DeleteButton->setEnabled(enabled);
}

void TF_Fichiers::FileSelect() {
    const std::string name = FileList->FocusedFileName();
    // With no focused file, the previous choice and the buttons' state stay as they were.
    if (name.empty()) {
        return;
    }
    FileName = name;
    NameEdit->SetText(name);
    EnableCommands(true);
}

template <class F>
void TF_Fichiers::WithReport(F command) {
    // report lives only for this call; reset is declared after it, so reset is destroyed first and
    // clears Report while report still exists.
    QtFontMetrics metrics;
    T_Report report(metrics);
    // LanguageLetter is the 'F' or 'E' that ShowResultFiles stored.
    report.LanguageChar = static_cast<std::uint8_t>(LanguageLetter);
    const NullOnExit<T_Report> reset{Report};
    Report = &report;
    command();
}

std::optional<std::vector<ResultRecord>> TF_Fichiers::ReadChosenFile(WaitCursor& wait) {
    int reason;
    // Each of the three read errors becomes an item of the failure-reason texts; any other
    // exception passes through unchanged, and reason is assigned on every path that reaches the
    // warning.
    try {
        return ReadResultsFile(ProgramDir, FileName);
    } catch (const ResultsDamageError& e) {
        reason = DamageReasonItem(e.Damage());
    } catch (const ResultsOpenError& e) {
        reason = ReadReasonItem(e.Outcome());
    } catch (const StreamReadError&) {
        reason = ReadReasonItem(FileReadOutcome::ReadFailed);
    }
    // The cursor is restored before the modal warning, so the message is not shown under the wait
    // cursor.
    wait.Restore();
    ShowWarning(ManagerText(0), FailureMessage(ManagerText(NoReportItem),
                                               ResultsFilePath(ProgramDir, FileName), SheetText(reason)));
    return std::nullopt;
}

// A report of many records takes seconds to build, the window frozen meanwhile; the cursor
// comes back before the preview or the save dialog waits for the user.
void TF_Fichiers::PreviewClick() {
    // wait lives inside the command, and the preview handler captures it by reference so that the
    // cursor comes back before ShowPreview.
    WithReport([this] {
        WaitCursor wait;
        const std::optional<std::vector<ResultRecord>> records = ReadChosenFile(wait);
        if (!records) {
            return;
        }
        Report->SetPreviewHandler([&wait](T_Report& report) {
            wait.Restore();
            ShowPreview(report);
        });
        LayOutResultsReport(*Report, *records, true);
    });
}

void TF_Fichiers::PdfClick() {
    WithReport([this] {
        {
            WaitCursor wait;
            const std::optional<std::vector<ResultRecord>> records = ReadChosenFile(wait);
            if (!records) {
                return;
            }
            LayOutResultsReport(*Report, *records, false);
        }
        ExportReportPdf(*Report, ProposedPdfName);
    });
}

void TF_Fichiers::DeleteClick() {
    // Delete takes the focused file, which need not be the double-clicked one, and FileName
    // follows it even when the user then declines.
    const std::string name = FileList->FocusedFileName();
    if (name.empty()) {
        return;
    }
    FileName = name;
    // The confirmation defaults to No, and a focused name without the ".uni" ending returns
    // silently.
    if (!name.ends_with(".uni") || !AskYesNo("", "Remove file " + name, DefaultAnswer::No)) {
        return;
    }
    // errno is read in the same expression as unlink, before Refresh or any other call can change
    // it.
    const std::string path = ProgramDir + name;
    // unlink, never a removal of a directory: a directory that took a listed name is no results
    // file, and is refused whatever it holds.
    const int error = ::unlink(path.c_str()) == 0 ? 0 : errno;
    // The list shows what the directory holds now, whatever became of the file.
    FileList->Refresh();
    // Success or failure, the choice is cleared and the buttons are disabled.
    FileName.clear();
    NameEdit->SetText("");
    EnableCommands(false);
    if (error != 0) {
        // A known errno gives a reason from the failure texts; any other errno gives the system's
        // message for that code.
        const std::optional<int> reason = DeleteReasonItem(error);
        ShowWarning(ManagerText(0),
                    FailureMessage(ManagerText(NotDeletedItem), path,
                                   reason ? SheetText(*reason) : std::generic_category().message(error)));
    }
}

void TF_Fichiers::CloseClick() {
    Close();
}

// The letter is copied into the lambda, which ShowModalOnce runs on the new window before it is
// shown.
void ShowResultFiles(char languageLetter) {
    ShowModalOnce<TF_Fichiers>(
        F_Fichiers, [languageLetter](TF_Fichiers& window) { window.LanguageLetter = languageLetter; });
}
