/*
 * Implements the result sheet, a full-screen form that shows the last conversion as a result line
 * with one auxiliary line per input used. It can also append them, with a comment, to a .uni file
 * in the program directory. ShowResultSheet copies the ResultSheetData into the sheet. FormShow
 * builds the lines from that data into shownResultLine_ and shownAuxLines_, and Record reads those
 * same members, so a save records exactly what is displayed. The constructor makes the widgets
 * before loading texts and connecting handlers, because both of those steps dereference the
 * widgets.
 */
#include "windows/results/result_sheet.h"

#include "base/errors.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "results/failure_reasons.h"
#include "toolkit/dialogs.h"
#include "toolkit/modal_once.h"
#include "toolkit/palette.h"
#include "toolkit/program_dir.h"
#include "toolkit/widgets.h"
#include "windows/frames/frame_widgets.h"

#include <memory>
#include <optional>

TF_Format* F_Format = nullptr;
// Set from the typed name on every Validate with a file chosen, even when the append then fails.
std::string ResultsFileName;

namespace {

// Geometry, in pixels relative to the parent. A height of 0 is one line of the widget's font.
constexpr int OneLine = 0;
constexpr int Def = DefaultHeight;

constexpr Bounds ResultLineRect{112, 60, 800, 40};
// Row 1 of the auxiliary lines; row r stands RowStep * (r - 1) lower.
constexpr Bounds CaptionRect{112, 110, 420, 40};
constexpr Bounds ValueRect{552, 110, 360, 40};
// Rows are counted from zero in CreateWidgets. For example, the third caption (row 2) sits at y
// 110 + 50 * 2 = 210.
constexpr int RowStep = 50;
constexpr Bounds ChoiceFrameRect{300, 350, 424, 50};
// The radio buttons take the width of their text.
constexpr int NoFileRadioLeft = 20, FileRadioLeft = 290, RadioTop = 15;
constexpr Bounds CommentLabelRect{160, 420, 200, OneLine};
constexpr Bounds CommentEditRect{160, 440, 300, Def};
constexpr Bounds FileNameLabelRect{614, 420, 200, OneLine};
constexpr Bounds FileNameEditRect{614, 440, 250, Def};
constexpr Bounds FileListRect{392, 500, 240, 150};
constexpr Bounds ValidateRect{462, 670, 100, Def};

// Used when the file name field is left empty.
constexpr const char* DefaultResultsFile = "Velkoran.uni";
constexpr std::string_view UniExtension = ".uni";

// The sheet's texts (SheetText): title 0, choices 2 and 3, validate 4, close 5, labels 6 and 7,
// the failed save 8 and its reasons from 9 on.
const std::string& SheetHint(int i) {
    return TextItem(ResultSheetHintsList, i);
}

Panel* MakeLinePanel(QWidget* parent, const std::string& name, const Bounds& r) {
    return MakePanel(parent, name, r, BevelStyle::Lowered, Palette::Linen);
}

Edit* MakeEdit(QWidget* parent, const char* name, const Bounds& r) {
    auto* edit = new Edit(parent, name);
    edit->SetBounds(r);
    return edit;
}

// An empty slot throws ListIndexError carrying n. Callers pass 0 for the current quantity and the
// input's number for an auxiliary quantity.
const TUnite& QuantityIn(const std::unique_ptr<TUnite>& slot, int n) {
    if (!slot) {
        throw ListIndexError(n);
    }
    return *slot;
}

} // namespace

// Examples: "" gives "Velkoran.uni", "data.uni" stays as it is, and "data" gives "data.uni".
// ends_with is case-sensitive, so "data.UNI" gives "data.UNI.uni".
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
    // The callback copies the data into the sheet's ResultSheetData part, which FormShow and
    // ValueOf read.
    ShowModalOnce<TF_Format>(F_Format,
                             [&data](TF_Format& sheet) { static_cast<ResultSheetData&>(sheet) = data; });
}

TF_Format::TF_Format() : FullScreenForm("F_Format") {
    CreateWidgets();
    LoadTexts();
    ConnectHandlers();
    // With "no file" checked, Validate returns without saving until the user picks the file
    // choice.
    NoFileRadio->SetChecked(true);
}

