#include "windows/velkoran_window.h"

#include "base/errors.h"
#include "base/language_layout.h"
#include "images/program_images.h"
#include "quantities/language_check.h"
#include "quantities/text_store.h"
#include "results/failure_reasons.h"
#include "toolkit/dialogs.h"
#include "toolkit/handler.h"
#include "toolkit/hints.h"
#include "toolkit/interface_language.h"
#include "toolkit/palette.h"
#include "windows/browsers/categories_window.h"
#include "windows/calculator/calcul_window.h"
#include "windows/frames/frame_widgets.h"
#include "windows/info/about_window.h"
#include "windows/info/help_index_window.h"
#include "windows/language_files.h"
#include "windows/list_units_window.h"
#include "windows/notice_window.h"
#include "windows/openers.h"
#include "windows/resident_windows.h"
#include "windows/results/results_file_manager.h"
#include "windows/settings_file.h"
#include "windows/tables/constantes_window.h"
#include "windows/tables/multiples_window.h"
#include "windows/tables/si_table_window.h"
#include "windows/theme.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLocale>
#include <QMouseEvent>
#include <algorithm>
#include <clocale>
#include <exception>

TF_Velkoran* F_Velkoran = nullptr;
char LanguageLetter = 0;
bool HintsEnabled = false;

namespace {

// The file menu: the item of FileMenuList that each item at a position shows. The hints item
// shows HintsOnText while hints are on, HintsOffText while they are off; the separators show
// SeparatorText and are never re-labelled.
struct FileMenuText {
    int position;
    int text;
};
constexpr FileMenuText FileMenuTexts[] = {{0, 0}, {1, 1}, {2, 2}, {6, 6}, {7, 7}, {9, 8}};
constexpr int HintsPosition = 4;
constexpr int HintsOffText = 4, HintsOnText = 5;
constexpr int SeparatorText = 3;

const std::string& FileText(int item) {
    return TextItem(FileMenuList, item);
}

// A modal window shown during the start-up runs before the event loop and before the main window
// is shown: closing it must not count as closing the last window.
template <class Show>
void BeforeMainWindow(Show show) {
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(false);
    show();
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
}

void ShowUnusableLanguageFile(const std::string& path, const std::string& reason) {
    BeforeMainWindow([&] {
        ShowWarning("Velkoran", "The language file \"" + path + "\" cannot be used: " + reason +
                                    ".\n\nLe fichier de langue \"" + path + "\" est inutilisable.");
    });
}

} // namespace

TF_Velkoran::TF_Velkoran(const std::string& programDir) : Form("F_Velkoran") {
    PlaceWindow(this, {0, 0, 1024, 768});
    SetTitle("Velkoran");
    RegisterStockImages();
    ApplyTheme();
    if (!StartUp(programDir)) {
        return;
    }
    BuildMenus();
    ApplyHints();
    startedOk_ = true;
    // Qt polishes every new widget in the event loop's first pass, which comes before the main
    // window's first paint: the hidden resident windows' five hundred widgets. Showing a widget
    // polishes it, and so does asking most of them their size; until then it waits.
    QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);
}

TF_Velkoran::~TF_Velkoran() {
    if (startedOk_ && !closed_) {
        RunGuarded([this] { FormClose(); });
    }
}

