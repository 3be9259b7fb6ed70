#include "windows/preview/preview_window.h"

#include "base/errors.h"
#include "report/report.h"
#include "toolkit/keys.h"
#include "toolkit/modal_once.h"
#include "toolkit/paint_box.h"
#include "toolkit/palette.h"
#include "toolkit/widgets.h"
#include "windows/frames/frame_widgets.h"
#include "windows/preview/page_fit.h"
#include "windows/preview/pdf_export.h"
#include "windows/preview/preview_images.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>
#include <string>

TF_Visu* F_Visu = nullptr;

namespace {

// The window is (screen width - 2) × (screen height - 66), at the screen's top left.
constexpr int ScreenWidthLess = 2;
constexpr int ScreenHeightLess = 66;
constexpr int ToolBarHeight = 50;

constexpr Bounds ExitButtonBounds = {10, 10, 26, DefaultHeight};
constexpr Bounds PrintButtonBounds = {50, 10, 26, DefaultHeight};
constexpr Bounds PrinterButtonBounds = {90, 10, 26, DefaultHeight};
constexpr Bounds StopButtonBounds = {130, 10, 26, DefaultHeight};
constexpr Bounds PdfButtonBounds = {170, 10, 26, DefaultHeight};

constexpr Bounds PagePanelBounds = {220, 5, 300, 40};
constexpr Bounds FirstButtonBounds = {54, 6, 26, DefaultHeight};
constexpr Bounds PreviousButtonBounds = {80, 6, 26, DefaultHeight};
constexpr Bounds PageEditBounds = {110, 8, 60, DefaultHeight};
constexpr Bounds NextButtonBounds = {174, 6, 26, DefaultHeight};
constexpr Bounds LastButtonBounds = {200, 6, 26, DefaultHeight};
// The labels stand at their edit's top, as high as it; a width of 0 fits the text. The total
// is centred in its 30 pixels; a total wider than them (5 digits from 10000 pages on) grows to
// the left, so that it stays inside the panel.
constexpr Bounds PageLabelBounds = {5, 0, 0, 0};
constexpr Bounds PageOfLabelBounds = {235, 0, 0, 0};
constexpr Bounds PageTotalLabelBounds = {265, 0, 30, 0};

constexpr Bounds SectionPanelBounds = {540, 5, 500, 40};
constexpr Bounds PrevSectionButtonBounds = {90, 6, 26, DefaultHeight};
constexpr Bounds SectionEditBounds = {120, 8, 60, DefaultHeight};
constexpr Bounds NextSectionButtonBounds = {184, 6, 26, DefaultHeight};
constexpr Bounds SectionLabelBounds = {5, 0, 0, 0};
constexpr Bounds SectionOfLabelBounds = {250, 0, 0, 0};
constexpr Bounds SectionCountLabelBounds = {280, 0, 0, 0};
constexpr Bounds SectionPageLabelBounds = {320, 0, 0, 0};
constexpr Bounds PageInSectionLabelBounds = {365, 0, 0, 0};
constexpr Bounds PageInSectionOfLabelBounds = {410, 0, 0, 0};
constexpr Bounds SectionPagesLabelBounds = {440, 0, 0, 0};

// A tool-bar button: its image on colour.
Button* ColouredButton(QWidget* parent, const char* name, const Bounds& b, const char* image,
                       std::uint32_t colour) {
    Button* button = MakeImageButton(parent, name, b, image);
    button->SetBackgroundColour(colour);
    return button;
}

Label* EditLabel(QWidget* parent, const char* name, const Bounds& b, const IntegerEdit& edit,
                 const char* text) {
    auto* label = new Label(parent, name);
    label->SetLayout(Layout::Centre);
    label->SetAutoSize(b.w == 0);
    if (b.w != 0) {
        label->SetAlignment(Align::Centre);
    }
    label->SetBounds(b.x, edit.y(), b.w, edit.height());
    label->SetText(text);
    return label;
}

std::string Decimal(int n) {
    return std::to_string(n);
}

// The typed number clamped to first..last; a number beyond the integer range counts as beyond
// the end its sign points to.
int ClampedValue(const IntegerEdit& edit, int first, int last) {
    try {
        return std::clamp(edit.Value(), first, last);
    } catch (const InvalidIntegerError&) {
        return edit.Text().starts_with('-') ? first : last;
    }
}

bool IsEnter(int key) {
    return key == KeyReturn || key == KeyKeypadEnter;
}

} // namespace

