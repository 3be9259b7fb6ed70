#pragma once

#include "windows/frames/full_screen_form.h"

#include <optional>
#include <string>
#include <vector>

class Button;
class Edit;
class FileGrid;
class T_Report;
class WaitCursor;
struct ResultRecord;

// The results-file manager: the results files of the program directory, and for the one the
// user double-clicks a preview of its report, a PDF export and deletion. Made for one modal
// showing by the file menu.
class TF_Fichiers : public FullScreenForm {
public:
    TF_Fichiers();

    void LoadTexts() override;

    // The letter of the interface language ('F' or 'E') that the reports are made in.
    char LanguageLetter = 0;
    // The report of the preview or export in progress; nullptr between commands.
    T_Report* Report = nullptr;
    Edit* NameEdit = nullptr;
    FileGrid* FileList = nullptr;
    Button* PrintButton = nullptr;
    Button* PdfButton = nullptr;
    Button* DeleteButton = nullptr;
    // The bare name of the results file the commands work on; empty until one is chosen.
    std::string FileName;

private:
    void FileSelect();
    void PreviewClick();
    void PdfClick();
    void DeleteClick();
    void CloseClick();
    void EnableCommands(bool enabled);
    // The records of FileName, read from the program directory. A file that cannot be read is
    // told here, in the interface language, with the reason the result sheet gives for the same
    // damage, the wait cursor gone first, and nullopt comes back: the manager stays open on the
    // file, so that it can be deleted.
    std::optional<std::vector<ResultRecord>> ReadChosenFile(WaitCursor& wait);
    // Runs command with Report set to a fresh report in the window's language.
    template <class F>
    void WithReport(F command);
};

// The manager while it is shown; nullptr otherwise.
extern TF_Fichiers* F_Fichiers;

// The file menu's results-files item: makes the manager, shows it modally and frees it once
// closed. Its reports are made in the language of languageLetter.
void ShowResultFiles(char languageLetter);