void TF_Format::CreateWidgets() {
    ResultLinePanel = MakeLinePanel(this, "ResultLinePanel", ResultLineRect);
    for (int row = 0; row < 4; ++row) {
        const std::string digit = std::to_string(row + 1);
        ValuePanels[static_cast<std::size_t>(row)] = MakeLinePanel(
            this, "ValuePanel" + digit, {ValueRect.x, ValueRect.y + RowStep * row, ValueRect.w, ValueRect.h});
        CaptionPanels[static_cast<std::size_t>(row)] =
            MakeLinePanel(this, "CaptionPanel" + digit,
                          {CaptionRect.x, CaptionRect.y + RowStep * row, CaptionRect.w, CaptionRect.h});
    }

    ChoiceFrame = MakeBoxBevel(this, "ChoiceFrame", ChoiceFrameRect, BevelStyle::Lowered, Palette::Linen);
    NoFileRadio = new RadioButton(ChoiceFrame, "NoFileRadio");
    NoFileRadio->SetAutoSize(true);
    // Width 0 is a placeholder, since auto-size fits the width to the text.
    NoFileRadio->SetBounds(NoFileRadioLeft, RadioTop, 0, Def);
    FileRadio = new RadioButton(ChoiceFrame, "FileRadio");
    FileRadio->SetAutoSize(true);
    FileRadio->SetBounds(FileRadioLeft, RadioTop, 0, Def);

    CommentLabel = MakeLeftLabel(this, "CommentLabel", CommentLabelRect);
    CommentEdit = MakeEdit(this, "CommentEdit", CommentEditRect);
    FileNameLabel = MakeLeftLabel(this, "FileNameLabel", FileNameLabelRect);
    FileNameEdit = MakeEdit(this, "FileNameEdit", FileNameEditRect);
    FileList = MakeFileList(this, "FileList", FileListRect, "*.uni", ProgramDir);

    ValidateButton = MakeImageButton(this, "ValidateButton", ValidateRect, "wdrimg.Valide");
    ValidateButton->SetBackgroundColour(Palette::LimeGreen);
    AddBottomBar();
    AddCloseButton("stdimg.exit", [this] { CloseClick(); });
}

void TF_Format::LoadTexts() {
    SetTitle(SheetText(0));
    TitlePanel->SetText(SheetText(0));
    ChoiceFrame->SetHint(SheetHint(0));
    NoFileRadio->SetText(SheetText(2));
    FileRadio->SetText(SheetText(3));
    CommentLabel->SetText(SheetText(6));
    CommentEdit->SetHint(SheetHint(1));
    FileNameLabel->SetText(SheetText(7));
    FileNameEdit->SetHint(SheetHint(2));
    FileList->SetHint(SheetHint(3));
    ValidateButton->SetText(SheetText(4));
    ValidateButton->SetHint(SheetHint(5));
    CloseButton->SetText(SheetText(5));
    CloseButton->SetHint(SheetHint(4));
}

void TF_Format::ConnectHandlers() {
    NoFileRadio->OnChange([this] { HideFileControls(); });
    FileRadio->OnChange([this] { ShowFileControls(); });
    FileList->OnDoubleClick([this] { FileSelect(); });
    ValidateButton->OnClick([this] { ChooseResultsFile(); });
}

void TF_Format::FormShow() {
    const TUnite& q = QuantityIn(CurrentQuantity, 0);
    // Made whole before either is kept: a kind that is no integer fails the showing, and the sheet
    // stays as it was.
    std::string resultLine =
        " " + InputText + " " + q.Symbol(FromUnit) + "  =  " + ResultText + " " + q.Symbol(ToUnit);
    // Rows beyond the panels are not displayed, but they are still kept and recorded.
    std::vector<ResultAuxLine> auxLines;
    for (AuxInput line : AuxLinesFor(q, FromUnit, ToUnit, GasCase)) {
        auxLines.push_back({CaptionOf(line), ValueOf(line)});
    }
    shownResultLine_ = std::move(resultLine);
    shownAuxLines_ = std::move(auxLines);
    ShowLines();
    // Each showing starts with the file controls hidden, whatever the radio buttons hold.
    HideFileControls();
}