TF_Visu::TF_Visu(T_Report& report) : Form("F_Visu"), Report(report) {
    RegisterPreviewImages();
    QSize screen(800, 600);
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
        screen = primary->geometry().size();
    }
    SetBounds(0, 0, screen.width() - ScreenWidthLess, screen.height() - ScreenHeightLess);
    // The title bar too, not only the window's inside, at the screen's corner.
    move(0, 0);
    SetTitle("Preview");
    SetSizeable(false);
    SetBackgroundColour(Palette::MediumAquamarine);

    ToolBar =
        MakeBoxBevel(this, "ToolBar", {0, 0, width(), ToolBarHeight}, BevelStyle::Raised, Palette::Bisque);
    ExitButton =
        MakeCloseButton(ToolBar, "ExitButton", ExitButtonBounds, "stdimg.exit", [this] { CloseClick(); });
    PrintButton = ColouredButton(ToolBar, "PrintButton", PrintButtonBounds, "stdimg.print", Palette::Green);
    PrintButton->setEnabled(false);
    PrinterButton =
        ColouredButton(ToolBar, "PrinterButton", PrinterButtonBounds, "repimg.Printer", Palette::Silver);
    PrinterButton->setEnabled(false);
    StopButton = ColouredButton(ToolBar, "StopButton", StopButtonBounds, "repimg.Stop", Palette::Red);
    PdfButton = ColouredButton(ToolBar, "PdfButton", PdfButtonBounds, "stdimg.Adobe_pdf", Palette::White);
    PdfButton->SetImageMargin(0);
    PdfButton->OnClick([this] { PdfClick(); });

    PagePanel = MakeBoxBevel(ToolBar, "PagePanel", PagePanelBounds, BevelStyle::Lowered, Palette::Linen);
    FirstButton = MakeImageButton(PagePanel, "FirstButton", FirstButtonBounds, "repimg.First");
    FirstButton->OnClick([this] { FirstPage(); });
    PreviousButton = MakeImageButton(PagePanel, "PreviousButton", PreviousButtonBounds, "repimg.Precedent");
    PreviousButton->OnClick([this] { PreviousPage(); });
    PageEdit = new IntegerEdit(PagePanel, "PageEdit");
    PageEdit->SetBounds(PageEditBounds);
    PageEdit->SetShowThousand(true);
    PageEdit->OnKeyPress([this](int key, bool& consumed) { PageNumberEnter(key, consumed); });
    NextButton = MakeImageButton(PagePanel, "NextButton", NextButtonBounds, "repimg.Next");
    NextButton->OnClick([this] { NextPage(); });
    LastButton = MakeImageButton(PagePanel, "LastButton", LastButtonBounds, "repimg.Last");
    LastButton->OnClick([this] { LastPage(); });
    PageLabel = EditLabel(PagePanel, "PageLabel", PageLabelBounds, *PageEdit, "Page");
    PageOfLabel = EditLabel(PagePanel, "PageOfLabel", PageOfLabelBounds, *PageEdit, "of");
    PageTotalLabel = EditLabel(PagePanel, "PageTotalLabel", PageTotalLabelBounds, *PageEdit, " ");

    SectionPanel =
        MakeBoxBevel(ToolBar, "SectionPanel", SectionPanelBounds, BevelStyle::Lowered, Palette::Linen);
    PrevSectionButton =
        MakeImageButton(SectionPanel, "PrevSectionButton", PrevSectionButtonBounds, "repimg.Precedent");
    PrevSectionButton->OnClick([this] { PreviousSection(); });
    SectionEdit = new IntegerEdit(SectionPanel, "SectionEdit");
    SectionEdit->SetBounds(SectionEditBounds);
    SectionEdit->SetShowThousand(true);
    SectionEdit->OnKeyPress([this](int key, bool& consumed) { SectionNumberEnter(key, consumed); });
    NextSectionButton =
        MakeImageButton(SectionPanel, "NextSectionButton", NextSectionButtonBounds, "repimg.Next");
    NextSectionButton->OnClick([this] { NextSection(); });
    SectionLabel = EditLabel(SectionPanel, "SectionLabel", SectionLabelBounds, *SectionEdit, "Section");
    SectionOfLabel = EditLabel(SectionPanel, "SectionOfLabel", SectionOfLabelBounds, *SectionEdit, "of");
    SectionCountLabel =
        EditLabel(SectionPanel, "SectionCountLabel", SectionCountLabelBounds, *SectionEdit, "-");
    SectionPageLabel =
        EditLabel(SectionPanel, "SectionPageLabel", SectionPageLabelBounds, *SectionEdit, "Page");
    PageInSectionLabel =
        EditLabel(SectionPanel, "PageInSectionLabel", PageInSectionLabelBounds, *SectionEdit, "-");
    PageInSectionOfLabel =
        EditLabel(SectionPanel, "PageInSectionOfLabel", PageInSectionOfLabelBounds, *SectionEdit, "of");
    SectionPagesLabel =
        EditLabel(SectionPanel, "SectionPagesLabel", SectionPagesLabelBounds, *SectionEdit, "-");

    PageArea = new QScrollArea(this);
    PageArea->setObjectName("PageArea");
    PageArea->setFrameShape(QFrame::NoFrame);
    PageArea->setGeometry(0, ToolBarHeight, width(), height() - ToolBarHeight);
    PageArea->setWidgetResizable(false);
    PageSurface = new QWidget;
    PageSurface->setObjectName("PageSurface");
    ApplyBackgroundColour(PageArea->viewport(), Palette::MediumAquamarine);
    ApplyBackgroundColour(PageSurface, Palette::MediumAquamarine);
    PreviewPage = new PaintBox(PageSurface, "PreviewPage");
    PreviewPage->SetBackgroundColour(Palette::White);
    PreviewPage->OnPaint([this](Canvas& canvas) {
        if (PageTotal() > 0) {
            Report.PaintPage(canvas);
        }
    });
    PageArea->setWidget(PageSurface);
    RefitPage();
}

