#include "windows/results/result_sheet.h"

#include "base/errors.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "toolkit/dialogs.h"
#include "toolkit/modal_once.h"
#include "toolkit/program_dir.h"
#include "toolkit/widgets.h"

#include <memory>
#include <optional>

TF_Format* F_Format = nullptr;
std::string ResultsFileName;

namespace {

// Geometry, in pixels relative to the parent. A height of 0 is one line of the widget's font.
constexpr int Font = 0;
constexpr int Def = DefaultHeight;

constexpr Bounds WindowRect{0, 0, 1024, 768};
constexpr Bounds TitleRect{0, 0, 1024, 42};
constexpr Bounds ResultLineRect{112, 60, 800, 40};
// Row 1 of the auxiliary lines; row r stands RowStep * (r - 1) lower.
constexpr Bounds CaptionRect{112, 110, 420, 40};
constexpr Bounds ValueRect{552, 110, 360, 40};
constexpr int RowStep = 50;
constexpr Bounds ChoiceFrameRect{300, 350, 424, 50};
// The radio buttons take the width of their text.
constexpr int NoFileRadioLeft = 20, FileRadioLeft = 290, RadioTop = 15;
constexpr Bounds CommentLabelRect{160, 420, 200, Font};
constexpr Bounds CommentEditRect{160, 440, 300, Def};
constexpr Bounds FileNameLabelRect{614, 420, 200, Font};
constexpr Bounds FileNameEditRect{614, 440, 250, Def};
constexpr Bounds FileListRect{392, 500, 240, 150};
constexpr Bounds ValidateRect{462, 670, 100, Def};
constexpr Bounds BottomBarRect{0, 725, 1024, 42};
constexpr Bounds CloseRect{900, 9, 100, Def};

constexpr std::uint32_t Wheat = 0xF5DEB3;
constexpr std::uint32_t Linen = 0xFAF0E6;
constexpr std::uint32_t ValidateColour = 0x32CD32;
constexpr std::uint32_t CloseColour = 0xFF4500;

constexpr const char* DefaultResultsFile = "Velkoran.uni";
constexpr std::string_view UniExtension = ".uni";

// List 17: title 0, choices 2 and 3, validate 4, close 5, labels 6 and 7, the failed save 8 and
// its reasons from 9 on.
const std::string& T17(int i) {
    return TextItem(ResultSheetTextsList, i);
}
const std::string& T18(int i) {
    return TextItem(ResultSheetHintsList, i);
}
const std::string& T15(int i) {
    return TextItem(CalculatorTextsList, i);
}

// The item of list 17 that says why an append failed.
int ReasonItem(AppendFailure failure) {
    switch (failure) {
    case AppendFailure::EndsInsideRecord:
        return SheetEndsInsideRecordItem;
    case AppendFailure::ImpossibleRecordCount:
        return SheetImpossibleRecordCountItem;
    case AppendFailure::ImpossibleAuxCount:
        return SheetImpossibleAuxCountItem;
    case AppendFailure::NoSpace:
        return SheetNoSpaceItem;
    case AppendFailure::ReadFailed:
        return SheetNotReadItem;
    case AppendFailure::None:
    case AppendFailure::NotWritten:
        break;
    }
    return SheetNotWrittenItem;
}

Panel* MakePanel(QWidget* parent, const std::string& name, const Bounds& r, BevelStyle style) {
    auto* panel = new Panel(parent, name);
    panel->SetBounds(r);
    panel->SetStyle(style);
    panel->SetAlignment(Align::Centre);
    panel->SetLayout(Layout::Centre);
    panel->SetMargin(2);
    panel->SetBackgroundColour(Linen);
    return panel;
}

Label* MakeLabel(QWidget* parent, const char* name, const Bounds& r) {
    auto* label = new Label(parent, name);
    label->SetBounds(r);
    label->SetAlignment(Align::Left);
    label->SetLayout(Layout::Top);
    return label;
}

Edit* MakeEdit(QWidget* parent, const char* name, const Bounds& r) {
    auto* edit = new Edit(parent, name);
    edit->SetBounds(r);
    return edit;
}

Button* MakeButton(QWidget* parent, const char* name, const Bounds& r, const char* image,
                   std::uint32_t colour) {
    auto* button = new Button(parent, name);
    button->SetBounds(r);
    button->SetImageName(image);
    button->SetBackgroundColour(colour);
    return button;
}

const TUnite& QuantityIn(const std::unique_ptr<TUnite>& slot, int n) {
    if (!slot) {
        throw ListIndexError(n);
    }
    return *slot;
}

} // namespace

std::string ResultsFileNameFor(const std::string& typed) {
    if (typed.empty()) {
        return DefaultResultsFile;
    }
    if (typed.ends_with(UniExtension)) {
        return typed;
    }
    return typed + std::string(UniExtension);
}