bool TF_Velkoran::StartUp(const std::string& programDir) {
    // Qt has set the C library's locale from the environment; numbers are written with '.'.
    std::setlocale(LC_NUMERIC, "C");
    QLocale::setDefault(QLocale::c());
    SignificantDigits = 4;
    SetProgramDir(programDir);
    if (LanguageFileExists('F')) {
        LanguageLetter = 'F';
    } else if (LanguageFileExists('E')) {
        LanguageLetter = 'E';
    } else {
        ShowNotice();
        return false;
    }
    CreateTextLists();
    LoadSettings();
    // A file that cannot be used counts as missing once its message is shown: the other
    // language is tried next, and with neither the start-up takes the no-language path.
    const char chosen = LanguageLetter;
    for (const char letter : {chosen, chosen == 'F' ? 'E' : 'F'}) {
        if (!LanguageFileExists(letter)) {
            continue;
        }
        // Told before the windows are made: a change of Qt's translations made afterwards would
        // visit every widget of the resident windows before the first paint.
        SetInterfaceLanguage(letter);
        const std::string problem = LoadLanguage(letter);
        if (problem.empty()) {
            LanguageLetter = letter;
            return true;
        }
        ShowUnusableLanguageFile(ProgramDir + LanguageFileName(letter), problem);
    }
    FreeTextLists();
    LanguageFilePath.clear();
    LanguageLetter = 0;
    SetInterfaceLanguage(0);
    ShowNotice();
    return false;
}

std::string TF_Velkoran::LoadLanguage(char letter) {
    LanguageFilePath = ProgramDir + LanguageFileName(letter);
    std::string problem;
    try {
        problem = LanguageProblem(LoadLanguageFile());
        if (problem.empty()) {
            CreateResidentWindows();
        }
    } catch (const std::exception& e) {
        problem = e.what();
    }
    if (!problem.empty()) {
        FreeResidentWindows();
        ClearTextLists();
    }
    return problem;
}

void TF_Velkoran::ShowNotice() {
    BeforeMainWindow([] {
        TF_Avertissement notice;
        F_Avertissement = &notice;
        notice.ShowModal();
        F_Avertissement = nullptr;
    });
}

bool TF_Velkoran::LoadSettings() {
    SettingsValues values{LanguageLetter, SignificantDigits, HintsEnabled};
    const bool ok = LoadSettingsFile(ProgramDir + SettingsFileName, values);
    // A stored letter whose file is gone would leave an empty store, and the program could
    // then never start again: the letter found from the files present stands instead.
    if ((values.LanguageLetter == 'F' || values.LanguageLetter == 'E') &&
        LanguageFileExists(values.LanguageLetter)) {
        LanguageLetter = values.LanguageLetter;
    }
    SignificantDigits =
        values.SignificantDigits >= 3 && values.SignificantDigits <= 6 ? values.SignificantDigits : 4;
    HintsEnabled = values.HintsEnabled;
    return ok;
}

bool TF_Velkoran::SaveSettings() {
    const std::string path = ProgramDir + SettingsFileName;
    const FileWriteFailure failure =
        SaveSettingsFile(path, {LanguageLetter, SignificantDigits, HintsEnabled});
    if (failure == FileWriteFailure::None) {
        return true;
    }
    // The text store is freed only after this, so the message is in the interface language.
    ShowWarning("Velkoran",
                FailureMessage(ManagerText(SettingsNotSavedItem), path, SheetText(WriteReasonItem(failure))));
    return false;
}

void TF_Velkoran::CreateResidentWindows() {
    for (const ResidentWindow& window : ResidentWindows()) {
        window.Create();
    }
}

void TF_Velkoran::FreeResidentWindows() {
    for (const ResidentWindow& window : ResidentWindows()) {
        window.Free();
    }
}

void TF_Velkoran::FormClose() {
    if (!startedOk_ || closed_) {
        return;
    }
    closed_ = true;
    // Each step runs even when one before it failed: the program always ends cleanly.
    RunGuarded([this] { FreeResidentWindows(); });
    RunGuarded([this] { SaveSettings(); });
    FreeTextLists();
}

void TF_Velkoran::closeEvent(QCloseEvent* event) {
    Form::closeEvent(event);
    emit Closed();
}

void TF_Velkoran::mouseReleaseEvent(QMouseEvent* event) {
    if (startedOk_ && !closed_ && event->button() == Qt::LeftButton) {
        RunGuarded([this] { ClientClick(); });
    }
    Form::mouseReleaseEvent(event);
}

