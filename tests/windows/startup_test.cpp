/*
 * Tests the main window's start-up and shut-down against what lies in the program directory: which
 * language files exist and parse, the stored settings, and whether the settings file can be
 * written at close. Table-driven suites pair each directory state with the expected language,
 * hints state, messages and the six bytes written at close. When no language can be used, a notice
 * form runs its own modal loop inside the main window's constructor; a zero-delay timer reads it
 * and closes it from within that loop. Messages are captured in seams.messages, each with its text
 * and icon.
 */
#include "base/errors.h"
#include "base/file_io.h"
#include "program_fixture.h"
#include "quantities/text_store.h"
#include "real_language.h"
#include "toolkit/form.h"
#include "toolkit/hints.h"
#include "windows/calculator/calcul_window.h"
#include "windows/notice_window.h"

#include <QApplication>
#include <QDir>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <ostream>
#include <sys/stat.h>

namespace {

// One start-up case: which language files exist, the settings bytes (nullopt for no file), the
// expected letter and hints state, and the file expected after close.
struct StartCase {
    const char* name;
    bool french;
    bool english;
    std::optional<Bytes> settings;
    char letter;
    bool hints;
    Bytes afterClose;
};

void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

// In "StoredLetterWithoutItsFileGivesWay", the stored 'E' has no file, so French is used but the
// stored 5 digits are kept and written back. In "DigitsOutsideThreeToSixReadAsFour", 9 comes back
// as 4.
const StartCase StartCases[] = {
    {"BothFilesNoSettingsIsFrench", true, true, std::nullopt, 'F', false, {0x46, 0x04, 0, 0, 0, 0x00}},
    {"StoredEnglishHintsOnIsKept",
     true,
     true,
     Bytes{0x45, 0x05, 0, 0, 0, 0x01},
     'E',
     true,
     {0x45, 0x05, 0, 0, 0, 0x01}},
    {"LetterAloneIsEnglishDefaults", true, true, Bytes{0x45}, 'E', false, {0x45, 0x04, 0, 0, 0, 0x00}},
    {"EmptyFileIsAsMissing", true, true, Bytes{}, 'F', false, {0x46, 0x04, 0, 0, 0, 0x00}},
    {"LongFileRewrittenAsSixBytes",
     true,
     true,
     Bytes{0x46, 0x06, 0, 0, 0, 0x01, 0xAA, 0xBB},
     'F',
     true,
     {0x46, 0x06, 0, 0, 0, 0x01}},
    {"EnglishOnlyIsEnglish", false, true, std::nullopt, 'E', false, {0x45, 0x04, 0, 0, 0, 0x00}},
    {"StoredLetterWithoutItsFileGivesWay",
     true,
     false,
     Bytes{0x45, 0x05, 0, 0, 0, 0x00},
     'F',
     false,
     {0x46, 0x05, 0, 0, 0, 0x00}},
    {"UnknownStoredLetterGivesWay",
     false,
     true,
     Bytes{0x58, 0x04, 0, 0, 0, 0x00},
     'E',
     false,
     {0x45, 0x04, 0, 0, 0, 0x00}},
    {"DigitsOutsideThreeToSixReadAsFour",
     true,
     true,
     Bytes{0x46, 0x09, 0, 0, 0, 0x00},
     'F',
     false,
     {0x46, 0x04, 0, 0, 0, 0x00}},
    {"AnyNonZeroHintsByteIsOnAndWrittenAsOne",
     true,
     true,
     Bytes{0x46, 0x04, 0, 0, 0, 0x7F},
     'F',
     true,
     {0x46, 0x04, 0, 0, 0, 0x01}},
};

class StartUpPaths : public ProgramTest, public testing::WithParamInterface<StartCase> {};

TEST_P(StartUpPaths, LanguageHintsAndSettingsWrittenAtClose) {
    const StartCase& c = GetParam();
    // The directory is filled before Start because the start-up reads it in the main window's
    // constructor.
    if (c.french) {
        PutLanguage('F');
    }
    if (c.english) {
        PutLanguage('E');
    }
    if (c.settings) {
        PutSettings(*c.settings);
    }
    TF_Velkoran& w = Start();
    ASSERT_TRUE(w.StartedOk());
    EXPECT_EQ(LanguageLetter, c.letter);
    // The first menu bar item shows text list 0, item 0, of the chosen language.
    EXPECT_EQ(w.MenuBar->Item(0)->text().toStdString(), FixtureText(c.letter, 0, 0));
    // Exactly one of the two language items is checked, the one for the chosen letter.
    EXPECT_EQ(w.LanguageMenu->Item(0)->isChecked(), c.letter == 'F');
    EXPECT_EQ(w.LanguageMenu->Item(1)->isChecked(), c.letter == 'E');
    // File menu item 4 shows list 1, item 5, when hints are on and item 4 when they are off.
    EXPECT_EQ(w.FileMenu->Item(4)->text().toStdString(), FixtureText(c.letter, 1, c.hints ? 5 : 4));
    EXPECT_EQ(HintsShown(), c.hints);
    // Settings() gives the file's bytes, or nullopt when there is none. Start-up leaves even a
    // long or empty file as it found it.
    EXPECT_EQ(Settings(), c.settings) << "nothing is written before the close";

    EXPECT_TRUE(CloseMainWindow());
    // The close always writes six bytes. A long file keeps its first six, an empty or missing file
    // gets French with 4 digits, and a non-zero hints byte becomes 0x01.
    EXPECT_EQ(Settings(), c.afterClose);
    EXPECT_TRUE(seams.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Settings, StartUpPaths, testing::ValuesIn(StartCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoticeSeen {
    bool shown = false;
    // Starts as true, so the callback has to find that no main window is visible.
    bool mainWindowVisible = true;
    QSize size;
    std::string title;
    std::string english;
    std::string french;
};

// The notice runs its own loop inside the main window's constructor: read it and close it
// with its button from there.
void ReadAndCloseNoticeWhenShown(NoticeSeen* seen) {
    // Queued before Start, this fires inside the notice's loop. Everything is recorded before the
    // close click, because the notice is freed once it closes.
    QTimer::singleShot(0, [seen] {
        ASSERT_NE(F_Avertissement, nullptr);
        seen->shown = F_Avertissement->isVisible();
        seen->mainWindowVisible = false;
        // The main window is found among the top-level widgets by its object name and counts only
        // if it is visible.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->objectName() == "F_Velkoran" && top->isVisible()) {
                seen->mainWindowVisible = true;
            }
        }
        seen->size = F_Avertissement->size();
        seen->title = F_Avertissement->Title();
        seen->english = F_Avertissement->EnglishPanel->Text();
        seen->french = F_Avertissement->FrenchPanel->Text();
        // Clicking Close ends the notice's loop, so the main window's constructor can go on.
        QTest::mouseClick(F_Avertissement->CloseButton, Qt::LeftButton);
    });
}

class NoLanguageFile : public ProgramTest {
protected:
    // messages: how many messages naming an unusable file come before the notice.
    void ExpectNoticeThenEmptyWindow(std::size_t messages = 0) {
        NoticeSeen seen;
        ReadAndCloseNoticeWhenShown(&seen);
        // A backstop: if the notice never closes, after 10 seconds this closes the running modal
        // form so Start returns instead of hanging. The timer is local, so it stops when the
        // function returns.
        QTimer safety;
        safety.setSingleShot(true);
        QObject::connect(&safety, &QTimer::timeout, [] { Form::CloseRunningModalForm(); });
        safety.start(10000);

        TF_Velkoran& w = Start();
        EXPECT_TRUE(seen.shown);
        EXPECT_FALSE(seen.mainWindowVisible) << "the notice is the first window shown";
        EXPECT_EQ(seen.size, QSize(600, 300));
        EXPECT_EQ(seen.title, "Velkoran");
        EXPECT_EQ(seen.english, "To get Velkoran running in English, put the file \"TolvTextE\" in the same "
                                "directory as the executable");
        EXPECT_NE(seen.french.find("\"TolvTextF\""), std::string::npos);
        EXPECT_EQ(F_Avertissement, nullptr) << "the notice is freed once closed";

        // With no language, the start-up fails but still shows a bare window at the fixed size and
        // title, with no menu bar.
        EXPECT_FALSE(w.StartedOk());
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.size(), QSize(1024, 768));
        EXPECT_EQ(w.windowTitle(), "Velkoran");
        EXPECT_EQ(w.findChild<QMenuBar*>(), nullptr);
        EXPECT_TRUE(QApplication::quitOnLastWindowClosed()) << "restored after the notice";
        // Sentinel value: if PreselectedUnit is still 7 after the click, the empty window did not
        // react to it.
        PreselectedUnit = 7;
        QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(500, 400));
        EXPECT_EQ(PreselectedUnit, 7) << "a click on the empty window does nothing";
        EXPECT_EQ(F_Calcul, nullptr);

        EXPECT_TRUE(CloseMainWindow());
        // With no usable language, the close writes no settings file, and only the expected number
        // of messages about unusable files were shown.
        EXPECT_EQ(Settings(), std::nullopt) << "no settings file is created";
        EXPECT_EQ(seams.messages.size(), messages);
        // TextCount throwing ListIndexError shows that no text store is left.
        EXPECT_THROW(TextCount(0), ListIndexError) << "no text store exists";
    }
};

