#pragma once

#include "results/results_file.h"
#include "windows/frames/full_screen_form.h"
#include "windows/results/aux_lines.h"

#include <array>
#include <string>
#include <vector>

class Bevel;
class Button;
class Edit;
class FileGrid;
class Label;
class Panel;
class RadioButton;

// What the calculator hands the result sheet about the conversion it shows; the sheet only reads
// it. Units are positions in the calculator's lists (CurrentQuantity's for FromUnit and ToUnit,
// AuxQuantities n's for AuxUnit n); an input the calculator did not show is -1 or empty. A sheet
// starts with every number 0, the flag false and the texts empty, until the calculator fills it.
struct ResultSheetData {
    std::string InputText;
    std::string ResultText;
    int FromUnit = 0;
    int ToUnit = 0;
    // The case of the chosen gas condition, 0 to 5; the calculator gives -1 when it shows none.
    int GasCase = 0;
    int AuxUnit1 = 0;
    int AuxUnit3 = 0;
    int AuxUnit2 = 0;
    int AuxUnit4 = 0;
    int AuxUnit5 = 0;
    std::string AuxText1;
    std::string AuxText3;
    std::string AuxText2;
    std::string AuxText4;
    std::string AuxText5;
    std::string MolarMassText;
    std::string GasFactorText;
    std::string RelativeDensityText;
    // The calculator's pressure box: ticked, the pressure typed is absolute; unticked, relative to
    // the atmosphere.
    bool PressureFlag = false;

    bool operator==(const ResultSheetData&) const = default;
};

// The result sheet: the conversion as one line, the auxiliary inputs it used below, and at each
// validation with the second choice one record appended to a results file of ProgramDir. Made
// for one print command, shown modally and freed (ShowResultSheet); never resident.
class TF_Format : public FullScreenForm, public ResultSheetData {
public:
    TF_Format();

    void LoadTexts() override;

    Panel* ResultLinePanel;
    // Rows 1 to 4 of the auxiliary lines at 0 to 3.
    std::array<Panel*, 4> CaptionPanels{};
    std::array<Panel*, 4> ValuePanels{};
    Bevel* ChoiceFrame;
    RadioButton* NoFileRadio;
    RadioButton* FileRadio;
    Label* CommentLabel;
    Edit* CommentEdit;
    Label* FileNameLabel;
    Edit* FileNameEdit;
    FileGrid* FileList;
    Button* ValidateButton;

protected:
    // Makes the result line and the auxiliary lines of the data, shows them and hides the file
    // controls.
    void FormShow() override;

private:
    void CreateWidgets();
    void ConnectHandlers();

    void HideFileControls();
    void ShowFileControls();
    void SetFileControlsVisible(bool visible);
    void FileSelect();
    void ChooseResultsFile();
    void CloseClick();

    // The result line, and the auxiliary lines in rows 1..n, showing exactly those rows.
    void ShowLines();
    std::string CaptionOf(AuxInput line) const;
    std::string ValueOf(AuxInput line) const;
    ResultRecord Record() const;

    // What the last showing made of the data: as the sheet shows them and a validation stores them.
    std::string shownResultLine_;
    std::vector<ResultAuxLine> shownAuxLines_;
};

// The sheet of the running print command, or none.
extern TF_Format* F_Format;
// The results file of the last validation of the run, a bare name unless the user typed a path;
// empty until the first.
extern std::string ResultsFileName;

// The name a validation appends to for what the file-name field holds: "Velkoran.uni" for an
// empty field, otherwise the text with ".uni" added unless it already ends in ".uni" exactly.
std::string ResultsFileNameFor(const std::string& typed);

// Makes F_Format with these data, shows it modally and frees it; F_Format is none again
// afterwards, also when the showing fails.
void ShowResultSheet(const ResultSheetData& data);
