#include "windows/results/results_file_manager.h"

#include "quantities/text_store.h"
#include "report/results_report.h"
#include "toolkit/dialogs.h"
#include "toolkit/modal_once.h"
#include "toolkit/program_dir.h"
#include "toolkit/qt_font_metrics.h"
#include "toolkit/wait_cursor.h"
#include "toolkit/widgets.h"
#include "windows/preview/pdf_export.h"
#include "windows/preview/preview_window.h"

#include <filesystem>
#include <system_error>

TF_Fichiers* F_Fichiers = nullptr;

namespace {

constexpr Bounds WindowBounds = {0, 0, 1024, 768};
constexpr Bounds TitlePanelBounds = {0, 0, 1024, 42};
constexpr Bounds NameEditBounds = {387, 400, 250, DefaultHeight};
constexpr Bounds FileListBounds = {387, 150, 250, 250};
constexpr Bounds PrintButtonBounds = {250, 500, 120, DefaultHeight};
constexpr Bounds PdfButtonBounds = {462, 500, 120, DefaultHeight};
constexpr Bounds DeleteButtonBounds = {674, 500, 120, DefaultHeight};
constexpr Bounds BottomBarBounds = {0, 725, 1024, 42};
constexpr Bounds CloseButtonBounds = {900, 9, 100, DefaultHeight};

constexpr std::uint32_t BarColour = 0xF5DEB3;
constexpr std::uint32_t CloseColour = 0xFF4500;

constexpr int CaptionList = 19;
constexpr int HintList = 20;

constexpr const char* ResultsMask = "*.uni";
constexpr const char* ProposedPdfName = "VelKoran.pdf";

Button* CommandButton(QWidget* parent, const char* name, const Bounds& b, const char* image) {
    auto* button = new Button(parent, name);
    button->SetBounds(b);
    button->SetImageName(image);
    button->setEnabled(false);
    return button;
}

} // namespace

TF_Fichiers::TF_Fichiers() : Form("F_Fichiers") {
    SetBounds(WindowBounds);
    SetSizeable(false);
    CentreOnScreen();

    TitlePanel = new Panel(this, "TitlePanel");
    TitlePanel->SetBounds(TitlePanelBounds);
    TitlePanel->SetStyle(BevelStyle::Raised);
    TitlePanel->SetAlignment(Align::Centre);
    TitlePanel->SetLayout(Layout::Centre);
    TitlePanel->SetMargin(2);
    TitlePanel->SetBackgroundColour(BarColour);
    TitlePanel->SetFontDesc("arial-16:bold");

    NameEdit = new Edit(this, "NameEdit");
    NameEdit->SetBounds(NameEditBounds);

    FileList = new FileGrid(this, "FileList");
    FileList->SetBounds(FileListBounds);
    FileList->SetFontDesc("arial-10");
    FileList->SetHeaderFontDesc("arial-10");
    FileList->SetMask(ResultsMask);
    FileList->SetDirectory(ProgramDir);
    FileList->Refresh();
    FileList->OnDoubleClick([this] { FileSelect(); });

    PrintButton = CommandButton(this, "PrintButton", PrintButtonBounds, "wdrimg.Imprimer");
    PrintButton->OnClick([this] { PreviewClick(); });
    PdfButton = CommandButton(this, "PdfButton", PdfButtonBounds, "wdrimg.Adobe_pdf");
    PdfButton->OnClick([this] { PdfClick(); });
    DeleteButton = CommandButton(this, "DeleteButton", DeleteButtonBounds, "wdrimg.Supprime");
    DeleteButton->OnClick([this] { DeleteClick(); });

    BottomBar = new Bevel(this, "BottomBar");
    BottomBar->SetBounds(BottomBarBounds);
    BottomBar->SetShape(BevelShape::Box);
    BottomBar->SetStyle(BevelStyle::Raised);
    BottomBar->SetBackgroundColour(BarColour);
    CloseButton = new Button(BottomBar, "CloseButton");
    CloseButton->SetBounds(CloseButtonBounds);
    CloseButton->SetImageName("stdimg.exit");
    CloseButton->SetBackgroundColour(CloseColour);
    CloseButton->OnClick([this] { CloseClick(); });

    LoadTexts();
}

void TF_Fichiers::LoadTexts() {
    SetTitle(TextItem(CaptionList, 0));
    TitlePanel->SetText(TextItem(CaptionList, 0));
    FileList->SetHint(TextItem(HintList, 0));
    PrintButton->SetText(TextItem(CaptionList, 2));
    PrintButton->SetHint(TextItem(HintList, 1));
    PdfButton->SetText(TextItem(CaptionList, 4));
    PdfButton->SetHint(TextItem(HintList, 4));
    DeleteButton->SetText(TextItem(CaptionList, 3));
    DeleteButton->SetHint(TextItem(HintList, 2));
    CloseButton->SetText(TextItem(CaptionList, 1));
    CloseButton->SetHint(TextItem(HintList, 3));
}

void TF_Fichiers::EnableCommands(bool enabled) {
    PrintButton->setEnabled(enabled);
    PdfButton->setEnabled(enabled);
    DeleteButton->setEnabled(enabled);
}

void TF_Fichiers::FileSelect() {
    const std::string name = FileList->FocusedFileName();
    if (name.empty()) {
        return;
    }
    FileName = name;
    NameEdit->SetText(name);
    EnableCommands(true);
}

template <class F>
void TF_Fichiers::WithReport(F command) {
    QtFontMetrics metrics;
    T_Report report(metrics);
    report.LanguageChar = static_cast<std::uint8_t>(LanguageLetter);
    struct Reset {
        T_Report*& held;
        ~Reset() { held = nullptr; }
    } reset{Report};
    Report = &report;
    command();
}

void TF_Fichiers::BuildResultsReport(bool preview) {
    ::BuildResultsReport(*Report, ProgramDir, FileName, preview);
}

// A report of many records takes seconds to build, the window frozen meanwhile; the cursor
// comes back before the preview or the save dialog waits for the user.
void TF_Fichiers::PreviewClick() {
    WithReport([this] {
        WaitCursor wait;
        Report->SetPreviewHandler([&wait](T_Report& report) {
            wait.Restore();
            ShowPreview(report);
        });
        BuildResultsReport(true);
    });
}

void TF_Fichiers::PdfClick() {
    WithReport([this] {
        {
            WaitCursor wait;
            BuildResultsReport(false);
        }
        ExportReportPdf(*Report, ProposedPdfName);
    });
}

void TF_Fichiers::DeleteClick() {
    const std::string name = FileList->FocusedFileName();
    if (name.empty()) {
        return;
    }
    FileName = name;
    if (!name.ends_with(".uni") || !AskYesNo("", "Remove file " + name, DefaultAnswer::No)) {
        return;
    }
    const std::string path = ProgramDir + name;
    std::error_code error;
    if (!std::filesystem::remove(path, error) && !error) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    // The list shows what the directory holds now, whatever became of the file.
    FileList->Refresh();
    FileName.clear();
    NameEdit->SetText("");
    EnableCommands(false);
    if (error) {
        ShowMessage("", "Unable to delete file \"" + path + "\": " + error.message());
    }
}

void TF_Fichiers::CloseClick() {
    Close();
}

void ShowResultFiles(char languageLetter) {
    ShowModalOnce<TF_Fichiers>(
        F_Fichiers, [languageLetter](TF_Fichiers& window) { window.LanguageLetter = languageLetter; });
}
