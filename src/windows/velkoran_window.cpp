#include "windows/velkoran_window.h"

#include "images/program_images.h"
#include "quantities/text_store.h"
#include "results/ui/results_file_manager.h"
#include "toolkit/handler.h"
#include "toolkit/hints.h"
#include "toolkit/seams.h"
#include "windows/browsers/categories_window.h"
#include "windows/browsers/list_units_window.h"
#include "windows/calculator/calcul_window.h"
#include "windows/info/about_window.h"
#include "windows/info/help_index_window.h"
#include "windows/language_files.h"
#include "windows/notice_window.h"
#include "windows/openers.h"
#include "windows/resident_windows.h"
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

constexpr std::uint32_t MenuBackground = 0xF5DEB3;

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
        ShowMessage("Velkoran", "The language file \"" + path + "\" cannot be used: " + reason +
                                    ".\n\nLe fichier de langue \"" + path + "\" est inutilisable.");
    });
}

} // namespace

TF_Velkoran::TF_Velkoran(const std::string& programDir) : Form("F_Velkoran") {
    SetBounds(0, 0, 1024, 768);
    SetTitle("Velkoran");
    SetSizeable(false);
    CentreOnScreen();
    RegisterStockImages();
    ApplyTheme();
    if (!StartUp(programDir)) {
        return;
    }
    BuildMenus();
    ApplyHints();
    startedOk_ = true;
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
    ShowNotice();
    return false;
}

std::string TF_Velkoran::LoadLanguage(char letter) {
    LanguageFilePath = ProgramDir + LanguageFileName(letter);
    std::string problem;
    try {
        if (!LoadLanguageFile()) {
            problem = "it is cut short or malformed";
        } else {
            problem = MissingMenuItem();
        }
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
    if (SaveSettingsFile(path, {LanguageLetter, SignificantDigits, HintsEnabled})) {
        return true;
    }
    ShowMessage("Velkoran", "Unable to create file \"" + path + "\"");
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
    FileMenu->AddSubMenu(TextItem(1, 0), LanguageMenu);
    FileMenu->AddSubMenu(TextItem(1, 1), SpareMenu);
    FileMenu->AddItem(TextItem(1, 2), [this] { ShowAbout(); });
    FileMenu->AddItem(TextItem(1, 3));
    FileMenu->AddItem(TextItem(1, 4), [this] { ToggleHints(); });
    FileMenu->AddItem(TextItem(1, 3));
    FileMenu->AddItem(TextItem(1, 6));
    FileMenu->AddItem(TextItem(1, 7), [] { ShowResultFiles(LanguageLetter); });
    FileMenu->AddItem(TextItem(1, 3));
    FileMenu->AddItem(TextItem(1, 8), [this] { Quit(); });

    LanguageMenu->AddItem(TextItem(2, 0), [this] { SelectFrench(); });
    LanguageMenu->AddItem(TextItem(2, 1), [this] { SelectEnglish(); });
    ShowLanguageChecks();

    for (int c = 0; c < 6; ++c) {
        CategoryMenus[static_cast<std::size_t>(c)] = new PopupMenu(this);
        CategoryMenus[static_cast<std::size_t>(c)]->setObjectName("CategoryMenu" + QString::number(c));
    }
    for (const QuantityOpener& opener : QuantityOpeners) {
        PopupMenu* menu = CategoryMenus[static_cast<std::size_t>(opener.Category)];
        const int list = 9 + opener.Category;
        const int index = opener.Index;
        QAction* item = menu->AddItem(
            TextItem(list, index), [list, index] { OpenQuantity(list - 9, index, TextItem(list, index)); });
        item->setObjectName(opener.Name);
    }

    TablesMenu = new PopupMenu(this);
    TablesMenu->setObjectName("TablesMenu");
    SIMenu = new PopupMenu(TablesMenu);
    SIMenu->setObjectName("SIMenu");
    TablesMenu->AddSubMenu(TextItem(4, 0), SIMenu);
    TablesMenu->AddItem(TextItem(4, 1), [] { ShowConstantes(); });
    TablesMenu->AddItem(TextItem(4, 2), [] { ShowMultiples(); });
    for (int i = 0; i < 6; ++i) {
        SIMenu->AddItem(TextItem(5, i), [i] { ShowSITable(static_cast<SITable>(i)); });
    }

    HelpMenu = new PopupMenu(this);
    HelpMenu->setObjectName("HelpMenu");
    HelpMenu->AddItem(TextItem(6, 0), [this] { ShowHelp(); });
    HelpMenu->AddItem(TextItem(6, 1), [this] { ShowUnitList(); });
    HelpMenu->AddItem(TextItem(6, 2), [this] { ShowCategories(); });

    for (PopupMenu* menu : {FileMenu, LanguageMenu, TablesMenu, SIMenu, HelpMenu}) {
        menu->SetBackgroundColour(MenuBackground);
    }
    for (PopupMenu* menu : CategoryMenus) {
        menu->SetBackgroundColour(MenuBackground);
    }

    MenuBar = new MainMenuBar(this);
    MenuBar->setObjectName("MenuBar");
    MenuBar->SetBackgroundColour(MenuBackground);
    MenuBar->AddMenu(TextItem(0, 0), FileMenu);
    for (int c = 0; c < 6; ++c) {
        MenuBar->AddMenu(TextItem(0, 1 + c), CategoryMenus[static_cast<std::size_t>(c)]);
    }
    MenuBar->AddMenu(TextItem(0, 7), TablesMenu);
    MenuBar->AddMenu(TextItem(0, 8), HelpMenu);
    MenuBar->setGeometry(0, 0, width(), MenuBar->sizeHint().height());
}

void TF_Velkoran::ShowLanguageChecks() {
    LanguageMenu->SetItemChecked(0, LanguageLetter == 'F');
    LanguageMenu->SetItemChecked(1, LanguageLetter == 'E');
}

void TF_Velkoran::ApplyHints() {
    SetHintsEnabled(HintsEnabled);
    FileMenu->SetItemText(4, TextItem(1, HintsEnabled ? 5 : 4));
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
    const std::string problem = SwitchLanguageStore(letter);
    if (!problem.empty()) {
        // Qt has already moved the check mark on the click.
        ShowLanguageChecks();
        ShowUnusableLanguageFile(ProgramDir + LanguageFileName(letter), problem);
        return;
    }
    LanguageLetter = letter;
    ShowLanguageChecks();
    LoadMenuTexts();
    for (const ResidentWindow* window : WindowsReloadedBySwitch()) {
        if (Form* form = window->Held()) {
            form->LoadTexts();
        }
    }
}

void TF_Velkoran::LoadMenuTexts() {
    // A list longer than its menu re-labels only the items the menu has.
    const auto relabel = [](auto* menu, int list) {
        const int count = std::min(TextCount(list), menu->ItemCount());
        for (int i = 0; i < count; ++i) {
            menu->SetItemText(i, TextItem(list, i));
        }
    };
    relabel(MenuBar, 0);
    for (int item : {0, 1, 2, 6, 7}) {
        FileMenu->SetItemText(item, TextItem(1, item));
    }
    FileMenu->SetItemText(9, TextItem(1, 8));
    FileMenu->SetItemText(4, TextItem(1, HintsEnabled ? 5 : 4));
    relabel(LanguageMenu, 2);
    for (int c = 0; c < 6; ++c) {
        relabel(CategoryMenus[static_cast<std::size_t>(c)], 9 + c);
    }
    relabel(TablesMenu, 4);
    relabel(SIMenu, 5);
    relabel(HelpMenu, 6);
}