void ShowResultSheet(const ResultSheetData& data) {
    ShowModalOnce<TF_Format>(F_Format,
                             [&data](TF_Format& sheet) { static_cast<ResultSheetData&>(sheet) = data; });
}

TF_Format::TF_Format() : Form("F_Format") {
    SetBounds(WindowRect);
    CentreOnScreen();
    SetSizeable(false);
    CreateWidgets();
    LoadTexts();
    ConnectHandlers();
    NoFileRadio->SetChecked(true);
}

void TF_Format::CreateWidgets() {
    TitlePanel = MakePanel(this, "TitlePanel", TitleRect, BevelStyle::Raised);
    TitlePanel->SetBackgroundColour(Wheat);
    TitlePanel->SetFontDesc("arial-16:bold");
    ResultLinePanel = MakePanel(this, "ResultLinePanel", ResultLineRect, BevelStyle::Lowered);
    for (int row = 0; row < 4; ++row) {
        const std::string digit = std::to_string(row + 1);
        ValuePanels[static_cast<std::size_t>(row)] = MakePanel(
            this, "ValuePanel" + digit, {ValueRect.x, ValueRect.y + RowStep * row, ValueRect.w, ValueRect.h},
            BevelStyle::Lowered);
        CaptionPanels[static_cast<std::size_t>(row)] =
            MakePanel(this, "CaptionPanel" + digit,
                      {CaptionRect.x, CaptionRect.y + RowStep * row, CaptionRect.w, CaptionRect.h},
                      BevelStyle::Lowered);
    }

    ChoiceFrame = new Bevel(this, "ChoiceFrame");
    ChoiceFrame->SetBounds(ChoiceFrameRect);
    ChoiceFrame->SetShape(BevelShape::Box);
    ChoiceFrame->SetStyle(BevelStyle::Lowered);
    ChoiceFrame->SetBackgroundColour(Linen);
    NoFileRadio = new RadioButton(ChoiceFrame, "NoFileRadio");
    NoFileRadio->SetAutoSize(true);
    NoFileRadio->SetBounds(NoFileRadioLeft, RadioTop, 0, Def);
    FileRadio = new RadioButton(ChoiceFrame, "FileRadio");
    FileRadio->SetAutoSize(true);
    FileRadio->SetBounds(FileRadioLeft, RadioTop, 0, Def);

    CommentLabel = MakeLabel(this, "CommentLabel", CommentLabelRect);
    CommentEdit = MakeEdit(this, "CommentEdit", CommentEditRect);
    FileNameLabel = MakeLabel(this, "FileNameLabel", FileNameLabelRect);
    FileNameEdit = MakeEdit(this, "FileNameEdit", FileNameEditRect);
    FileList = new FileGrid(this, "FileList");
    FileList->SetBounds(FileListRect);
    FileList->SetFontDesc("arial-10");
    FileList->SetHeaderFontDesc("arial-10");
    FileList->SetMask("*.uni");
    FileList->SetDirectory(ProgramDir);
    FileList->Refresh();

    ValidateButton = MakeButton(this, "ValidateButton", ValidateRect, "wdrimg.Valide", ValidateColour);
    BottomBar = new Bevel(this, "BottomBar");
    BottomBar->SetBounds(BottomBarRect);
    BottomBar->SetShape(BevelShape::Box);
    BottomBar->SetStyle(BevelStyle::Raised);
    BottomBar->SetBackgroundColour(Wheat);
    CloseButton = MakeButton(BottomBar, "CloseButton", CloseRect, "stdimg.exit", CloseColour);
}

void TF_Format::LoadTexts() {
    SetTitle(T17(0));
    TitlePanel->SetText(T17(0));
    ChoiceFrame->SetHint(T18(0));
    NoFileRadio->SetText(T17(2));
    FileRadio->SetText(T17(3));
    CommentLabel->SetText(T17(6));
    CommentEdit->SetHint(T18(1));
    FileNameLabel->SetText(T17(7));
    FileNameEdit->SetHint(T18(2));
    FileList->SetHint(T18(3));
    ValidateButton->SetText(T17(4));
    ValidateButton->SetHint(T18(5));
    CloseButton->SetText(T17(5));
    CloseButton->SetHint(T18(4));
}

void TF_Format::ConnectHandlers() {
    NoFileRadio->OnChange([this] { HideFileControls(); });
    FileRadio->OnChange([this] { ShowFileControls(); });
    FileList->OnDoubleClick([this] { FileSelect(); });
    ValidateButton->OnClick([this] { ChooseResultsFile(); });
    CloseButton->OnClick([this] { CloseClick(); });
}