TEST_F(NoLanguageFile, NoticeFirstThenEmptyWindowAndNoSettings) {
    ExpectNoticeThenEmptyWindow();
}

// Language files in the current directory are ignored; only the program directory is searched.
TEST_F(NoLanguageFile, FilesInTheCurrentDirectoryAreNotFound) {
    TempDir current;
    WriteBytes(current.File("TolvTextF"), FixtureLanguage('F'));
    WriteBytes(current.File("TolvTextE"), FixtureLanguage('E'));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(current.Path().string())));
    ExpectNoticeThenEmptyWindow();
    // The current directory is restored before the last check, which shows no settings file was
    // written there either.
    QDir::setCurrent(before);
    EXPECT_FALSE(std::filesystem::exists(current.File("velkoran.dat")));
}

// Used only to shorten a copy of the bytes.
Bytes Truncated(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Twenty copies of one line of text, long enough to be read as counts and fail.
Bytes Garbage() {
    const std::string text = "Not a language file: plain text where the counts should be.\n";
    Bytes bytes;
    for (int i = 0; i < 20; ++i) {
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

struct BadFileCase {
    const char* name;
    Bytes bytes;
    const char* reasonPart;
};

void PrintTo(const BadFileCase& c, std::ostream* out) {
    *out << c.name << ": the start-up refuses it with \"" << c.reasonPart << "\"";
}

// reasonPart only has to appear somewhere in the message. The empty file is reported as a
// too-short list 0, not as cut short.
const BadFileCase BadFiles[] = {
    {"CutShort", Truncated(FixtureLanguage('F'), FixtureLanguage('F').size() / 2), "cut short"},
    {"CutInsideTheFirstCount", Truncated(FixtureLanguage('F'), 3), "cut short"},
    {"Garbage", Garbage(), "cut short or malformed"},
    {"LargerThanTheBound", FixtureLanguagePastTheBound('F'), "cut short or malformed"},
    {"MenusListsTooShort", FixtureLanguageWithShortMenus('F'), "text list 0 has 2 items"},
    {"EmptyFileHoldsNoMenus", Bytes{}, "text list 0 has 0 items"},
};

class UnusableLanguageFile : public NoLanguageFile, public testing::WithParamInterface<BadFileCase> {
protected:
    // The message at index must exist, quote the file's full path in double quotes, include the
    // case's reason and carry a warning icon.
    void ExpectMessageNaming(std::size_t index, const char* file) {
        ASSERT_GT(seams.messages.size(), index);
        const std::string& text = seams.messages[index].text;
        EXPECT_NE(text.find("\"" + dir.File(file).string() + "\""), std::string::npos) << text;
        EXPECT_NE(text.find(GetParam().reasonPart), std::string::npos) << text;
        EXPECT_EQ(seams.messages[index].icon, MessageIcon::Warning);
    }
    // Beyond the menus, the calculator window must exist and show list 15, item 0, of that
    // language in its input caption.
    void ExpectStartedIn(char letter) {
        ASSERT_TRUE(window->StartedOk());
        EXPECT_EQ(LanguageLetter, letter);
        EXPECT_EQ(window->MenuBar->Item(0)->text().toStdString(), FixtureText(letter, 0, 0));
        EXPECT_EQ(window->LanguageMenu->Item(0)->isChecked(), letter == 'F');
        EXPECT_EQ(window->LanguageMenu->Item(1)->isChecked(), letter == 'E');
        ASSERT_NE(F_Calcul, nullptr);
        EXPECT_EQ(F_Calcul->InputCaption->Text(), FixtureText(letter, 15, 0))
            << "the resident windows read that language";
    }
};

// A damaged French file with a good English one gives one message, then an English start, and
// English with default digits and hints is written at close.
TEST_P(UnusableLanguageFile, DamagedFrenchIsNamedThenEnglishStarts) {
    WriteBytes(dir.File("TolvTextF"), GetParam().bytes);
    PutLanguage('E');
    Start();
    ASSERT_EQ(seams.messages.size(), 1u);
    ExpectMessageNaming(0, "TolvTextF");
    ExpectStartedIn('E');
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_EQ(Settings(), (Bytes{0x45, 0x04, 0, 0, 0, 0x00}));
}

// The stored English is damaged, so French is used. The stored 5 digits and hints-on survive and
// are written back with the letter 'F'.
TEST_P(UnusableLanguageFile, DamagedStoredLanguageIsNamedThenTheOtherStarts) {
    PutLanguage('F');
    WriteBytes(dir.File("TolvTextE"), GetParam().bytes);
    PutSettings({0x45, 0x05, 0, 0, 0, 0x01});
    Start();
    ASSERT_EQ(seams.messages.size(), 1u);
    ExpectMessageNaming(0, "TolvTextE");
    ExpectStartedIn('F');
    EXPECT_TRUE(HintsShown()) << "the rest of the settings still holds";
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_EQ(Settings(), (Bytes{0x46, 0x05, 0, 0, 0, 0x01}));
}

TEST_P(UnusableLanguageFile, DamagedAloneTakesTheNoLanguagePath) {
    WriteBytes(dir.File("TolvTextF"), GetParam().bytes);
    // The damaged file counts as missing, so the notice path runs with exactly one message; its
    // text is checked afterwards.
    ExpectNoticeThenEmptyWindow(1);
    ExpectMessageNaming(0, "TolvTextF");
}

TEST_P(UnusableLanguageFile, BothDamagedAreNamedThenTheNoLanguagePath) {
    WriteBytes(dir.File("TolvTextF"), GetParam().bytes);
    WriteBytes(dir.File("TolvTextE"), GetParam().bytes);
    // Both files are named, French first, then the notice path runs.
    ExpectNoticeThenEmptyWindow(2);
    ExpectMessageNaming(0, "TolvTextF");
    ExpectMessageNaming(1, "TolvTextE");
}

INSTANTIATE_TEST_SUITE_P(Files, UnusableLanguageFile, testing::ValuesIn(BadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoLanguageFile, LanguageFileThatCannotBeOpenedIsReportedThenCountsAsMissing) {
    // A directory named like the French file cannot be opened. It is reported by its path and then
    // treated as missing.
    std::filesystem::create_directory(dir.File("TolvTextF"));
    ExpectNoticeThenEmptyWindow(1);
    EXPECT_NE(seams.messages[0].text.find(dir.File("TolvTextF").string()), std::string::npos);
}

struct NoFileCase {
    const char* name;
    // Creates something that is not a regular file at the given path.
    void (*make)(const std::string& path);
};

void PrintTo(const NoFileCase& c, std::ostream* out) {
    *out << c.name << " in place of the French file";
}

const NoFileCase NoFiles[] = {
    {"Directory", [](const std::string& path) { std::filesystem::create_directory(path); }},
    {"Fifo", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
};

class LanguageNameThatIsNoFile : public ProgramTest, public testing::WithParamInterface<NoFileCase> {};

// A directory, or a FIFO that no one writes, in place of the French file: the start-up names it
// at once (a FIFO opened the usual way would wait for a writer for ever) and starts in English.
TEST_P(LanguageNameThatIsNoFile, IsReportedAtOnceAndGivesWayToTheOther) {
    // The entry is made before Start, and an English file is added so the start-up has a language
    // to fall back on.
    GetParam().make(dir.File("TolvTextF").string());
    PutLanguage('E');
    TF_Velkoran& w = Start();
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_NE(seams.messages[0].text.find(dir.File("TolvTextF").string()), std::string::npos);
    ASSERT_TRUE(w.StartedOk());
    EXPECT_EQ(LanguageLetter, 'E');
    EXPECT_TRUE(CloseMainWindow());
}

INSTANTIATE_TEST_SUITE_P(Files, LanguageNameThatIsNoFile, testing::ValuesIn(NoFiles),
                         [](const auto& info) { return std::string(info.param.name); });

struct SettingsCase {
    const char* name;
    // Puts a directory where the settings file goes, so the write at close fails.
    bool folderInItsPlace;
    // Faults injected into file operations only while the main window closes.
    FileFaults faults; // while the main window closes
    const char* reason;
};

// The reasons are compared literally with French texts because the test loads the real French
// language.
const SettingsCase SettingsCases[] = {
    {"FolderNamedLikeTheFile", true, {}, "Ce n’est pas un fichier ordinaire."},
    // Root passes every access check: the read-only mount is a failure of the create step.
    {"ProgramFolderOnAReadOnlyMount",
     false,
     {.createError = EROFS},
     "Le système de fichiers est en lecture seule."},
};

void PrintTo(const SettingsCase& c, std::ostream* out) {
    *out << c.name;
}

class SettingsNotWritten : public ProgramTest, public testing::WithParamInterface<SettingsCase> {};

// The text store is freed only after the settings are written: the message is in the interface
// language, names the file once and says why.
TEST_P(SettingsNotWritten, AreReportedInTheInterfaceLanguageAndTheShutDownCompletes) {
    const SettingsCase& c = GetParam();
    // The real French language is loaded so the message text can be checked word for word.
    PutRealLanguage(French);
    if (c.folderInItsPlace) {
        std::filesystem::create_directory(dir.File("velkoran.dat"));
    }
    Start();
    ASSERT_NE(F_Calcul, nullptr);
    {
        // The scope limits the faults to the close; the start-up's reads are not affected.
        const ScopedFileFaults faults(c.faults);
        EXPECT_TRUE(CloseMainWindow());
    }
    ASSERT_EQ(seams.messages.size(), 1u);
    // Message layout: a headline, the path on its own line, a blank line, then the reason.
    EXPECT_EQ(seams.messages[0].text, "Les réglages n’ont pas été enregistrés.\n" +
                                          dir.File("velkoran.dat").string() + "\n\n" + c.reason);
    EXPECT_EQ(seams.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(F_Calcul, nullptr) << "the resident windows are freed all the same";
    EXPECT_THROW(TextCount(0), ListIndexError) << "and so is the text store";
    // In the folder case the directory stays; in neither case is a regular settings file left.
    EXPECT_EQ(std::filesystem::is_directory(dir.File("velkoran.dat")), c.folderInItsPlace);
    EXPECT_FALSE(std::filesystem::is_regular_file(dir.File("velkoran.dat")));
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsNotWritten, testing::ValuesIn(SettingsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProgramTest, ClosingTheMainWindowEndsTheProgramWithTheCalculatorOpen) {
    PutLanguage('F');
    TF_Velkoran& w = Start();
    // Triggering the first item of the first category menu opens the calculator.
    w.CategoryMenus[0]->Item(0)->trigger();
    ASSERT_NE(F_Calcul, nullptr);
    ASSERT_TRUE(F_Calcul->isVisible());
    EXPECT_TRUE(CloseMainWindow());
    EXPECT_EQ(F_Calcul, nullptr);
    // Closing the main window also frees the open calculator, and the default French settings are
    // written all the same.
    EXPECT_EQ(Settings(), (Bytes{0x46, 0x04, 0, 0, 0, 0x00}));
}

} // namespace
