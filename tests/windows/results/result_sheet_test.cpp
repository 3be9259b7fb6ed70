/*
 * Drives the result sheet through Qt test events the way a user would: it shows the sheet with a
 * conversion's data, switches between the no-file and file choices, types a comment and a file
 * name, double-clicks listed files and validates. The ResultSheet fixture owns the sheet and
 * provides lookup, click and typing helpers. Parameter tables built on it check three things: the
 * bytes each save leaves in the program directory, the warning a failed save shows in fixture and
 * real language texts, and which auxiliary lines fill the four rows and the stored record. Each
 * case prepares its files in the fixture directory before the sheet is shown, and any injected
 * faults or disk limit are active only around the validation click.
 */
#include "base/errors.h"
#include "base/file_io.h"
#include "file_limit.h"
#include "mouse_clicks.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"
#include "real_language.h"
#include "results/results_file.h"
#include "sheet_fixture.h"
#include "toolkit/widgets.h"
#include "windows/results/result_sheet.h"

#include <QTest>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

namespace {

namespace fs = std::filesystem;

// Copies the string's characters byte for byte, so non-ASCII text such as "é" stays in whatever
// encoding the string literal already holds.
Bytes ToBytes(const std::string& s) {
    return Bytes(s.begin(), s.end());
}

// Concatenates the parts in the order given; an empty list gives empty bytes.
Bytes Joined(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Builds a four-byte count with n in the first byte and zeros after it, so Count(4) is {4, 0, 0,
// 0} and only counts up to 255 can be written this way.
Bytes Count(std::uint8_t n) {
    return {n, 0, 0, 0};
}

// The length record with an empty comment: a zero length where "c" stood with its length.
Bytes WithoutComment() {
    // Starts from the saved length record and rewrites only its comment field.
    Bytes bytes = LengthRecordFile;
    const auto comment = bytes.begin() + 18;
    // Removes five bytes at offset 18: the four-byte length followed by the single character "c".
    bytes.erase(comment, comment + 5);
    // Puts back a four-byte zero length at the same offset, so the file is four bytes of length
    // with no text after it.
    bytes.insert(bytes.begin() + 18, {0, 0, 0, 0});
    return bytes;
}

// Three records as another run of the program may have left them.
const std::string ThreeRecords = [] {
    // The three records differ in category, comment (empty, ASCII, accented) and auxiliary line
    // count (zero, two, one), so an append must keep each shape intact.
    ResultRecord first{0, "Length", "first", " 1 m  =  1000 mm", {}};
    ResultRecord second{2, "Débit", "", " 1 kg/s  =  1 kg/s", {{" a", " 1 kg/m³"}, {" b", " 2 kg/m³"}}};
    ResultRecord third{5, "Dose", "é", " 3 Gy  =  3 Gy", {{" c", " 3"}}};
    // The encoded text starts with its own four-byte count; the appending cases replace those four
    // bytes and keep the rest.
    return EncodeResults({first, second, third});
}();

// Converts 5 from unit 0 to unit 1 of the length quantity; the sheet shows this as " 5 m  =  5000
// mm".
ResultSheetData LengthData() {
    ResultSheetData data;
    data.InputText = "5";
    data.ResultText = "5000";
    data.FromUnit = 0;
    data.ToUnit = 1;
    return data;
}

// Owns one sheet at a time; each helper looks widgets up by object name, so a renamed control
// fails the lookup rather than the action.
class ResultSheet : public SheetTest {
protected:
    void TearDown() override {
        // Destroys the sheet before SheetTest's own teardown runs, so the widget is gone before
        // the base fixture is torn down.
        sheet.reset();
        SheetTest::TearDown();
    }

    void ShowSheet(int quantity, const ResultSheetData& data) {
        // The quantities must exist before the sheet is built and shown.
        MakeQuantities(quantity);
        sheet = std::make_unique<TF_Format>();
        // Assigns the data through TF_Format's ResultSheetData base, so only those fields are
        // replaced before Show reads them.
        static_cast<ResultSheetData&>(*sheet) = data;
        sheet->Show();
        // A failed wait returns only from ShowSheet; the calling test continues and fails on its
        // next lookup.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet.get()));
    }

    template <class W>
    W* Find(const char* name) const {
        // Searches all descendants of the sheet by object name and type.
        W* w = sheet->findChild<W*>(name);
        // Records a failure naming the missing child but still returns the pointer as found.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Reads the text of a Panel found by name; used for captions, values, the title and the result
    // line.
    std::string PanelText(const std::string& name) const { return Find<Panel>(name.c_str())->Text(); }
    // Uses Qt visibility, which is false when the widget or any of its ancestors is hidden.
    bool Shown(const char* name) const { return Find<QWidget>(name)->isVisible(); }

    void Click(const char* name) {
        auto* w = Find<QWidget>(name);
        // Hidden controls cannot be clicked by a user, so a click on one fails here instead of
        // reaching the widget.
        ASSERT_TRUE(w->isVisible()) << name;
        // Presses 8 pixels from the left edge at half the height, which keeps the point inside
        // even a narrow control.
        QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
    }
    void Type(const char* name, const std::string& text) {
        auto* edit = Find<Edit>(name);
        ASSERT_TRUE(edit->isVisible()) << name;
        // The key events go to the focused edit, so focus is set first.
        edit->setFocus();
        // Ctrl+A then Backspace clears any earlier text, so typing an empty string leaves the
        // field empty and a second Type replaces the first.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromStdString(text));
    }
    void DoubleClickFile(const std::string& file) {
        auto* grid = Find<FileGrid>("FileList");
        // Scans rows in grid order and double-clicks the first row whose name matches exactly.
        for (int row = 0; row < grid->FileCount(); ++row) {
            if (grid->FileName(row) == file) {
                // Aims at the centre of the row's first-column cell in viewport coordinates, which
                // is where the grid receives mouse events.
                const QPoint centre = grid->visualRect(grid->model()->index(row, 0)).center();
                MouseDoubleClick(grid->viewport(), Qt::LeftButton, centre);
                return;
            }
        }
        // Reached only when no row matched, so the listing itself is reported as wrong.
        ADD_FAILURE() << file << " is not listed";
    }
    std::vector<std::string> Listed() const {
        auto* grid = Find<FileGrid>("FileList");
        std::vector<std::string> names;
        // Returns names in the order the grid shows them, so a test comparing this list also
        // checks the ordering.
        for (int row = 0; row < grid->FileCount(); ++row) {
            names.push_back(grid->FileName(row));
        }
        return names;
    }

    // Saves the length result with the comment "c" to the typed name as a user does, with room
    // for less than a record on the disk when diskFull and the system calls failing as faults
    // says; the path of the file chosen.
    std::string SaveTo(const char* typed, bool diskFull, const FileFaults& faults = {}) {
        ShowSheet(Length, LengthData());
        Click("FileRadio");
        Type("CommentEdit", "c");
        Type("FileNameEdit", typed);
        std::optional<FileSizeLimit> limit;
        if (diskFull) {
            // Allows half the bytes of one saved length record, so any save needing at least a
            // full record runs out of room.
            limit.emplace(LengthRecordFile.size() / 2);
        }
        // The faults and the size limit stay active until SaveTo returns, which covers the
        // validation click only.
        const ScopedFileFaults failing(faults);
        Click("ValidateButton");
        // The path is built the same way the sheet names the file in its message; for example,
        // typing "cut" gives the directory path followed by the results file name for "cut".
        return dir.PathWithSeparator() + ResultsFileNameFor(typed);
    }

    std::unique_ptr<TF_Format> sheet;
};

// ---- Saving: what a validation writes, and where.

enum class Act { FirstChoice, SecondChoice, Comment, FileName, PickFile, Validate };
// One user step; text is used only by Comment, FileName and PickFile and stays empty otherwise.
struct Action {
    Act act;
    std::string text = {};
};

// Each case gives the files written before the sheet opens, the steps replayed in order, and the
// complete expected directory contents.
struct SaveCase {
    const char* name;
    std::vector<std::pair<std::string, Bytes>> before;
    std::vector<Action> actions;
    // Every file of the program directory afterwards.
    std::vector<std::pair<std::string, Bytes>> after;
};

void PrintTo(const SaveCase& c, std::ostream* out) {
    *out << c.name;
}

using enum Act;

// The expected bytes of a new file are the whole length record file; an existing file gets a
// raised count, its old records unchanged, and the length record appended. For example, "abc.UNI"
// becomes "abc.UNI.uni" because only a lowercase ".uni" counts as the extension, and validating
// twice writes Count(2) followed by two record bodies.
const SaveCase SaveCases[] = {
    {"EmptyFieldCreatesVelkoranUni",
     {},
     {{SecondChoice}, {Comment, "c"}, {Validate}},
     {{"Velkoran.uni", LengthRecordFile}}},
    {"TypedNameGetsTheExtension",
     {},
     {{SecondChoice}, {Comment, "c"}, {FileName, "abc"}, {Validate}},
     {{"abc.uni", LengthRecordFile}}},
    {"TypedNameEndingInUniKeepsIt",
     {},
     {{SecondChoice}, {Comment, "c"}, {FileName, "abc.uni"}, {Validate}},
     {{"abc.uni", LengthRecordFile}}},
    {"CapitalExtensionIsNoResultsFileExtension",
     {},
     {{SecondChoice}, {Comment, "c"}, {FileName, "abc.UNI"}, {Validate}},
     {{"abc.UNI.uni", LengthRecordFile}}},
    {"EmptyCommentIsAZeroLengthAlone",
     {},
     {{SecondChoice}, {Validate}},
     {{"Velkoran.uni", WithoutComment()}}},
    {"ThreeRecordsKeepTheirBytesAndTheCountBecomesFour",
     {{"r.uni", ToBytes(ThreeRecords)}},
     {{SecondChoice}, {Comment, "c"}, {FileName, "r"}, {Validate}},
     {{"r.uni",
       Joined({Count(4), Bytes(ThreeRecords.begin() + 4, ThreeRecords.end()), LengthRecordBytes()})}}},
    {"EmptyFileTakesTheFirstRecord",
     {{"e.uni", {}}},
     {{SecondChoice}, {Comment, "c"}, {FileName, "e"}, {Validate}},
     {{"e.uni", LengthRecordFile}}},
    {"DoubleClickedFileTakesTheRecord",
     {{"a.uni", {}}, {"r.uni", ToBytes(ThreeRecords)}},
     {{SecondChoice}, {Comment, "c"}, {PickFile, "r.uni"}, {Validate}},
     {{"a.uni", {}},
      {"r.uni",
       Joined({Count(4), Bytes(ThreeRecords.begin() + 4, ThreeRecords.end()), LengthRecordBytes()})}}},
    {"TypedNameWinsOverTheDoubleClickedFile",
     {{"r.uni", {}}},
     {{SecondChoice}, {Comment, "c"}, {PickFile, "r.uni"}, {FileName, "s"}, {Validate}},
     {{"r.uni", {}}, {"s.uni", LengthRecordFile}}},
    {"ValidatingTwiceAppendsTwice",
     {},
     {{SecondChoice}, {Comment, "c"}, {Validate}, {Validate}},
     {{"Velkoran.uni", Joined({Count(2), LengthRecordBytes(), LengthRecordBytes()})}}},
    {"FirstChoiceWritesNothing", {}, {{Validate}}, {}},
    {"FirstChoiceAgainWritesNothing", {}, {{SecondChoice}, {Comment, "c"}, {FirstChoice}, {Validate}}, {}},
};

// Combines the sheet fixture with a SaveCase parameter.
class Saving : public ResultSheet, public testing::WithParamInterface<SaveCase> {};

TEST_P(Saving, WritesTheRecordOfTheFormatToTheChosenFile) {
    const SaveCase& c = GetParam();
    // Files are written before the sheet is shown, so the file list reads them when it opens.
    for (const auto& [name, bytes] : c.before) {
        WriteBytes(dir.File(name), bytes);
    }
    ShowSheet(Length, LengthData());
    for (const Action& a : c.actions) {
        switch (a.act) {
        case FirstChoice:
            Click("NoFileRadio");
            break;
        case SecondChoice:
            Click("FileRadio");
            break;
        case Comment:
            Type("CommentEdit", a.text);
            break;
        case FileName:
            Type("FileNameEdit", a.text);
            break;
        case PickFile:
            DoubleClickFile(a.text);
            // After a double-click the name field must hold the chosen name, which a later
            // Validate then uses unless FileName overwrites it.
            EXPECT_EQ(Find<Edit>("FileNameEdit")->Text(), a.text) << "the field shows the file chosen";
            break;
        case Validate:
            Click("ValidateButton");
            break;
        }
    }
    // Compares every file and its bytes, so a leftover temporary file or an extra file fails as
    // much as wrong content.
    EXPECT_EQ(Contents(), c.after) << "no temporary file stays behind either";
    EXPECT_TRUE(seams.messages.empty());
    EXPECT_TRUE(sheet->isVisible()) << "the sheet stays open after a validation";
}

// Uses each case's name as the test suffix, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, Saving, testing::ValuesIn(SaveCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResultSheet, TheResultLineIsInputSymbolEqualsResultSymbol) {
    // Length converts without auxiliary inputs, so all four auxiliary rows must be hidden.
    ShowSheet(Length, LengthData());
    EXPECT_EQ(PanelText("ResultLinePanel"), " 5 m  =  5000 mm");
    // The window title and the title panel both come from item 0 of the result sheet texts list.
    EXPECT_EQ(sheet->Title(), FixtureItem(ResultSheetTextsList, 0));
    EXPECT_EQ(PanelText("TitlePanel"), FixtureItem(ResultSheetTextsList, 0));
    for (const char* row : {"1", "2", "3", "4"}) {
        EXPECT_FALSE(Shown((std::string("CaptionPanel") + row).c_str())) << "length has no auxiliary line";
        EXPECT_FALSE(Shown((std::string("ValuePanel") + row).c_str()));
    }
}

TEST_F(ResultSheet, TheSecondChoiceAloneShowsTheFiveFileControls) {
    // The five controls that belong to the file choice.
    const char* controls[] = {"CommentLabel", "CommentEdit", "FileNameLabel", "FileNameEdit", "FileList"};
    ShowSheet(Length, LengthData());
    auto fileControlsShown = [&](bool shown) {
        for (const char* name : controls) {
            EXPECT_EQ(Shown(name), shown) << name;
        }
    };
    // The sheet opens on the no-file choice.
    EXPECT_TRUE(Find<RadioButton>("NoFileRadio")->Checked());
    fileControlsShown(false);
    Click("FileRadio");
    fileControlsShown(true);
    Click("NoFileRadio");
    fileControlsShown(false);
    Click("FileRadio");
    // Hiding and showing again resets the choice, so the file controls are hidden even though the
    // file choice was the last one clicked.
    sheet->hide();
    sheet->Show();
    fileControlsShown(false);
}

TEST_F(ResultSheet, TheFileListHoldsTheResultsFilesOfTheProgramDirectoryAndTheOneJustSaved) {
    // Only "b.uni" is a regular file with an exact lowercase ".uni" ending; the capitalised name,
    // the other extensions and the folder created next must all stay out of the list.
    for (const char* name : {"b.uni", "A.UNI", "notes.txt", "a.uni.bak"}) {
        WriteBytes(dir.File(name), {});
    }
    fs::create_directory(dir.File("folder.uni"));
    ShowSheet(Length, LengthData());
    Click("FileRadio");
    EXPECT_EQ(Listed(), std::vector<std::string>{"b.uni"});
    Click("ValidateButton");
    // Validating with an empty name field saves to the default name and adds it to the list, which
    // is expected ahead of "b.uni".
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Velkoran.uni", "b.uni"}));
    EXPECT_EQ(ResultsFileName, "Velkoran.uni");
}

TEST_F(ResultSheet, ADoubleClickWithoutAFileLeavesTheName) {
    // The directory is empty, so the grid has no rows and a double-click at (20, 20) hits no file.
    ShowSheet(Length, LengthData());
    Click("FileRadio");
    Type("FileNameEdit", "mine");
    auto* grid = Find<FileGrid>("FileList");
    MouseDoubleClick(grid->viewport(), Qt::LeftButton, QPoint(20, 20));
    // With no row under the pointer, the typed name must stay unchanged.
    EXPECT_EQ(Find<Edit>("FileNameEdit")->Text(), "mine");
}

// ---- A save that fails: the message names the file and why, nothing changes, the user may
// choose again.

struct FailureCase {
    const char* name;
    const char* typed;
    // Creates the case's file or folder in the directory before the sheet opens; for some cases it
    // does nothing.
    void (*prepare)(const TempDir& dir);
    // The item of list 17 that gives the reason.
    int reasonItem;
    // The disk has room for less than a record while the result is saved.
    bool diskFull = false;
    // Root passes every access check: a read-only mount and a folder the user may not write are
    // failures of the create step, injected as the system gives them.
    FileFaults faults = {};
};

void PrintTo(const FailureCase& c, std::ostream* out) {
    *out << c.name;
}

// Writes bytes to a name inside the fixture directory.
void Put(const TempDir& dir, const char* name, const Bytes& bytes) {
    WriteBytes(dir.File(name), bytes);
}

const FailureCase CutInsideAString{
    "FileCutInsideAString", "cut",
    [](const TempDir& dir) {
        // A count of 1, a four-byte zero field, then a length of 10 followed by only three
        // characters, so the file ends inside that string.
        Put(dir, "cut.uni", Joined({Count(1), {0, 0, 0, 0}, {10, 0, 0, 0}, {'L', 'e', 'n'}}));
    },
    SheetEndsInsideRecordItem};
const FailureCase ForgedLength{"ForgedLengthPastTheEnd", "long",
                               [](const TempDir& dir) {
                                   Bytes bytes = LengthRecordFile;
                                   // Little-endian 0xE8, 0x03 is 1000, which runs far past the end
                                   // of the record.
                                   bytes[18] = 0xE8, bytes[19] = 0x03; // the comment's length: 1000
                                   Put(dir, "long.uni", bytes);
                               },
                               SheetEndsInsideRecordItem};
const FailureCase ForgedCount{"ForgedCount", "count",
                              [](const TempDir& dir) {
                                  Bytes bytes = LengthRecordFile;
                                  // Sets the four count bytes to 0x7FFFFFFF little-endian, the
                                  // largest positive 32-bit value, which no file of this size can
                                  // hold.
                                  bytes[0] = bytes[1] = bytes[2] = 0xFF, bytes[3] = 0x7F;
                                  Put(dir, "count.uni", bytes);
                              },
                              SheetImpossibleRecordCountItem};
const FailureCase ForgedAuxCount{"ForgedAuxLineCount", "aux",
                                 [](const TempDir& dir) {
                                     Bytes bytes = LengthRecordFile;
                                     // Overwrites one byte of the length record with 9; this case
                                     // expects the impossible auxiliary count reason.
                                     bytes[43] = 9;
                                     Put(dir, "aux.uni", bytes);
                                 },
                                 SheetImpossibleAuxCountItem};
const FailureCase RandomBytes{
    "RandomBytes", "noise",
    [](const TempDir& dir) {
        // Arbitrary bytes; the case expects the reason for a file that ends inside a record.
        Put(dir, "noise.uni", {0x9C, 0x3A, 0xF1, 0x07, 0x5E, 0x21, 0xB0, 0x44, 0x0D, 0xE3, 0x7A, 0x19, 0xC6});
    },
    SheetEndsInsideRecordItem};
// Nothing is prepared, so the save must create a new file under the size limit.
const FailureCase DiskFullForANewFile{"DiskFullForANewFile", "new", [](const TempDir&) {}, SheetNoSpaceItem,
                                      true};
// An existing valid file is appended to under the size limit, and its bytes must survive the
// failure.
const FailureCase DiskFullForAnOldFile{"DiskFullForAnOldFile", "old",
                                       [](const TempDir& dir) { Put(dir, "old.uni", LengthRecordFile); },
                                       SheetNoSpaceItem, true};
// The typed name already ends in ".uni", so the sheet targets the folder itself.
const FailureCase DirectoryNamedLikeTheFile{
    "DirectoryNamedLikeTheFile", "folder.uni",
    [](const TempDir& dir) { fs::create_directory(dir.File("folder.uni")); }, NotRegularFileItem};
// The link's target is never created.
const FailureCase LinkToNothing{
    "LinkToNothing", "dangling",
    [](const TempDir& dir) { fs::create_symlink(dir.File("elsewhere.uni"), dir.File("dangling.uni")); },
    LinkToNothingItem};
// Two files joined: an append would keep only the records the first count announces.
const FailureCase MoreThanItsCount{
    "MoreThanItsCount", "joined",
    [](const TempDir& dir) {
        // A full file with count 1, followed by a second file's count and three records.
        Put(dir, "joined.uni", Joined({LengthRecordFile, ToBytes(ThreeRecords)}));
    },
    MoreThanItsCountItem};
const FailureCase ReadOnlyFile{"ReadOnlyFile", "kept",
                               [](const TempDir& dir) {
                                   Put(dir, "kept.uni", LengthRecordFile);
                                   // Leaves only the owner's read permission on the existing file.
                                   fs::permissions(dir.File("kept.uni"), fs::perms::owner_read);
                               },
                               NotReplacedItem};
const FailureCase ReadOnlyFileSystem{
    "ReadOnlyFileSystem",   "mounted", [](const TempDir& dir) { Put(dir, "mounted.uni", LengthRecordFile); },
    ReadOnlyFileSystemItem, false,     {.createError = EROFS}};
// No file is prepared; EACCES on creation stands for a folder the user may not write.
const FailureCase FolderRefused{"FolderTheUserMayNotWrite", "refused", [](const TempDir&) {},
                                AccessDeniedItem,           false,     {.createError = EACCES}};

// Each case is run through FailedSave; some are also reused by pointer in RealReasonCases.
const FailureCase FailureCases[] = {
    CutInsideAString, ForgedLength,        ForgedCount,          ForgedAuxCount,
    RandomBytes,      DiskFullForANewFile, DiskFullForAnOldFile, DirectoryNamedLikeTheFile,
    LinkToNothing,    MoreThanItsCount,    ReadOnlyFile,         ReadOnlyFileSystem,
    FolderRefused};

// How often path stands in text: a message names the file once.
int Occurrences(const std::string& text, const std::string& path) {
    int n = 0;
    // Resumes the search after each match, so matches never overlap; for example, "a/b" occurs
    // twice in "a/b x a/b".
    for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at + path.size())) {
        ++n;
    }
    return n;
}

class FailedSave : public ResultSheet, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailedSave, NamesTheFileAndWhyKeepsItAndLeavesTheSheetOpen) {
    const FailureCase& c = GetParam();
    // The directory is captured after preparation, so only changes made by the save are compared.
    c.prepare(dir);
    const auto before = Contents();
    const std::string path = SaveTo(c.typed, c.diskFull, c.faults);