void TF_Format::FormShow() {
    const TUnite& q = QuantityIn(CurrentQuantity, 0);
    ResultLinePanel->SetText(" " + InputText + " " + q.Symbol(FromUnit) + "  =  " + ResultText + " " +
                             q.Symbol(ToUnit));
    for (int row = 0; row < 4; ++row) {
        CaptionPanels[static_cast<std::size_t>(row)]->hide();
        ValuePanels[static_cast<std::size_t>(row)]->hide();
    }
    FillAuxLines(AuxLinesFor(q, FromUnit, ToUnit, GasCase));
    HideFileControls();
}

void TF_Format::FillAuxLines(const AuxLineList& lines) {
    int row = 0;
    for (AuxInput line : lines) {
        CaptionPanels[static_cast<std::size_t>(row)]->SetText(CaptionOf(line));
        ValuePanels[static_cast<std::size_t>(row)]->SetText(ValueOf(line));
        ++row;
    }
    for (int shown = 0; shown < row; ++shown) {
        CaptionPanels[static_cast<std::size_t>(shown)]->show();
        ValuePanels[static_cast<std::size_t>(shown)]->show();
    }
}

std::string TF_Format::CaptionOf(AuxInput line) const {
    // By line from Aux1: the item of list 15 that captions the same input in the calculator.
    static constexpr int captions[] = {9, 11, 10, 12, 13, 16, 17, 18};
    std::string caption = " " + T15(captions[static_cast<int>(line) - 1]);
    if (line == AuxInput::Aux4) {
        caption += " " + T15(PressureFlag ? 14 : 15);
    }
    return caption;
}

std::string TF_Format::ValueOf(AuxInput line) const {
    const int n = static_cast<int>(line);
    if (line >= AuxInput::MolarMass) {
        const std::string* bare[] = {&MolarMassText, &GasFactorText, &RelativeDensityText};
        return " " + *bare[n - static_cast<int>(AuxInput::MolarMass)];
    }
    const int units[] = {AuxUnit1, AuxUnit2, AuxUnit3, AuxUnit4, AuxUnit5};
    const std::string* texts[] = {&AuxText1, &AuxText2, &AuxText3, &AuxText4, &AuxText5};
    const TUnite& aux = QuantityIn(AuxQuantities[static_cast<std::size_t>(n)], n);
    return " " + *texts[n - 1] + " " + aux.Symbol(units[n - 1]);
}

void TF_Format::HideFileControls() {
    SetFileControlsVisible(false);
}

void TF_Format::ShowFileControls() {
    SetFileControlsVisible(true);
}

void TF_Format::SetFileControlsVisible(bool visible) {
    for (QWidget* control :
         std::initializer_list<QWidget*>{CommentLabel, FileNameLabel, CommentEdit, FileNameEdit, FileList}) {
        control->setVisible(visible);
    }
}

void TF_Format::FileSelect() {
    if (FileList->FocusRow() < 0) {
        return;
    }
    FileNameEdit->SetText(FileList->FocusedFileName());
}

ResultRecord TF_Format::Record() const {
    const TUnite& q = QuantityIn(CurrentQuantity, 0);
    ResultRecord record;
    record.Category = q.Category;
    record.QuantityName = TextItem(QuantityNamesFirstList + q.Category, q.Quantity);
    record.Comment = CommentEdit->Text();
    record.ResultLine = ResultLinePanel->Text();
    int lines = 0;
    for (int row = 0; row < 4; ++row) {
        if (!CaptionPanels[static_cast<std::size_t>(row)]->Text().empty()) {
            lines = row + 1;
        }
    }
    for (int row = 0; row < lines; ++row) {
        record.AuxLines.push_back({CaptionPanels[static_cast<std::size_t>(row)]->Text(),
                                   ValuePanels[static_cast<std::size_t>(row)]->Text()});
    }
    return record;
}

void TF_Format::ChooseResultsFile() {
    if (!FileRadio->Checked()) {
        return;
    }
    // A listed name matches "*.uni", so the rule for a typed name keeps it as it stands.
    ResultsFileName = ResultsFileNameFor(FileNameEdit->Text());
    const ResultRecord record = Record();
    std::optional<std::string> reason;
    try {
        if (const AppendFailure failure = AppendResult(ProgramDir, ResultsFileName, record);
            failure != AppendFailure::None) {
            reason = T17(ReasonItem(failure));
        }
    } catch (const VkError& error) {
        reason = error.what();
    }
    if (!reason) {
        FileList->Refresh();
        return;
    }
    ShowMessage(T17(0), T17(SheetNotSavedItem) + "\n" + ResultsFilePath(ProgramDir, ResultsFileName) +
                            "\n\n" + *reason);
}

void TF_Format::CloseClick() {
    Close();
}
