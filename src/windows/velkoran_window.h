#pragma once

#include "toolkit/form.h"
#include "toolkit/menus.h"
#include "toolkit/program_dir.h"

#include <array>
#include <string>

// The main window: start-up inside its constructor, the nine menus when it succeeds, the
// shut-down when it closes. Closing it ends the program (signal Closed, which the program's
// entry connects to the application's quit), whatever other window is still open.
class TF_Velkoran : public Form {
    Q_OBJECT
public:
    // programDir is where the language files and the settings file are looked up, with its
    // trailing separator; the program passes the executable's directory.
    explicit TF_Velkoran(const std::string& programDir = ExecutableDir());
    ~TF_Velkoran() override;

    // True once a usable language file was loaded and the resident windows exist; a file that
    // cannot be used gives way to the other language.
    bool StartedOk() const { return startedOk_; }

    void ShowLanguageChecks();
    // The language submenu: the store is switched only when the new file is usable whole;
    // otherwise the program keeps its language and says why.
    void SelectFrench();
    void SelectEnglish();
    // Gives every menu the texts of the current store.
    void LoadMenuTexts();
    // Help > List of all units: the list, not modally.
    void ShowUnitList();
    void ToggleHints();
    void ShowAbout();
    void ShowHelp();
    void ClientClick();
    // Help > Categories: the categories window, not modally.
    void ShowCategories();
    void Quit();

    MainMenuBar* MenuBar = nullptr;
    PopupMenu* FileMenu = nullptr;
    std::array<PopupMenu*, 6> CategoryMenus{};
    PopupMenu* TablesMenu = nullptr;
    PopupMenu* HelpMenu = nullptr;
    PopupMenu* LanguageMenu = nullptr;
    PopupMenu* SIMenu = nullptr;
    PopupMenu* SpareMenu = nullptr;

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    // The shut-down: the resident windows freed, the settings written, the store freed.
    // Runs once, and completes whatever fails on the way.
    void FormClose() override;

private:
    bool StartUp(const std::string& programDir);
    // Loads the language file of letter and creates the resident windows; empty on success,
    // otherwise why the file cannot be used, with the store emptied and no resident window.
    std::string LoadLanguage(char letter);
    void ShowNotice();
    void SelectLanguage(char letter);
    // The texts of the resident windows again, in LanguageSwitchOrder, on the windows the
    // globals hold now.
    void ReloadResidentWindows();
    bool LoadSettings();
    bool SaveSettings();
    void BuildMenus();
    void ApplyHints();
    void CreateResidentWindows();
    void FreeResidentWindows();

    bool startedOk_ = false;
    bool closed_ = false;
};

extern TF_Velkoran* F_Velkoran;
// 'F' French, 'E' English; 0 until the start-up chooses.
extern char LanguageLetter;
// Tool tips on or off for the whole application, as the settings file keeps it.
extern bool HintsEnabled;