    EXPECT_EQ(Contents(), before) << "nothing written, no temporary left";
    ASSERT_EQ(seams.messages.size(), 1u);
    EXPECT_EQ(seams.messages[0].title, FixtureItem(ResultSheetTextsList, 0));
    // The message is the not-saved item, a newline, the path, a blank line, then the case's reason
    // item, all from the fixture texts.
    EXPECT_EQ(seams.messages[0].text, FixtureItem(ResultSheetTextsList, SheetNotSavedItem) + "\n" + path +
                                          "\n\n" + FixtureItem(ResultSheetTextsList, c.reasonItem));
    EXPECT_EQ(seams.messages[0].icon, MessageIcon::Warning);
    EXPECT_TRUE(sheet->isVisible());

    // Retrying after the warning must work with no new message, which shows the failure left the
    // sheet usable.
    Type("FileNameEdit", "other");
    Click("ValidateButton");
    EXPECT_EQ(ReadBytes(dir.File("other.uni")), LengthRecordFile) << "another file can still be chosen";
    EXPECT_EQ(seams.messages.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSave, testing::ValuesIn(FailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The reason as the program's own language files give it.
struct RealReasonCase {
    const char* name;
    Language language;
    // Points to one of the FailureCase constants, reusing its preparation, typed name, disk limit
    // and faults.
    const FailureCase* failure;
    // The exact reason text; French texts use a no-break space before the colon and typographic
    // apostrophes.
    const char* reason;
};

void PrintTo(const RealReasonCase& c, std::ostream* out) {
    *out << c.name;
}

const RealReasonCase RealReasonCases[] = {
    {"EnglishCut", English, &CutInsideAString,
     "The file is damaged: it ends in the middle of a saved result."},
    {"FrenchCut", French, &CutInsideAString,
     "Le fichier est endommagé\u00A0: il s’arrête au milieu d’un résultat enregistré."},
    {"EnglishCount", English, &ForgedCount,
     "The file is damaged: the number of results it announces is impossible."},
    {"FrenchCount", French, &ForgedCount,
     "Le fichier est endommagé\u00A0: le nombre de résultats qu’il annonce est impossible."},
    {"EnglishAuxLines", English, &ForgedAuxCount,
     "The file is damaged: a saved result announces an impossible number of values used."},
    {"FrenchAuxLines", French, &ForgedAuxCount,
     "Le fichier est endommagé\u00A0: un résultat enregistré annonce un nombre impossible de valeurs "
     "utilisées."},
    {"EnglishDiskFull", English, &DiskFullForAnOldFile, "There is no space left on the disk."},
    {"FrenchDiskFull", French, &DiskFullForAnOldFile, "Il n’y a plus de place sur le disque."},
    {"FrenchDirectory", French, &DirectoryNamedLikeTheFile, "Ce n’est pas un fichier ordinaire."},
    {"EnglishDirectory", English, &DirectoryNamedLikeTheFile, "It is not a regular file."},
    {"FrenchLinkToNothing", French, &LinkToNothing,
     "Le nom du fichier est un lien vers un fichier qui n’existe pas."},
    {"FrenchMoreThanItsCount", French, &MoreThanItsCount,
     "Le fichier est endommagé\u00A0: il contient plus que les résultats qu’il annonce."},
    {"EnglishMoreThanItsCount", English, &MoreThanItsCount,
     "The file is damaged: it holds more than the results it announces."},
    {"FrenchReadOnlyFile", French, &ReadOnlyFile, "Le fichier existant ne peut pas être remplacé."},
    {"FrenchReadOnlyFileSystem", French, &ReadOnlyFileSystem, "Le système de fichiers est en lecture seule."},
    {"EnglishReadOnlyFileSystem", English, &ReadOnlyFileSystem, "The file system is read-only."},
    {"FrenchFolderRefused", French, &FolderRefused, "L’accès au fichier est refusé."},
};

class FailedSaveInLanguage : public ResultSheet, public testing::WithParamInterface<RealReasonCase> {
protected:
    void SetUp() override {
        // The real language is loaded after the base setup, so its texts are the ones the sheet
        // reads.
        ResultSheet::SetUp();
        LoadRealLanguage(GetParam().language);
    }
};

TEST_P(FailedSaveInLanguage, GivesTheReasonInTheUsersLanguage) {
    const RealReasonCase& c = GetParam();
    c.failure->prepare(dir);
    const auto before = Contents();
    const std::string path = SaveTo(c.failure->typed, c.failure->diskFull, c.failure->faults);

    EXPECT_EQ(Contents(), before);
    ASSERT_EQ(seams.messages.size(), 1u);
    // TextItem reads the loaded language's texts, unlike FixtureItem in FailedSave.
    EXPECT_EQ(seams.messages[0].text,
              TextItem(ResultSheetTextsList, SheetNotSavedItem) + "\n" + path + "\n\n" + c.reason);
    // The path must appear only once, so a reason that also named the file would fail here.
    EXPECT_EQ(Occurrences(seams.messages[0].text, path), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, FailedSaveInLanguage, testing::ValuesIn(RealReasonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The auxiliary lines: which inputs, in which rows, as shown and as stored.

ResultSheetData AuxData(int from, int to, int gasCase, bool pressureFlag) {
    ResultSheetData data;
    data.InputText = "1";
    data.ResultText = "2";
    data.FromUnit = from;
    data.ToUnit = to;
    data.GasCase = gasCase;
    data.AuxUnit1 = 1, data.AuxText1 = "0.8";
    data.AuxUnit2 = 0, data.AuxText2 = "1.2";
    data.AuxUnit3 = 1, data.AuxText3 = "0.7";
    data.AuxUnit4 = 1, data.AuxText4 = "2";
    data.AuxUnit5 = 1, data.AuxText5 = "15";
    data.MolarMassText = "28";
    data.GasFactorText = "0.98";
    data.RelativeDensityText = "0.6";
    data.PressureFlag = pressureFlag;
    return data;
}

// Expected caption and value pairs; the pressure captions join two captions, one for absolute and
// one for relative pressure.
const ResultAuxLine A1{SheetCaption(9), " 0.8 g/cm³"}, A2{SheetCaption(11), " 1.2 kg/m³"},
    A3{SheetCaption(10), " 0.7 g/cm³"}, PAbsolute{SheetCaption(12) + SheetCaption(14), " 2 bar"},
    PRelative{SheetCaption(12) + SheetCaption(15), " 2 bar"}, T{SheetCaption(13), " 15 °C"},
    Z{SheetCaption(17), " 0.98"}, M{SheetCaption(16), " 28"}, D{SheetCaption(18), " 0.6"};

struct AuxCase {
    const char* name;
    int quantity;
    int from, to, gasCase;
    bool pressureFlag;
    // The expected lines in row order; at most four can be shown.
    std::vector<ResultAuxLine> rows;
};

void PrintTo(const AuxCase& c, std::ostream* out) {
    *out << c.name;
}

// Units of the fixture. Liquid flow: 0 and 1 kind 1, 2 kind 2, 3 kind 3. Gas flow: unit u has
// kind u + 1. Viscosity: 0 "1", 1 "2", 2 "1", 3 " 1".
const AuxCase AuxCases[] = {
    {"LiquidKind3ToKind2", LiquidFlowQuantity, 3, 2, -1, false, {A1, A2}},
    {"LiquidKind2ToKind3", LiquidFlowQuantity, 2, 3, -1, false, {A1, A2}},
    {"LiquidKind1ToKind3", LiquidFlowQuantity, 0, 3, -1, false, {A1}},
    {"LiquidKind2ToKind1", LiquidFlowQuantity, 2, 1, -1, false, {A2}},
    {"LiquidKind1ToKind1", LiquidFlowQuantity, 0, 1, -1, false, {}},
    {"LiquidKind7StopsBeforeTheKindX", LiquidFlowQuantity, 5, 4, -1, false, {}},
    {"GasMassToActualCase0Ticked", GasFlowQuantity, 0, 2, 0, true, {A3, PAbsolute, T, Z}},
    {"GasMassToActualCase0Unticked", GasFlowQuantity, 0, 2, 0, false, {A3, PRelative, T, Z}},
    {"GasActualToMassCase1", GasFlowQuantity, 2, 0, 1, false, {A2, PRelative, T, Z}},
    {"GasMassToActualCase2", GasFlowQuantity, 0, 2, 2, false, {A1}},
    {"GasMassToActualCase3", GasFlowQuantity, 0, 2, 3, true, {M, PAbsolute, T, Z}},
    {"GasMassToActualCase4", GasFlowQuantity, 0, 2, 4, false, {}},
    {"GasMassToActualCase5", GasFlowQuantity, 0, 2, 5, false, {D, PRelative, T, Z}},
    {"GasMassToNormalCase0", GasFlowQuantity, 0, 1, 0, false, {A3}},
    {"GasStandardToMassCase2", GasFlowQuantity, 3, 0, 2, false, {A1, PRelative, T, Z}},
    {"GasMassToStandardCase3", GasFlowQuantity, 0, 3, 3, false, {M}},
    {"GasNormalToMassCase5", GasFlowQuantity, 1, 0, 5, false, {D}},
    {"GasNormalToActualCase0", GasFlowQuantity, 1, 2, 0, false, {A3, A1}},
    {"GasActualToNormalCase4", GasFlowQuantity, 2, 1, 4, true, {PAbsolute, T, Z}},
    {"GasActualToStandardCase1", GasFlowQuantity, 2, 3, 1, false, {A2, A1}},
    {"GasStandardToActualCase1", GasFlowQuantity, 3, 2, 1, false, {A2, A1}},
    {"GasNormalToStandardAnyCase", GasFlowQuantity, 1, 3, 1, false, {}},
    {"GasWithoutACase", GasFlowQuantity, 0, 2, -1, false, {}},
    {"GasCaseOutsideTheSix", GasFlowQuantity, 0, 2, 6, false, {}},
    {"ViscosityKinds1And2", ViscosityQuantity, 0, 1, -1, false, {A1}},
    {"ViscositySameKindText", ViscosityQuantity, 0, 2, -1, false, {}},
    {"ViscosityKindTextWithABlankDiffers", ViscosityQuantity, 0, 3, -1, false, {A1}},
    {"LengthHasNone", Length, 0, 1, -1, false, {}},
};

class SheetAuxLines : public ResultSheet, public testing::WithParamInterface<AuxCase> {};

TEST_P(SheetAuxLines, FillTheRowsInOrderAndAreStoredAsShown) {
    const AuxCase& c = GetParam();
    ShowSheet(c.quantity, AuxData(c.from, c.to, c.gasCase, c.pressureFlag));
    std::vector<ResultAuxLine> shown;
    // Rows are numbered 1 to 4; the first rows.size() rows must be shown in order, and the rest
    // hidden with an empty caption.
    for (int row = 1; row <= 4; ++row) {
        const std::string caption = "CaptionPanel" + std::to_string(row);
        const std::string value = "ValuePanel" + std::to_string(row);
        const bool inList = row <= static_cast<int>(c.rows.size());
        EXPECT_EQ(Shown(caption.c_str()), inList) << caption;
        EXPECT_EQ(Shown(value.c_str()), inList) << value;
        if (inList) {
            shown.push_back({PanelText(caption), PanelText(value)});
        } else {
            EXPECT_EQ(PanelText(caption), "");
        }
    }
    EXPECT_EQ(shown, c.rows);

    // Saving with an empty name field goes to the default file, which the read below opens.
    Click("FileRadio");
    Click("ValidateButton");
    // The directory was empty, so the file holds exactly this one record.
    const std::vector<ResultRecord> stored = ReadResultsFile(dir.PathWithSeparator(), "Velkoran.uni");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].AuxLines, c.rows);
    // The quantity name is item position of the names list for the quantity's category, offset
    // from QuantityNamesFirstList.
    EXPECT_EQ(stored[0].QuantityName, TextItem(QuantityNamesFirstList + QuantityAt(c.quantity).category,
                                               QuantityAt(c.quantity).position));
    EXPECT_EQ(stored[0].Category, QuantityAt(c.quantity).category);
}

INSTANTIATE_TEST_SUITE_P(Cases, SheetAuxLines, testing::ValuesIn(AuxCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Uses a stack form instead of the fixture's sheet, so a failed Show leaves nothing for TearDown
// to manage.
TEST_F(ResultSheet, AKindThatIsNoIntegerFailsTheShowingNamingIt) {
    MakeQuantities(LiquidFlowQuantity);
    TF_Format form;
    // Unit 4 is expected to carry the kind "x", which is not an integer.
    form.FromUnit = 4;
    form.ToUnit = 0;
    try {
        form.Show();
        ADD_FAILURE() << "no failure";
    } catch (const InvalidIntegerError& e) {
        // The error text must quote the offending kind.
        EXPECT_STREQ(e.what(), "\"x\" is an invalid integer");
    }
    // The exception is thrown before the form becomes visible.
    EXPECT_FALSE(form.isVisible());
}

} // namespace