void TF_Format::ShowLines() {
    ResultLinePanel->SetText(shownResultLine_);
    for (std::size_t row = 0; row < CaptionPanels.size(); ++row) {
        // Unused rows are only hidden, so they keep their earlier text.
        const bool used = row < shownAuxLines_.size();
        if (used) {
            CaptionPanels[row]->SetText(shownAuxLines_[row].Caption);
            ValuePanels[row]->SetText(shownAuxLines_[row].Value);
        }
        CaptionPanels[row]->setVisible(used);
        ValuePanels[row]->setVisible(used);
    }
}

std::string TF_Format::CaptionOf(AuxInput line) const {
    // Captioned as the calculator captions the same input.
    std::string caption = " " + AuxCaption(line);
    // The Aux4 line gets the caption the pressure box has for PressureFlag appended, matching the
    // calculator.
    if (line == AuxInput::Aux4) {
        caption += " " + PressureBoxCaption(PressureFlag);
    }
    return caption;
}

std::string TF_Format::ValueOf(AuxInput line) const {
    const int n = static_cast<int>(line);
    // The three bare inputs carry no unit. This relies on MolarMass, GasFactor and RelativeDensity
    // following each other in that order in AuxInput.
    if (line >= AuxInput::MolarMass) {
        const std::string* bare[] = {&MolarMassText, &GasFactorText, &RelativeDensityText};
        return " " + *bare[n - static_cast<int>(AuxInput::MolarMass)];
    }
    const int units[] = {AuxUnit1, AuxUnit2, AuxUnit3, AuxUnit4, AuxUnit5};
    const std::string* texts[] = {&AuxText1, &AuxText2, &AuxText3, &AuxText4, &AuxText5};
    // An input of value n reads AuxTextn and AuxUnitn, but its quantity comes from slot n, not n -
    // 1, of AuxQuantities.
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
    // A double click with no focused row leaves the typed name alone.
    if (FileList->FocusRow() < 0) {
        return;
    }
    FileNameEdit->SetText(FileList->FocusedFileName());
}

ResultRecord TF_Format::Record() const {
    const TUnite& q = QuantityIn(CurrentQuantity, 0);
    ResultRecord record;
    record.Category = q.Category;
    // The quantity's name comes from its category's text list, at the quantity's index.
    record.QuantityName = TextItem(QuantityNamesFirstList + q.Category, q.Quantity);
    record.Comment = CommentEdit->Text();
    record.ResultLine = shownResultLine_;
    record.AuxLines = shownAuxLines_;
    return record;
}

void TF_Format::ChooseResultsFile() {
    // Saving happens only when the file choice is checked.
    if (!FileRadio->Checked()) {
        return;
    }
    // A listed name matches "*.uni", so the rule for a typed name keeps it as it stands.
    ResultsFileName = ResultsFileNameFor(FileNameEdit->Text());
    const ResultRecord record = Record();
    std::optional<int> reason;
    // A save can fail in two ways: a returned AppendFailure or a thrown ResultsDamageError. Both
    // become the index of a sheet text that gives the reason.
    try {
        if (const AppendFailure failure = AppendResult(ProgramDir, ResultsFileName, record);
            failure != AppendFailure::None) {
            reason = AppendReasonItem(failure);
        }
    } catch (const ResultsDamageError& damage) {
        reason = DamageReasonItem(damage.Damage());
    }
    if (!reason) {
        // Refreshing the list makes a newly created file appear in it.
        FileList->Refresh();
        return;
    }
    // The warning combines the "not saved" text, the file's full path and the reason, under the
    // sheet's title.
    ShowWarning(SheetText(0),
                FailureMessage(SheetText(SheetNotSavedItem), ResultsFilePath(ProgramDir, ResultsFileName),
                               SheetText(*reason)));
}

void TF_Format::CloseClick() {
    Close();
}
