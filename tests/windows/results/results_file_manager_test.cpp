/*
 * Tests the results-file manager window, which lists the results files of the program directory,
 * chooses one by double-click, deletes it after a question, previews its report page by page and
 * exports that report to PDF. Each test writes results files into a temporary program directory
 * with AppendResult, opens the window and drives it with simulated clicks and typing. The seam
 * recorder stands in for message boxes, questions, the save dialog and the desktop opener: answers
 * are queued before the click that needs them, and the calls it records are checked afterwards.
 * Table-driven tests reopen the window for each case and clear the seams and the directory between
 * cases, so that no case sees what another one left behind. A second fixture checks captions,
 * hints, images and geometry for each language that VK_BOTH_LANGUAGES instantiates.
 */
#include "base/byte_codec.h"
#include "base/file_io.h"
#include "file_limit.h"
#include "images/program_images.h"
#include "modal_safety.h"
#include "mouse_clicks.h"
#include "pdf_tools.h"
#include "quantities/text_store.h"
#include "real_language.h"
#include "recording_canvas.h"
#include "report/report.h"
#include "results/results_file.h"
#include "temp_dir.h"
#include "toolkit/program_dir.h"
#include "toolkit/seam_recorder.h"
#include "toolkit/widgets.h"
#include "windows/preview/preview_window.h"
#include "windows/results/results_file_manager.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Title expected on every message box the manager shows in these tests.
constexpr const char* ManagerTitle = "Fichiers de résultats";

// What the manager tells in French of a file it cannot use: what failed, the path, why.
std::string Told(const std::string& headline, const std::string& path, const std::string& reason) {
    // For example, Told("X", "/d/a.uni", "R") gives "X\n/d/a.uni\n\nR": the headline and path on
    // their own lines, then a blank line before the reason.
    return headline + "\n" + path + "\n\n" + reason;
}
// Headline expected whenever a chosen file cannot be turned into a report, from the print command
// as well as the PDF command.
constexpr const char* NoReport = "Aucun rapport n’a pu être fait de ce fichier de résultats.";
// Headline expected whenever writing the exported PDF fails.
constexpr const char* PdfNotWritten = "Le fichier PDF n’a pas été écrit.";
// Reason expected for a file cut three bytes short, which several tests below produce.
constexpr const char* EndsInsideRecord =
    "Le fichier est endommagé\u00A0: il s’arrête au milieu d’un résultat enregistré.";

// Builds a record field by field; the auxiliary lines default to none and are moved into the
// record.
ResultRecord Record(const std::string& name, const std::string& comment, const std::string& result,
                    std::vector<ResultAuxLine> aux = {}) {
    ResultRecord r;
    r.QuantityName = name;
    r.Comment = comment;
    r.ResultLine = result;
    r.AuxLines = std::move(aux);
    return r;
}

// Two records as the sheet saves them: a resistance and a liquid flow with its density.
const std::vector<ResultRecord> TwoRecords = {
    Record("Résistance électrique", "é \u03A9", " 1 k\u03A9  =  1000 \u03A9"),
    Record("Débit liquide", "pompe", " 2 m³/h  =  0.555556 l/s", {{" Density", " 1000 kg/m³"}}),
};

// One page of each section's texts as the preview draws them, first page first.
using PageTexts = std::vector<std::vector<std::string>>;

// The manager over a program directory of its own, in French, the seams recorded.
class ManagerTest : public testing::Test {
protected:
    // The static flag outlives each fixture instance, so the stock images are registered only once
    // per process however many tests run.
    void SetUp() override {
        static bool registered = false;
        if (!registered) {
            RegisterStockImages();
            registered = true;
        }
        // Every expected text in this fixture is French, so the language has to be loaded before
        // any window is built.
        LoadRealLanguage(French);
        // The manager lists, deletes and writes in this directory; the trailing separator is also
        // what the save dialog is expected to receive as its directory.
        SetProgramDir(dir.PathWithSeparator());
    }
    // A window still open is closed before the temporary directory goes, and the program directory
    // is reset so no later test points at a removed path.
    void TearDown() override {
        if (window) {
            window->Close();
        }
        SetProgramDir("");
    }