void TF_Velkoran::ShowUnitList() {
    if (F_ListeUnites != nullptr) {
        F_ListeUnites->Show();
    }
}

void TF_Velkoran::ClientClick() {
    PreselectedUnit = -1;
    ShowUnitList();
}

void TF_Velkoran::ShowCategories() {
    if (F_Categories != nullptr) {
        F_Categories->Show();
    }
}

void TF_Velkoran::Quit() {
    close();
}

void TF_Velkoran::BuildMenus() {
    FileMenu = new PopupMenu(this);
    FileMenu->setObjectName("FileMenu");
    LanguageMenu = new PopupMenu(FileMenu);
    LanguageMenu->setObjectName("LanguageMenu");
    SpareMenu = new PopupMenu(FileMenu);
    SpareMenu->setObjectName("SpareMenu");
    FileMenu->AddSubMenu(FileText(0), LanguageMenu);
    FileMenu->AddSubMenu(FileText(1), SpareMenu);
    FileMenu->AddItem(FileText(2), [this] { ShowAbout(); });
    FileMenu->AddItem(FileText(SeparatorText));
    FileMenu->AddItem(FileText(HintsOffText), [this] { ToggleHints(); });
    FileMenu->AddItem(FileText(SeparatorText));
    FileMenu->AddItem(FileText(6));
    FileMenu->AddItem(FileText(7), [] { ShowResultFiles(LanguageLetter); });
    FileMenu->AddItem(FileText(SeparatorText));
    FileMenu->AddItem(FileText(8), [this] { Quit(); });

    LanguageMenu->AddItem(TextItem(LanguageMenuList, 0), [this] { SelectFrench(); });
    LanguageMenu->AddItem(TextItem(LanguageMenuList, 1), [this] { SelectEnglish(); });
    ShowLanguageChecks();

    for (int c = 0; c < CategoryCount; ++c) {
        CategoryMenus[static_cast<std::size_t>(c)] = new PopupMenu(this);
        CategoryMenus[static_cast<std::size_t>(c)]->setObjectName("CategoryMenu" + QString::number(c));
    }
    for (const QuantityOpener& opener : QuantityOpeners) {
        PopupMenu* menu = CategoryMenus[static_cast<std::size_t>(opener.Category)];
        const int list = QuantityNamesFirstList + opener.Category;
        const int category = opener.Category;
        const int index = opener.Index;
        QAction* item = menu->AddItem(TextItem(list, index), [list, category, index] {
            OpenQuantity(category, index, TextItem(list, index));
        });
        item->setObjectName(opener.Name);
    }

    TablesMenu = new PopupMenu(this);
    TablesMenu->setObjectName("TablesMenu");
    SIMenu = new PopupMenu(TablesMenu);
    SIMenu->setObjectName("SIMenu");
    TablesMenu->AddSubMenu(TextItem(TablesMenuList, 0), SIMenu);
    TablesMenu->AddItem(TextItem(TablesMenuList, 1), [] { ShowConstantes(); });
    TablesMenu->AddItem(TextItem(TablesMenuList, 2), [] { ShowMultiples(); });
    for (int i = 0; i < 6; ++i) {
        SIMenu->AddItem(TextItem(SIMenuList, i), [i] { ShowSITable(static_cast<SITable>(i)); });
    }

    HelpMenu = new PopupMenu(this);
    HelpMenu->setObjectName("HelpMenu");
    HelpMenu->AddItem(TextItem(HelpMenuList, 0), [this] { ShowHelp(); });
    HelpMenu->AddItem(TextItem(HelpMenuList, 1), [this] { ShowUnitList(); });
    HelpMenu->AddItem(TextItem(HelpMenuList, 2), [this] { ShowCategories(); });

    for (PopupMenu* menu : {FileMenu, LanguageMenu, TablesMenu, SIMenu, HelpMenu}) {
        menu->SetBackgroundColour(Palette::Wheat);
    }
    for (PopupMenu* menu : CategoryMenus) {
        menu->SetBackgroundColour(Palette::Wheat);
    }

    MenuBar = new MainMenuBar(this);
    MenuBar->setObjectName("MenuBar");
    MenuBar->SetBackgroundColour(Palette::Wheat);
    MenuBar->AddMenu(TextItem(MenuBarList, 0), FileMenu);
    for (int c = 0; c < CategoryCount; ++c) {
        MenuBar->AddMenu(TextItem(MenuBarList, 1 + c), CategoryMenus[static_cast<std::size_t>(c)]);
    }
    MenuBar->AddMenu(TextItem(MenuBarList, 7), TablesMenu);
    MenuBar->AddMenu(TextItem(MenuBarList, 8), HelpMenu);
}

