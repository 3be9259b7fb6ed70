#pragma once

#include "toolkit/form.h"

class Bevel;
class Button;
class IntegerEdit;
class Label;
class PaintBox;
class QScrollArea;
class QWidget;
class T_Report;
struct T_Section;

// The print preview: a finished report page by page, with page and section navigation and a PDF
// export of the same report. The navigation state lives in the report (its current section, page
// and page in section); the window only shows it. Its captions are English in both languages.
class TF_Visu : public Form {
public:
    // The report is not owned; it must outlive the window.
    explicit TF_Visu(T_Report& report);
    ~TF_Visu() override;

    T_Report& Report;
    Bevel* ToolBar = nullptr;
    Button* ExitButton = nullptr;
    Button* PrintButton = nullptr;
    Button* PrinterButton = nullptr;
    Button* StopButton = nullptr;
    Button* PdfButton = nullptr;
    Bevel* PagePanel = nullptr;
    Label* PageLabel = nullptr;
    Button* FirstButton = nullptr;
    Button* PreviousButton = nullptr;
    IntegerEdit* PageEdit = nullptr;
    Button* NextButton = nullptr;
    Button* LastButton = nullptr;
    Label* PageOfLabel = nullptr;
    Label* PageTotalLabel = nullptr;
    Bevel* SectionPanel = nullptr;
    Label* SectionLabel = nullptr;
    Button* PrevSectionButton = nullptr;
    IntegerEdit* SectionEdit = nullptr;
    Button* NextSectionButton = nullptr;
    Label* SectionOfLabel = nullptr;
    Label* SectionCountLabel = nullptr;
    Label* SectionPageLabel = nullptr;
    Label* PageInSectionLabel = nullptr;
    Label* PageInSectionOfLabel = nullptr;
    Label* SectionPagesLabel = nullptr;
    // Below the tool bar: the page, centred where it fits, scrolled where it does not.
    QScrollArea* PageArea = nullptr;
    QWidget* PageSurface = nullptr;
    PaintBox* PreviewPage = nullptr;

protected:
    void FormShow() override;

private:
    void CloseClick();
    void PdfClick();
    void FirstPage();
    void PreviousPage();
    void NextPage();
    void LastPage();
    void PreviousSection();
    void NextSection();
    void PageNumberEnter(int key, bool& consumed);
    void SectionNumberEnter(int key, bool& consumed);
    void UpdateNavButtons();

    int PageTotal() const;
    int SectionCount() const;
    const T_Section& CurrentSectionOf() const;
    // Selects the page and shows it, re-fitted or only repainted, with the texts and buttons.
    void GoToPage(int page, bool refit);
    // Sizes and places the page for the current section's paper; either way it is drawn again.
    void RefitPage();
    void RepaintPage();
    void RefreshSectionTexts();
    void ShowPageTotal();
};

// The preview while it is shown; nullptr otherwise.
extern TF_Visu* F_Visu;

// Shows a finished report in the preview, modally, from its first page; the window is freed when
// it closes. The report's preview handler.
void ShowPreview(T_Report& report);