    // An ASSERT in a helper returns from the helper only; with no records nothing is appended, so
    // no file is created.
    void Put(const std::string& name, const std::vector<ResultRecord>& records) {
        for (const ResultRecord& r : records) {
            ASSERT_EQ(AppendResult(dir.PathWithSeparator(), name, r), AppendFailure::None);
        }
    }
    // Replacing the pointer destroys any earlier window; waiting for exposure makes the later
    // clicks land on mapped widgets.
    void Open() {
        window = std::make_unique<TF_Fichiers>();
        window->LanguageLetter = 'F';
        window->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // File names in the order the list shows them.
    std::vector<std::string> Listed() const {
        std::vector<std::string> names;
        for (int row = 0; row < window->FileList->FileCount(); ++row) {
            names.push_back(window->FileList->FileName(row));
        }
        return names;
    }
    // Returns the centre of the row's rectangle in viewport coordinates; a name not listed records
    // a failure and yields the point (0, 0).
    QPoint RowCentre(const std::string& name) const {
        for (int row = 0; row < window->FileList->FileCount(); ++row) {
            if (window->FileList->FileName(row) == name) {
                return window->FileList->visualRect(window->FileList->model()->index(row, 0)).center();
            }
        }
        ADD_FAILURE() << name << " is not listed";
        return {};
    }
    // A single click moves the list's focus; the choice and delete tables show it chooses no file.
    void ClickFile(const std::string& name) {
        QTest::mouseClick(window->FileList->viewport(), Qt::LeftButton, {}, RowCentre(name));
    }
    // Double-clicking is the only gesture that chooses a file.
    void DoubleClickFile(const std::string& name) {
        MouseDoubleClick(window->FileList->viewport(), Qt::LeftButton, RowCentre(name));
    }
    // Selecting everything first makes the typed text replace the field rather than extend it.
    void TypeName(const std::string& text) {
        window->NameEdit->selectAll();
        QTest::keyClicks(window->NameEdit, QString::fromStdString(text));
    }
    void Click(Button* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Forgets every recorded call and queued answer, for the next case of a table.
    void ForgetSeams() {
        seams.messages.clear();
        seams.questions.clear();
        seams.saveRequests.clear();
        seams.opened.clear();
        // Queued answers are dropped too, so an answer that one case left unused is never consumed
        // by the next.
        seams.yesNoAnswers.clear();
        seams.fileNames.clear();
        seams.openResults.clear();
    }
    // One character per command, print then PDF then delete: "111" means all three are enabled.
    // The close button is not part of it.
    std::string CommandStates() const {
        std::string states;
        for (const Button* b : {window->PrintButton, window->PdfButton, window->DeleteButton}) {
            states += b->isEnabled() ? '1' : '0';
        }
        return states;
    }

    // Print/preview: every page's texts as the preview draws them, turning the pages with its
    // next button; nullopt when no preview opened.
    std::optional<PageTexts> Preview() {
        std::optional<PageTexts> seen;
        // The preview is modal, so the inspection is queued on the event loop before the print
        // click and runs inside the preview's own loop; when no preview is showing, seen stays
        // empty.
        QTimer::singleShot(0, [&] {
            if (F_Visu == nullptr) {
                return;
            }
            seen.emplace();
            // The page count is read from the preview's total label; std::stoi throws if that text
            // is not a number.
            const int total = std::stoi(F_Visu->PageTotalLabel->Text());
            for (int page = 1; page <= total; ++page) {
                RecordingCanvas canvas;
                // PaintPage draws the current page; the next-button click after it turns to the
                // following page for the next pass.
                F_Visu->Report.PaintPage(canvas);
                seen->push_back(canvas.texts);
                QTest::mouseClick(F_Visu->NextButton, Qt::LeftButton);
            }
            // Leaving the preview ends its modal loop, so the print click below returns.
            QTest::mouseClick(F_Visu->ExitButton, Qt::LeftButton);
        });
        Click(window->PrintButton);
        // Once the preview has closed, its global pointer is expected to be cleared again.
        EXPECT_EQ(F_Visu, nullptr);
        return seen;
    }

    // Program directory of the test; its files are removed between cases.
    TempDir dir;
    // Records each dialog the manager would show and hands out the answers queued on it.
    SeamRecorder seams;
    ModalSafety safety;
    // Owned here; reset between table cases so that each case starts from a fresh window.
    std::unique_ptr<TF_Fichiers> window;
};

// ---- On open, choosing a file, the name field.

struct Action {
    // Picks the helper that performs the step: DoubleClickFile, ClickFile or TypeName.
    enum Kind { DoubleClick, Click, Type } kind;
    // A listed file name for clicks, or the text to type into the name field.
    const char* text;
};

struct ChoiceCase {
    const char* name;
    std::vector<Action> actions;
    // Same form as CommandStates.
    const char* commands; // print, PDF, delete: 1 enabled
    // Expected text of the name field.
    const char* nameField;
    // Expected chosen file, empty when none is chosen.
    const char* fileName;
};

// For example, in "typing after a choice", the double-click on a.uni enables all three commands
// and fills the field; typing b.uni then changes the field only, so FileName stays "a.uni".
const ChoiceCase ChoiceCases[] = {
    {"a fresh window: commands disabled, name empty", {}, "000", "", ""},
    {"a double-click chooses the file", {{Action::DoubleClick, "a.uni"}}, "111", "a.uni", "a.uni"},
    {"a single click chooses nothing", {{Action::Click, "a.uni"}}, "000", "", ""},
    {"typing in the name field chooses nothing", {{Action::Type, "b.uni"}}, "000", "b.uni", ""},
    {"typing after a choice changes nothing",
     {{Action::DoubleClick, "a.uni"}, {Action::Type, "b.uni"}},
     "111",
     "b.uni",
     "a.uni"},
    {"a second double-click chooses again",
     {{Action::DoubleClick, "a.uni"}, {Action::DoubleClick, "b.uni"}},
     "111",
     "b.uni",
     "b.uni"},
};

// The two files are written once; every case opens its own window and destroys it at the end.
TEST_F(ManagerTest, ChoosesAFileOnlyByADoubleClick) {
    Put("a.uni", TwoRecords);
    Put("b.uni", TwoRecords);
    for (const ChoiceCase& c : ChoiceCases) {
        SCOPED_TRACE(c.name);
        Open();
        for (const Action& a : c.actions) {
            switch (a.kind) {
            case Action::DoubleClick:
                DoubleClickFile(a.text);
                break;
            case Action::Click:
                ClickFile(a.text);
                break;
            case Action::Type:
                TypeName(a.text);
                break;
            }
        }
        EXPECT_EQ(CommandStates(), c.commands);
        EXPECT_EQ(window->NameEdit->Text(), c.nameField);
        EXPECT_EQ(window->FileName, c.fileName);
        window.reset();
    }
}

// ---- Delete.

struct DeleteCase {
    // Case label, given to SCOPED_TRACE.
    const char* name;
    // Each Click step is a single click; every other step is a double-click.
    std::vector<Action> actions;
    // Answer queued for the delete question.
    bool answer;
    // Expected question texts, in the order asked.
    std::vector<std::string> questions;
    // Everything in the directory afterwards, in the order dir.Names() gives, where "B.UNI" comes
    // before the lower-case names.
    std::vector<std::string> remaining;
    // Expected list contents afterwards.
    std::vector<std::string> listed;
    // Expected CommandStates after the delete click.
    const char* commands;
    // Expected chosen file after the delete click.
    const char* fileName;
};

// In the third case the double-click chooses a.uni and a single click then focuses b.uni: the
// question names b.uni, and even after No the chosen file has become "b.uni".
const DeleteCase DeleteCases[] = {
    {"No keeps the file",
     {{Action::DoubleClick, "a.uni"}},
     false,
     {"Remove file a.uni"},
     {"B.UNI", "a.uni", "b.uni"},
     {"a.uni", "b.uni"},
     "111",
     "a.uni"},
    {"Yes removes it from the directory and the list, and clears the choice",
     {{Action::DoubleClick, "a.uni"}},
     true,
     {"Remove file a.uni"},
     {"B.UNI", "b.uni"},
     {"b.uni"},
     "000",
     ""},
    {"the question names the focused file, not the one double-clicked",
     {{Action::DoubleClick, "a.uni"}, {Action::Click, "b.uni"}},
     false,
     {"Remove file b.uni"},
     {"B.UNI", "a.uni", "b.uni"},
     {"a.uni", "b.uni"},
     "111",
     "b.uni"},
    {"Yes on the focused file deletes that one",
     {{Action::DoubleClick, "a.uni"}, {Action::Click, "b.uni"}},
     true,
     {"Remove file b.uni"},
     {"B.UNI", "a.uni"},
     {"a.uni"},
     "000",
     ""},
};

// "B.UNI" ends in capitals: never listed, never asked about, never deleted.
TEST_F(ManagerTest, DeletesTheFocusedFileAfterAQuestionWhoseDefaultIsNo) {
    // Each case writes a.uni and b.uni again, since an earlier case may have deleted one.
    for (const DeleteCase& c : DeleteCases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"a.uni", "b.uni"}) {
            Put(name, TwoRecords);
        }
        // A four-byte file whose upper-case extension keeps it off the list; it must survive every
        // case.
        WriteBytes(dir.File("B.UNI"), {0, 0, 0, 0});
        // Seams are cleared before the window opens, so only this case's calls are recorded.
        ForgetSeams();
        Open();
        for (const Action& a : c.actions) {
            if (a.kind == Action::Click) {
                ClickFile(a.text);
            } else {
                DoubleClickFile(a.text);
            }
        }
        // The question is answered through the seam as soon as the delete click asks it.
        seams.SetNextAnswer(c.answer);
        Click(window->DeleteButton);
        std::vector<std::string> asked;
        for (const auto& q : seams.questions) {
            asked.push_back(q.text);
            // Each question has no title and No as its default answer.
            EXPECT_EQ(q.title, "");
            EXPECT_EQ(q.defaultAnswer, DefaultAnswer::No);
        }
        EXPECT_EQ(asked, c.questions);
        EXPECT_EQ(dir.Names(), c.remaining);
        EXPECT_EQ(Listed(), c.listed);
        EXPECT_EQ(CommandStates(), c.commands);
        EXPECT_EQ(window->FileName, c.fileName);
        // Neither answer shows a message.
        EXPECT_TRUE(seams.messages.empty());
        if (c.answer) {
            EXPECT_EQ(window->NameEdit->Text(), "");
            // A focus row of -1 means no row has the focus after a confirmed delete.
            EXPECT_EQ(window->FileList->FocusRow(), -1);
        }
        window.reset();
        // Everything is removed, B.UNI included, so the next case starts from an empty directory.
        for (const auto& name : dir.Names()) {
            fs::remove(dir.File(name));
        }
    }
}