TF_Visu::~TF_Visu() {
    UnregisterPreviewImages();
}

int TF_Visu::PageTotal() const {
    return Report.Sections().empty() ? 0 : Report.Sections().back().LastPageNo();
}

int TF_Visu::SectionCount() const {
    return static_cast<int>(Report.Sections().size());
}

const T_Section& TF_Visu::CurrentSectionOf() const {
    return Report.Sections().at(static_cast<std::size_t>(Report.CurrentSection() - 1));
}

void TF_Visu::RefitPage() {
    if (Report.Sections().empty()) {
        return;
    }
    const PaperFormat& paper = CurrentSectionOf().Paper;
    const int scrollBar = PageArea->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, PageArea);
    const PageFit fit =
        FitPage(PageArea->width(), PageArea->height(), paper.PaperWidth, paper.PaperHeight, scrollBar);
    PageArea->setHorizontalScrollBarPolicy(fit.horizontalBar ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
    PageArea->setVerticalScrollBarPolicy(fit.verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    PreviewPage->hide();
    PageSurface->resize(fit.width, fit.height);
    PreviewPage->setGeometry(fit.left, fit.top, paper.PaperWidth, paper.PaperHeight);
    PreviewPage->show();
}

void TF_Visu::RepaintPage() {
    PreviewPage->Invalidate();
}

void TF_Visu::RefreshSectionTexts() {
    SectionEdit->SetValue(Report.CurrentSection());
    PageInSectionLabel->SetText(Decimal(Report.PageInSection()));
    SectionPagesLabel->SetText(Decimal(CurrentSectionOf().PageCount));
}

void TF_Visu::FormShow() {
    PageLabel->SetText("Page");
    SectionPageLabel->SetText("Page");
    SectionLabel->SetText("Section");
    PageOfLabel->SetText("of");
    // An edit that cannot take the focus must not take typing either, from any source.
    const bool oneSection = SectionCount() <= 1;
    const bool onePage = PageTotal() <= 1;
    SectionEdit->SetTakesFocus(!oneSection);
    SectionEdit->setReadOnly(oneSection);
    PageEdit->SetTakesFocus(!onePage);
    PageEdit->setReadOnly(onePage);
    if (SectionCount() > 0) {
        PageEdit->SetValue(Report.CurrentPage());
        ShowPageTotal();
        SectionCountLabel->SetText(Decimal(SectionCount()));
        RefreshSectionTexts();
    }
    UpdateNavButtons();
}

void TF_Visu::ShowPageTotal() {
    const std::string total = Decimal(PageTotal());
    const Bounds& b = PageTotalLabelBounds;
    const int width = std::max(b.w, PageTotalLabel->TextWidth(total));
    PageTotalLabel->SetBounds(b.x + b.w - width, PageTotalLabel->y(), width, PageTotalLabel->height());
    PageTotalLabel->SetText(total);
}

void TF_Visu::CloseClick() {
    Close();
}

void TF_Visu::PdfClick() {
    // The report's PDF name is never set: the dialog opens with an empty name.
    ExportReportPdf(Report, "");
}

void TF_Visu::GoToPage(int page, bool refit) {
    Report.SelectPage(page);
    PageEdit->SetValue(Report.CurrentPage());
    if (refit) {
        RefitPage();
    } else {
        RepaintPage();
    }
    UpdateNavButtons();
    RefreshSectionTexts();
}

void TF_Visu::FirstPage() {
    GoToPage(1, true);
}

// Crossing into another section re-fits the page to its paper; within a section, a repaint.
void TF_Visu::PreviousPage() {
    GoToPage(Report.CurrentPage() - 1, Report.PageInSection() == 1);
}

void TF_Visu::NextPage() {
    GoToPage(Report.CurrentPage() + 1, Report.PageInSection() == CurrentSectionOf().PageCount);
}

void TF_Visu::LastPage() {
    GoToPage(PageTotal(), true);
}

void TF_Visu::PreviousSection() {
    GoToPage(Report.Sections().at(static_cast<std::size_t>(Report.CurrentSection() - 2)).FirstPageNo(), true);
}

void TF_Visu::NextSection() {
    GoToPage(Report.Sections().at(static_cast<std::size_t>(Report.CurrentSection())).FirstPageNo(), true);
}

// A typed number only repaints: the page keeps the size and place it had.
void TF_Visu::PageNumberEnter(int key, bool& consumed) {
    if (!IsEnter(key) || PageTotal() < 1) {
        return;
    }
    consumed = true;
    GoToPage(ClampedValue(*PageEdit, 1, PageTotal()), false);
}

void TF_Visu::SectionNumberEnter(int key, bool& consumed) {
    if (!IsEnter(key) || SectionCount() < 1) {
        return;
    }
    consumed = true;
    const int number = ClampedValue(*SectionEdit, 1, SectionCount());
    GoToPage(Report.Sections()[static_cast<std::size_t>(number - 1)].FirstPageNo(), false);
}

void TF_Visu::UpdateNavButtons() {
    const int total = PageTotal();
    const int page = Report.CurrentPage();
    const int section = Report.CurrentSection();
    const int sections = SectionCount();
    bool back = true;
    bool forward = true;
    bool previousSection = true;
    bool nextSection = true;
    if (total <= 1) {
        back = forward = previousSection = nextSection = false;
    } else if (page == 1) {
        back = previousSection = false;
        nextSection = sections > 1;
    } else if (page == total) {
        forward = nextSection = false;
        previousSection = sections > 1;
    } else if (sections <= 1) {
        previousSection = nextSection = false;
    } else if (section == 1) {
        previousSection = false;
    } else if (section == sections) {
        nextSection = false;
    }
    FirstButton->setEnabled(back);
    PreviousButton->setEnabled(back);
    NextButton->setEnabled(forward);
    LastButton->setEnabled(forward);
    PrevSectionButton->setEnabled(previousSection);
    NextSectionButton->setEnabled(nextSection);
}

void ShowPreview(T_Report& report) {
    ShowModalOnce(F_Visu, {}, report);
}