void TF_Velkoran::ShowLanguageChecks() {
    LanguageMenu->SetItemChecked(0, LanguageLetter == 'F');
    LanguageMenu->SetItemChecked(1, LanguageLetter == 'E');
}

void TF_Velkoran::ApplyHints() {
    SetHintsEnabled(HintsEnabled);
    FileMenu->SetItemText(HintsPosition, FileText(HintsEnabled ? HintsOnText : HintsOffText));
}

void TF_Velkoran::ToggleHints() {
    HintsEnabled = !HintsEnabled;
    ApplyHints();
}

void TF_Velkoran::ShowAbout() {
    ShowAboutBox();
}

void TF_Velkoran::ShowHelp() {
    F_Aide->ShowModal();
}

void TF_Velkoran::SelectFrench() {
    SelectLanguage('F');
}

void TF_Velkoran::SelectEnglish() {
    SelectLanguage('E');
}

void TF_Velkoran::SelectLanguage(char letter) {
    LanguageStoreSwitch change(letter);
    std::string problem = change.Problem();
    if (problem.empty()) {
        const char previous = LanguageLetter;
        LanguageLetter = letter;
        try {
            LoadMenuTexts();
            ReloadResidentWindows();
        } catch (const VkError& e) {
            // A list too short for one window: every window gets back the texts it had, and the
            // switch fails as a file that does not load does.
            problem = e.what();
            change.Undo();
            LanguageLetter = previous;
            LoadMenuTexts();
            ReloadResidentWindows();
        }
    }
    SetInterfaceLanguage(LanguageLetter);
    // Qt has already moved the check mark on the click.
    ShowLanguageChecks();
    if (!problem.empty()) {
        ShowUnusableLanguageFile(ProgramDir + LanguageFileName(letter), problem);
    }
}

void TF_Velkoran::ReloadResidentWindows() {
    for (const ResidentWindow* window : WindowsReloadedBySwitch()) {
        if (Form* form = window->Held()) {
            form->LoadTexts();
        }
    }
}

void TF_Velkoran::LoadMenuTexts() {
    // A list longer than its menu re-labels only the items the menu has; the files' check
    // leaves no list shorter than its menu.
    const auto relabel = [](auto* menu, int list) {
        const int count = std::min(TextCount(list), menu->ItemCount());
        for (int i = 0; i < count; ++i) {
            menu->SetItemText(i, TextItem(list, i));
        }
    };
    relabel(MenuBar, MenuBarList);
    for (const FileMenuText& item : FileMenuTexts) {
        FileMenu->SetItemText(item.position, FileText(item.text));
    }
    FileMenu->SetItemText(HintsPosition, FileText(HintsEnabled ? HintsOnText : HintsOffText));
    relabel(LanguageMenu, LanguageMenuList);
    for (int c = 0; c < CategoryCount; ++c) {
        relabel(CategoryMenus[static_cast<std::size_t>(c)], QuantityNamesFirstList + c);
    }
    relabel(TablesMenu, TablesMenuList);
    relabel(SIMenu, SIMenuList);
    relabel(HelpMenu, HelpMenuList);
}