// The reason in the interface language. A directory that took a listed name is no results file:
// it is refused, empty or not, and stays.
TEST_F(ManagerTest, AFileThatCannotBeDeletedIsReportedAndTheListReadAgain) {
    struct Case {
        const char* name;
        // Runs after a.uni was chosen and before the delete click.
        void (*spoil)(const TempDir& dir); // after a.uni was chosen
        std::string reason;
        // Path under the directory that must still be a directory afterwards.
        const char* stays; // what must still be there, or nullptr
    };
    const Case cases[] = {
        {"a file already gone", [](const TempDir& d) { fs::remove(d.File("a.uni")); },
         "Le fichier n’existe pas.", nullptr},
        {"a folder of files in its place",
         [](const TempDir& d) {
             fs::remove(d.File("a.uni"));
             // Creating a.uni/inside also creates a.uni as a non-empty directory.
             fs::create_directories(d.File("a.uni/inside"));
         },
         "Ce n’est pas un fichier ordinaire.", "a.uni/inside"},
        {"an empty folder in its place",
         [](const TempDir& d) {
             fs::remove(d.File("a.uni"));
             fs::create_directory(d.File("a.uni"));
         },
         "Ce n’est pas un fichier ordinaire.", "a.uni"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put("a.uni", TwoRecords);
        Put("b.uni", TwoRecords);
        ForgetSeams();
        Open();
        DoubleClickFile("a.uni");
        c.spoil(dir);
        // Yes makes the manager actually attempt the delete.
        seams.SetNextAnswer(true);
        Click(window->DeleteButton);
        // The failure is told in exactly one warning.
        ASSERT_EQ(seams.messages.size(), 1u);
        EXPECT_EQ(seams.messages[0].title, ManagerTitle);
        EXPECT_EQ(seams.messages[0].text,
                  Told("Le fichier n’a pas pu être supprimé.", dir.File("a.uni").string(), c.reason));
        EXPECT_EQ(seams.messages[0].icon, MessageIcon::Warning);
        if (c.stays != nullptr) {
            EXPECT_TRUE(fs::is_directory(dir.File(c.stays)));
        }
        // The list is read again after the failure: a.uni is gone from it even when a directory of
        // that name stays, and the choice is cleared.
        EXPECT_EQ(Listed(), std::vector<std::string>{"b.uni"});
        EXPECT_EQ(CommandStates(), "000");
        EXPECT_EQ(window->FileName, "");
        window.reset();
        // remove_all, because a.uni may be a directory tree by now.
        fs::remove_all(dir.File("a.uni"));
        fs::remove(dir.File("b.uni"));
    }
}

// ---- PDF export, the chooser and the opener answered in advance.

struct ExportCase {
    const char* name;
    bool oldPdf;                        // "out.pdf" exists beforehand
    std::vector<const char*> chosen;    // the dialog's answers, in the directory; "" cancels
    std::vector<bool> replace;          // the answers to "Replace file"
    bool opens;                         // the desktop starts a viewer
    const char* written;                // the PDF written, nullptr for none
    std::vector<std::string> questions; // names asked about, in the directory
    // Number of save dialogs expected.
    std::size_t dialogs;
    // Whether a notice about the viewer is expected.
    bool viewerMessage;
};

// Tracing "No returns to the dialog, whose cancel keeps the old file": out.pdf exists, the first
// answer "out" gets .pdf appended and hits it, the question is answered No, a second dialog opens
// and its "" cancels, so nothing is written and out.pdf still reads "old".
const ExportCase ExportCases[] = {
    {"a name without extension gets .pdf", false, {"out"}, {}, true, "out.pdf", {}, 1, false},
    {"a name ending in .PDF is kept as typed", false, {"OUT.PDF"}, {}, true, "OUT.PDF", {}, 1, false},
    {"a name ending in .Pdf is kept as typed", false, {"out.Pdf"}, {}, true, "out.Pdf", {}, 1, false},
    {"cancel writes nothing and opens nothing", false, {""}, {}, true, nullptr, {}, 1, false},
    {"an appended name that exists is asked about; Yes replaces it",
     true,
     {"out"},
     {true},
     true,
     "out.pdf",
     {"out.pdf"},
     1,
     false},
    {"No returns to the dialog, whose cancel keeps the old file",
     true,
     {"out", ""},
     {false},
     true,
     nullptr,
     {"out.pdf"},
     2,
     false},
    {"No returns to the dialog, where another name is written",
     true,
     {"out", "other"},
     {false},
     true,
     "other.pdf",
     {"out.pdf"},
     2,
     false},
    {"a typed name that exists was confirmed by the dialog: no question",
     true,
     {"out.pdf"},
     {},
     true,
     "out.pdf",
     {},
     1,
     false},
    {"a viewer that cannot be started is reported naming the file",
     false,
     {"out"},
     {},
     false,
     "out.pdf",
     {},
     1,
     true},
};

// The ASSERT ahead of the trailer check matters: with fewer than five bytes, size() - 5 wraps and
// substr would throw. The last check expects the PDF checker to raise no complaint.
void ExpectSoundPdf(const fs::path& path) {
    const std::string bytes = ReadText(path);
    EXPECT_EQ(bytes.substr(0, 10), "%PDF-1.3\r\n");
    ASSERT_GE(bytes.size(), 5u);
    EXPECT_EQ(bytes.substr(bytes.size() - 5), "%%EOF");
    EXPECT_EQ(PdfToolsComplaint(path.string()), "");
}

// r.uni is written once; each case removes every other file at its end.
TEST_F(ManagerTest, ExportsThePdfWhereTheUserSaysAndOpensIt) {
    Put("r.uni", TwoRecords);
    for (const ExportCase& c : ExportCases) {
        SCOPED_TRACE(c.name);
        ForgetSeams();
        if (c.oldPdf) {
            // The content "old" shows later whether the file was left untouched.
            WriteBytes(dir.File("out.pdf"), {'o', 'l', 'd'});
        }
        for (const char* name : c.chosen) {
            // An empty C string queues "", which cancels the dialog; any other name is queued as a
            // full path inside the directory.
            seams.SetNextFileName(*name == 0 ? "" : dir.File(name).string());
        }
        for (bool yes : c.replace) {
            // Answers are queued in the order the replace questions will be asked.
            seams.SetNextAnswer(yes);
        }
        // Whether the desktop manages to start a viewer on the written file.
        seams.SetNextOpenResult(c.opens);
        Open();
        DoubleClickFile("r.uni");
        Click(window->PdfButton);

        ASSERT_EQ(seams.saveRequests.size(), c.dialogs);
        // The first dialog always opens on the program directory with the same proposed name and
        // filter.
        EXPECT_EQ(seams.saveRequests[0].dir, dir.PathWithSeparator());
        EXPECT_EQ(seams.saveRequests[0].proposedName, "VelKoran.pdf");
        EXPECT_EQ(seams.saveRequests[0].filter, "Fichiers pdf (*.pdf)");
        if (c.dialogs > 1) {
            // The second dialog proposes the name as typed in the first, without the appended
            // extension.
            EXPECT_EQ(seams.saveRequests[1].proposedName, dir.File(c.chosen[0]).string());
        }
        std::vector<std::string> asked;
        for (const auto& q : seams.questions) {
            asked.push_back(q.text);
            EXPECT_EQ(q.defaultAnswer, DefaultAnswer::No);
        }
        std::vector<std::string> expectedQuestions;
        for (const std::string& name : c.questions) {
            // The question text ends with the full path of the existing file on its own line.
            expectedQuestions.push_back("Ce fichier existe déjà. Voulez-vous le remplacer\u202F?\n" +
                                        dir.File(name).string());
        }
        EXPECT_EQ(asked, expectedQuestions);
        // Expected directory: r.uni, the old PDF when there was one, and the written file when it
        // is new, sorted to match dir.Names().
        std::vector<std::string> names = {"r.uni"};
        if (c.oldPdf) {
            names.push_back("out.pdf");
        }
        // The lookup avoids listing out.pdf twice when it existed beforehand and is also what gets
        // written.
        if (c.written != nullptr && std::find(names.begin(), names.end(), c.written) == names.end()) {
            names.push_back(c.written);
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(dir.Names(), names);
        if (c.written == nullptr) {
            // Without a written file, no viewer is asked to open anything and the old file keeps
            // its content.
            EXPECT_TRUE(seams.opened.empty());
            if (c.oldPdf) {
                EXPECT_EQ(ReadText(dir.File("out.pdf")), "old");
            }
        } else {
            const fs::path pdf = dir.File(c.written);
            ExpectSoundPdf(pdf);
            // The opener receives exactly the written path, even when it then fails to start a
            // viewer.
            EXPECT_EQ(seams.opened, std::vector<std::string>{pdf.string()});
        }
        if (c.viewerMessage) {
            ASSERT_EQ(seams.messages.size(), 1u);
            EXPECT_EQ(seams.messages[0].title, ManagerTitle);
            // An information icon rather than a warning, since the PDF itself was written.
            EXPECT_EQ(seams.messages[0].icon, MessageIcon::Information) << "a notice, nothing failed";
            EXPECT_EQ(
                seams.messages[0].text,
                "Le fichier PDF a été écrit, mais aucune visionneuse n’a pu être lancée pour l’ouvrir.\n" +
                    dir.File(c.written).string());
        } else {
            EXPECT_TRUE(seams.messages.empty());
        }
        window.reset();
        // Everything but r.uni goes, so the next case's old-file setup and expected names hold.
        for (const auto& name : dir.Names()) {
            if (name != "r.uni") {
                fs::remove(dir.File(name));
            }
        }
    }
}

// One window serves every case: each failure has to leave r.uni chosen so the next click still
// exports it.
TEST_F(ManagerTest, APdfThatCannotBeWrittenIsReportedAndLeavesNothingBehind) {
    Put("r.uni", TwoRecords);
    WriteBytes(dir.File("out.pdf"), {'o', 'l', 'd'});
    Open();
    DoubleClickFile("r.uni");
    struct Case {
        const char* name;
        std::string chosen;
        std::string message;
        std::size_t limit;
        FileFaults faults = {}; // root passes every access check: a read-only mount is injected
    };
    const Case cases[] = {
        {"a directory that does not exist", dir.File("missing").string() + "/out",
         Told(PdfNotWritten, dir.File("missing").string() + "/out.pdf",
              "Le fichier ne peut pas être créé dans ce dossier."),
         0},
        {"a full disk while the old file is replaced", dir.File("out.pdf").string(),
         Told(PdfNotWritten, dir.File("out.pdf").string(), "Il n’y a plus de place sur le disque."), 100},
        {"a directory of the chosen name", dir.File("sub.pdf").string(),
         Told(PdfNotWritten, dir.File("sub.pdf").string(), "Ce n’est pas un fichier ordinaire."), 0},
        {"a new file on a read-only mount",
         dir.File("new").string(),
         Told(PdfNotWritten, dir.File("new.pdf").string(), "Le système de fichiers est en lecture seule."),
         0,
         {.createError = EROFS}},
        {"the old file on a read-only mount",
         dir.File("out.pdf").string(),
         Told(PdfNotWritten, dir.File("out.pdf").string(), "Le système de fichiers est en lecture seule."),
         0,
         {.createError = EROFS}},
    };
    // A directory whose name already ends in .pdf, so the chosen name is used as it stands.
    fs::create_directory(dir.File("sub.pdf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetSeams();
        seams.SetNextFileName(c.chosen);
        {
            // The size limit exists only for cases that set one, and both the limit and the faults
            // end with this block, so the checks below read files normally.
            std::optional<FileSizeLimit> limit;
            if (c.limit > 0) {
                limit.emplace(c.limit);
            }
            const ScopedFileFaults faults(c.faults);
            Click(window->PdfButton);
        }
        ASSERT_EQ(seams.messages.size(), 1u);
        EXPECT_EQ(seams.messages[0].title, ManagerTitle);
        EXPECT_EQ(seams.messages[0].text, c.message);
        EXPECT_EQ(seams.messages[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(seams.opened.empty());
        // No new file and no temporary is left beside the three files that were there before.
        EXPECT_EQ(dir.Names(), (std::vector<std::string>{"out.pdf", "r.uni", "sub.pdf"}));
        EXPECT_EQ(ReadText(dir.File("out.pdf")), "old");
        EXPECT_EQ(window->FileName, "r.uni") << "the file stays chosen";
        EXPECT_EQ(CommandStates(), "111");
    }
}

// ---- The report, as the preview draws it and the PDF prints it.

TEST_F(ManagerTest, ThePreviewShowsEachRecordWithTheHeaderAndThePageNumber) {
    // In the expected texts Ω is drawn as "Ohm", and an auxiliary line is joined as name, " = ",
    // value, so " Density" and " 1000 kg/m³" become " Density =  1000 kg/m³".
    Put("r.uni", TwoRecords);
    Open();
    DoubleClickFile("r.uni");
    const std::optional<PageTexts> pages = Preview();
    ASSERT_TRUE(pages.has_value());
    const PageTexts expected = {{"VELKORAN", "Résistance électrique", "é Ohm", " 1 kOhm  =  1000 Ohm",
                                 "Débit liquide", "pompe", " 2 m³/h  =  0.555556 l/s",
                                 " Density =  1000 kg/m³", "Page 1 de 1"}};
    EXPECT_EQ(*pages, expected);
    EXPECT_TRUE(seams.messages.empty());
}

struct ReportCase {
    const char* name;
    std::vector<ResultRecord> records;
    // A zero-byte file has to be written beforehand, since Put with no records creates nothing.
    bool empty;   // a file of 0 bytes
    // Whether the report is expected to fit on a single page.
    bool onePage; // else several
};

// n alike records, told apart by their numbered comments, each with two auxiliary lines; the table
// uses 60 to spill over several pages.
std::vector<ResultRecord> ManyRecords(int n) {
    std::vector<ResultRecord> records;
    for (int i = 0; i < n; ++i) {
        records.push_back(Record("Longueur", "mesure " + std::to_string(i + 1), " 1 m  =  3.28084 ft",
                                 {{" Pression", " 101325 Pa"}, {" Température", " 20 °C"}}));
    }
    return records;
}

const ReportCase ReportCases[] = {
    {"two records on one page", TwoRecords, false, true},
    {"a file of 0 bytes: the header and the footer only", {}, true, true},
    {"enough records for several pages", ManyRecords(60), false, false},
};

// Every page starts with the title and ends with "Page n de m", in the preview and in the PDF.
TEST_F(ManagerTest, EveryPageCarriesTheTitleAndItsNumberOfTheTotal) {
    // r.uni is removed at the start of each case, so Put starts a new file instead of appending to
    // the previous case's records.
    for (const ReportCase& c : ReportCases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir.File("r.uni"));
        if (c.empty) {
            WriteBytes(dir.File("r.uni"), {});
        }
        Put("r.uni", c.records);
        Open();
        DoubleClickFile("r.uni");
        const std::optional<PageTexts> pages = Preview();
        ASSERT_TRUE(pages.has_value());
        // The preview's page count, which the PDF pages are checked against below.
        const int total = static_cast<int>(pages->size());
        EXPECT_EQ(total == 1, c.onePage) << total << " pages";
        for (int p = 1; p <= total; ++p) {
            const std::vector<std::string>& texts = (*pages)[std::size_t(p - 1)];
            ASSERT_GE(texts.size(), 2u);
            EXPECT_EQ(texts.front(), "VELKORAN");
            EXPECT_EQ(texts.back(), "Page " + std::to_string(p) + " de " + std::to_string(total));
            if (c.empty) {
                // An empty file draws nothing but the title and the page footer.
                EXPECT_EQ(texts.size(), 2u);
            }
        }

        // "out" gets .pdf appended, which gives the out.pdf checked next.
        seams.SetNextFileName(dir.File("out").string());
        Click(window->PdfButton);
        const fs::path pdf = dir.File("out.pdf");
        ExpectSoundPdf(pdf);
        for (int p = 1; p <= total; ++p) {
            // Runs of whitespace are collapsed, because the extracted text may break lines
            // anywhere.
            const std::string text = std::regex_replace(PdfText(pdf.string(), p), std::regex("\\s+"), " ");
            EXPECT_NE(text.find("VELKORAN"), std::string::npos) << text;
            EXPECT_NE(text.find("Page " + std::to_string(p) + " de " + std::to_string(total)),
                      std::string::npos)
                << text;
        }
        EXPECT_TRUE(seams.messages.empty());
        window.reset();
        // Removing out.pdf matters: next time an existing out.pdf would raise a replace question
        // that has no answer queued.
        fs::remove(pdf);
    }
}

TEST_F(ManagerTest, ThePdfPrintsTheUnitSymbolsInTheirPrintableForms) {
    Put("r.uni", TwoRecords);
    Open();
    DoubleClickFile("r.uni");
    seams.SetNextFileName(dir.File("out").string());
    Click(window->PdfButton);
    // Runs of spaces are collapsed, so "1 kOhm  =  1000 Ohm" is matched as "1 kOhm = 1000 Ohm".
    const std::string text = std::regex_replace(PdfText(dir.File("out.pdf").string()), std::regex(" +"), " ");
    for (const char* expected :
         {"VELKORAN", "Résistance électrique", "é Ohm", "1 kOhm = 1000 Ohm", "Débit liquide",
          "2 m³/h = 0.555556 l/s", "Density = 1000 kg/m³", "Page 1 de 1"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
    }
    // No '?' may appear anywhere in the extracted text of the PDF.
    EXPECT_EQ(text.find('?'), std::string::npos) << text;
}

// A file damaged after it was chosen, gone or no file at all: the manager says which and why in
// the interface language, with the reasons the result sheet gives, neither the preview nor the
// save dialog opens, nothing is written or changed, and the file stays chosen, to be deleted.
TEST_F(ManagerTest, AFileThatCannotBeReadIsToldWithItsReasonAndStaysChosen) {
    struct Case {
        const char* name;
        // Runs after r.uni was chosen, before either command is clicked.
        void (*damage)(const TempDir& dir); // spoils "r.uni"
        const char* reason;
        // Faults injected while the two commands run.
        FileFaults faults{}; // while the commands run
    };
    const Case cases[] = {
        {"a file cut inside a record",
         [](const TempDir& d) {
             const std::string bytes = ReadText(d.File("r.uni"));
             // Dropping the last three bytes leaves the final record unfinished.
             WriteBytes(d.File("r.uni"), std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3));
         },
         EndsInsideRecord},
        {"a count of more records than follow",
         [](const TempDir& d) {
             std::string bytes = ReadText(d.File("r.uni"));
             // Setting the first byte to 5 makes the file announce more records than the two it
             // holds.
             bytes[0] = 5;
             WriteBytes(d.File("r.uni"), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
         },
         "Le fichier est endommagé\u00A0: le nombre de résultats qu’il annonce est impossible."},
        {"a record with nine auxiliary lines",
         [](const TempDir& d) {
             ByteWriter bytes;
             // A one-record file written by hand whose last number announces nine auxiliary lines,
             // with none following.
             bytes.Int32(1).Int32(0).CountedString("q").CountedString("c").CountedString("r").Int32(9);
             WriteBytes(d.File("r.uni"),
                        std::vector<std::uint8_t>(bytes.Bytes().begin(), bytes.Bytes().end()));
         },
         "Le fichier est endommagé\u00A0: un résultat enregistré annonce un nombre impossible de valeurs "
         "utilisées."},
        {"a file removed after it was chosen", [](const TempDir& d) { fs::remove(d.File("r.uni")); },
         "Le fichier n’existe pas."},
        {"a directory in its place",
         [](const TempDir& d) {
             fs::remove(d.File("r.uni"));
             fs::create_directory(d.File("r.uni"));
         },
         "Ce n’est pas un fichier ordinaire."},
        // A disk that fails a read cannot be had here: the failure is injected after a few bytes.
        {"an input/output error in the middle of the file",
         [](const TempDir&) {},
         "Le fichier n’a pas pu être lu.",
         {.readError = EIO, .readAfter = 10}},
        {"a file larger than any results file",
         [](const TempDir& d) { fs::resize_file(d.File("r.uni"), MaxResultsFileBytes + 1); },
         "Le fichier est trop grand pour un fichier de résultats."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Put("r.uni", TwoRecords);
        Open();
        DoubleClickFile("r.uni");
        c.damage(dir);
        const std::vector<std::string> names = dir.Names();
        // A snapshot is taken only of a regular file under 4096 bytes; an empty snapshot skips the
        // unchanged-content check.
        const std::string bytes =
            fs::is_regular_file(dir.File("r.uni")) && fs::file_size(dir.File("r.uni")) < 4096
                ? ReadText(dir.File("r.uni"))
                : "";
        ForgetSeams();
        seams.SetNextFileName(dir.File("out").string());
        // The faults cover both the preview and the PDF command.
        const ScopedFileFaults faults(c.faults);
        EXPECT_FALSE(Preview().has_value());
        Click(window->PdfButton);
        // One message per command, both with the same text.
        ASSERT_EQ(seams.messages.size(), 2u);
        for (const auto& m : seams.messages) {
            EXPECT_EQ(m.title, ManagerTitle);
            EXPECT_EQ(m.text, Told(NoReport, dir.File("r.uni").string(), c.reason));
            EXPECT_EQ(m.icon, MessageIcon::Warning);
        }
        // No save dialog opens, since the report is built before any name is asked for.
        EXPECT_TRUE(seams.saveRequests.empty());
        EXPECT_EQ(dir.Names(), names) << "nothing written, no temporary left";
        if (!bytes.empty()) {
            EXPECT_EQ(ReadText(dir.File("r.uni")), bytes);
        }
        EXPECT_EQ(window->Report, nullptr);
        EXPECT_EQ(window->FileName, "r.uni");
        EXPECT_EQ(CommandStates(), "111");
        window.reset();
        // remove_all, because r.uni may have become a directory.
        fs::remove_all(dir.File("r.uni"));
    }
}

// Shown modally as the file menu shows it: a failure that reached the error dialog would close
// the manager first; a damaged file is told and the manager stays, so that it can be deleted.
TEST_F(ManagerTest, ADamagedFileLeavesTheRunningManagerOpenToDeleteIt) {
    // ShowResultFiles runs the manager modally, so every step is queued to run inside its loop.
    Put("r.uni", TwoRecords);
    const std::string bytes = ReadText(dir.File("r.uni"));
    // The file is cut three bytes short before the manager even opens.
    WriteBytes(dir.File("r.uni"), std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3));
    bool openAfterPreview = false;
    bool openAfterPdf = false;
    QTimer::singleShot(0, [&] {
        ASSERT_NE(F_Fichiers, nullptr);
        TF_Fichiers* manager = F_Fichiers;
        // A closed manager is still the running modal window until its loop returns, after this
        // handler; closing hid it at once.
        const auto stillOpen = [manager] {
            return F_Fichiers == manager && manager->isVisible() && Form::RunningModalForm() == manager;
        };
        const QRect row = manager->FileList->visualRect(manager->FileList->model()->index(0, 0));
        MouseDoubleClick(manager->FileList->viewport(), Qt::LeftButton, row.center());
        Click(manager->PrintButton);
        openAfterPreview = stillOpen();
        Click(manager->PdfButton);
        openAfterPdf = stillOpen();
        seams.SetNextAnswer(true);
        Click(manager->DeleteButton);
        // Yes deletes the damaged file; closing then ends the modal loop so ShowResultFiles
        // returns.
        Click(manager->CloseButton);
    });
    ShowResultFiles('F');
    EXPECT_TRUE(openAfterPreview);
    EXPECT_TRUE(openAfterPdf);
    // The first message comes from the print command and the second from the PDF command; deleting
    // adds none.
    ASSERT_EQ(seams.messages.size(), 2u);
    EXPECT_EQ(seams.messages[1].text, Told(NoReport, dir.File("r.uni").string(), EndsInsideRecord));
    EXPECT_TRUE(dir.Names().empty()) << "deleted there";
    EXPECT_EQ(F_Fichiers, nullptr);
}

// A report of many records takes seconds to build: the wait cursor shown meanwhile is gone once
// the preview or the save dialog waits for the user, and once a file that cannot be read has
// stopped the build.
TEST_F(ManagerTest, TheBuildsWaitCursorIsGoneWhenTheUserIsAskedOrTheBuildFails) {
    Put("r.uni", TwoRecords);
    Open();
    DoubleClickFile("r.uni");
    bool previewShown = false;
    bool cursorOverPreview = true;
    QTimer::singleShot(0, [&] {
        previewShown = F_Visu != nullptr;
        // The override cursor is read while the preview waits for the user.
        cursorOverPreview = QApplication::overrideCursor() != nullptr;
        if (F_Visu != nullptr) {
            QTest::mouseClick(F_Visu->ExitButton, Qt::LeftButton);
        }
    });
    Click(window->PrintButton);
    ASSERT_TRUE(previewShown);
    EXPECT_FALSE(cursorOverPreview);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // No file name is queued this time, so the save dialog is taken as cancelled.
    Click(window->PdfButton);
    ASSERT_EQ(seams.saveRequests.size(), 1u) << "the dialog was cancelled";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    const std::string bytes = ReadText(dir.File("r.uni"));
    // Cutting the file makes both commands fail while building the report.
    WriteBytes(dir.File("r.uni"), std::vector<std::uint8_t>(bytes.begin(), bytes.end() - 3));
    for (Button* command : {window->PrintButton, window->PdfButton}) {
        // Seams are cleared before each command, so exactly its own message is counted.
        ForgetSeams();
        Click(command);
        ASSERT_EQ(seams.messages.size(), 1u);
        EXPECT_EQ(seams.messages[0].text, Told(NoReport, dir.File("r.uni").string(), EndsInsideRecord));
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// ---- Texts and geometry, in both languages.

class ManagerTexts : public RealLanguageTest {
protected:
    // Images are registered before the base SetUp; the program directory is then pointed at this
    // fixture's temporary directory.
    void SetUp() override {
        RegisterStockImages();
        RealLanguageTest::SetUp();
        SetProgramDir(dir.PathWithSeparator());
    }
    void TearDown() override { SetProgramDir(""); }
    TempDir dir;
};

TEST_P(ManagerTexts, TakesItsCaptionsAndHintsFromListsNineteenAndTwenty) {
    // Only lower-case .uni files are expected on the list, in the order a.uni, b.uni; notes.txt
    // and A.UNI stay off it.
    for (const char* name : {"b.uni", "a.uni", "notes.txt", "A.UNI"}) {
        WriteBytes(dir.File(name), {});
    }
    TF_Fichiers window;
    window.Show();
    EXPECT_EQ(window.objectName(), "F_Fichiers");
    EXPECT_EQ(window.size(), QSize(1024, 768));
    EXPECT_FALSE(window.Sizeable());
    EXPECT_EQ(window.Title(), TextItem(19, 0));
    EXPECT_EQ(window.TitlePanel->Text(), TextItem(19, 0));
    struct ButtonCase {
        // The button being checked.
        Button* button;
        // Only the top-left corner and the width are compared; the height of 0 is never used.
        QRect bounds;
        // Item index in text list 19.
        int caption;
        // Item index in text list 20.
        int hint;
        // Name the button's image is expected to have.
        const char* image;
    };
    const ButtonCase buttons[] = {
        {window.PrintButton, {250, 500, 120, 0}, 2, 1, "wdrimg.Imprimer"},
        {window.PdfButton, {462, 500, 120, 0}, 4, 4, "wdrimg.Adobe_pdf"},
        {window.DeleteButton, {674, 500, 120, 0}, 3, 2, "wdrimg.Supprime"},
        {window.CloseButton, {900, 9, 100, 0}, 1, 3, "stdimg.exit"},
    };
    for (const ButtonCase& b : buttons) {
        SCOPED_TRACE(b.button->objectName().toStdString());
        EXPECT_EQ(b.button->Text(), TextItem(19, b.caption));
        EXPECT_EQ(b.button->Hint(), TextItem(20, b.hint));
        EXPECT_EQ(b.button->ImageName(), b.image);
        EXPECT_FALSE(b.button->icon().isNull());
        EXPECT_EQ(b.button->pos(), b.bounds.topLeft());
        EXPECT_EQ(b.button->width(), b.bounds.width());
        // The caption's preferred width must fit inside the button's fixed width.
        EXPECT_LE(b.button->sizeHint().width(), b.button->width()) << "the caption fits";
    }
    EXPECT_EQ(window.CloseButton->parentWidget(), window.BottomBevel);
    EXPECT_EQ(window.BottomBevel->geometry(), QRect(0, 725, 1024, 42));
    EXPECT_EQ(window.TitlePanel->geometry(), QRect(0, 0, 1024, 42));
    EXPECT_EQ(window.FileList->geometry(), QRect(387, 150, 250, 250));
    EXPECT_EQ(window.FileList->Hint(), TextItem(20, 0));
    EXPECT_EQ(window.NameEdit->geometry().topLeft(), QPoint(387, 400));
    EXPECT_EQ(window.NameEdit->width(), 250);
    EXPECT_EQ(window.FileList->Directory(), dir.PathWithSeparator());
    std::vector<std::string> listed;
    for (int row = 0; row < window.FileList->FileCount(); ++row) {
        listed.push_back(window.FileList->FileName(row));
    }
    EXPECT_EQ(listed, (std::vector<std::string>{"a.uni", "b.uni"}));
    // Every pair of distinct direct children is compared, so no two of them may overlap anywhere.
    const auto children = window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QWidget* a : children) {
        for (const QWidget* b : children) {
            EXPECT_TRUE(a == b || !a->geometry().intersects(b->geometry()))
                << a->objectName().toStdString() << " covers " << b->objectName().toStdString();
        }
    }
    // Closes the window before the fixture resets the program directory.
    window.Close();
}

// Instantiates the parameterised texts test through VK_BOTH_LANGUAGES.
VK_BOTH_LANGUAGES(ManagerTexts);

} // namespace
