/*
 * Checks the guarded handler path and the dialog seams. RunGuarded and Guarded wrap a handler so
 * that a thrown error becomes one critical message box, recorded by a SeamRecorder, and the
 * program keeps going. An AbortError or a normal return shows no box. While a SeamRecorder lives
 * in a test, it records messages, questions, save requests and shell opens, and it answers from
 * queues filled before the call. The opener tests put a script named xdg-open alone on PATH, hold
 * it until released, and poll the application's QProcess children to see each launch end.
 */
#include "base/errors.h"
#include "temp_dir.h"
#include "toolkit/desktop_opener.h"
#include "toolkit/dialogs.h"
#include "toolkit/form.h"
#include "toolkit/handler.h"
#include "toolkit/program_dir.h"
#include "toolkit/seam_recorder.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// Every error dialog in these cases carries this title, whatever the failure's own text.
const char* const ErrorTitle = "An unexpected error occurred.";

TEST(Handler, ShowsTheErrorDialogForEveryFailureButAnAbort) {
    // A handler to run guarded, whether it must produce a box, and the text that box must show.
    struct Case {
        const char* name;
        std::function<void()> handler;
        bool dialog;
        std::string text;
    };
    const Case cases[] = {
        {"division by zero", [] { throw DivisionByZeroError(); }, true, "Division by zero"},
        {"list index", [] { throw ListIndexError(5); }, true, "List index (5) out of bounds"},
        {"standard exception", [] { throw std::runtime_error("broken"); }, true, "broken"},
        {"not an exception class", [] { throw 42; }, true, "Unknown exception"},
        {"abort", [] { throw AbortError(); }, false, ""},
        {"no failure", [] {}, false, ""},
    };
    // Each case gets a new SeamRecorder, so its message list starts empty and belongs to that case
    // alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeamRecorder seams;
        bool after = false;
        RunGuarded(c.handler);
        // A second guarded call after the first shows that a failure, even an uncaught int, left
        // control and the guard usable.
        RunGuarded([&] { after = true; });
        EXPECT_TRUE(after);
        // Only the four throwing cases expect a box; a thrown int has no message of its own, so
        // its text falls back to "Unknown exception".
        if (c.dialog) {
            ASSERT_EQ(seams.messages.size(), 1U);
            EXPECT_EQ(seams.messages[0].title, ErrorTitle);
            EXPECT_EQ(seams.messages[0].text, c.text);
            EXPECT_EQ(seams.messages[0].icon, MessageIcon::Critical)
                << "the error dialog carries the error icon";
        } else {
            EXPECT_TRUE(seams.messages.empty());
        }
    }
}

TEST(Handler, AThrowingButtonHandlerShowsTheDialogAndTheProgramGoesOn) {
    SeamRecorder seams;
    Form form("F_Test");
    form.SetBounds(0, 0, 200, 100);
    Button button(&form, "ThrowButton");
    button.SetBounds(10, 10, 100, DefaultHeight);
    int clicks = 0;
    // The handler counts each click before throwing, so the count proves that the second click
    // still reached it after the first dialog.
    button.OnClick([&] {
        ++clicks;
        throw FloatOverflowError();
    });
    form.Show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    // One message per throw; the second message must carry the second failure's own text.
    ASSERT_EQ(seams.messages.size(), 2U);
    EXPECT_EQ(seams.messages[1].text, "Floating point overflow");
    form.Close();
}

// Records in FormClose how many messages the recorder held at that moment, which tells whether the
// form closed before or after the error dialog.
class ModalForm : public Form {
public:
    ModalForm(SeamRecorder& seams) : Form("F_Modal"), seams_(seams) { SetBounds(0, 0, 200, 100); }
    // Starts at 99 so that a FormClose that never ran cannot pass as 0.
    std::size_t messagesWhenClosed = 99;

protected:
    void FormClose() override { messagesWhenClosed = seams_.messages.size(); }

private:
    SeamRecorder& seams_;
};

TEST(Handler, ARunningModalFormIsClosedBeforeTheDialog) {
    SeamRecorder seams;
    ModalForm form(seams);
    // The zero-delay timer fires only once ShowModal's loop is running; the guarded throw must end
    // that loop, or ShowModal would never return.
    QTimer::singleShot(0, &form, Guarded([] { throw StreamReadError(); }));
    form.ShowModal();
    // Zero messages at close means the running modal form was closed first and the dialog came
    // after.
    EXPECT_EQ(form.messagesWhenClosed, 0U);
    ASSERT_EQ(seams.messages.size(), 1U);
    EXPECT_EQ(seams.messages[0].text, "Stream read error");
    EXPECT_EQ(Form::RunningModalForm(), nullptr);
}

TEST(Handler, GuardedPassesSignalArgumentsOnlyToHandlersThatTakeThem) {
    QListWidget list;
    list.addItems({"a", "b", "c"});
    int calls = 0;
    int lastRow = -5;
    // Guarded fits the lambda to the signal: the nullary one drops the row argument, and the int
    // one receives it. One setCurrentRow(2) gives calls 1 and lastRow 2, replacing the -5 it
    // started at.
    QObject::connect(&list, &QListWidget::currentRowChanged, &list, Guarded([&] { ++calls; }));
    QObject::connect(&list, &QListWidget::currentRowChanged, &list, Guarded([&](int row) { lastRow = row; }));
    list.setCurrentRow(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastRow, 2);
}

TEST(Seams, TheRecorderAnswersFromTheQueuesAndRecordsEveryCall) {
    SeamRecorder seams;
    // One queued answer and one queued name: the first call of each kind takes them, and the
    // second finds the queue empty and gets false or "".
    seams.SetNextAnswer(true);
    seams.SetNextFileName("/tmp/out.pdf");
    EXPECT_TRUE(AskYesNo("Delete", "Delete the file?"));
    EXPECT_FALSE(AskYesNo("Delete", "Again?"));
    EXPECT_EQ(AskSaveFileName("Save", "/tmp", "PDF files (*.pdf)", "VelKoran.pdf"), "/tmp/out.pdf");
    EXPECT_EQ(AskSaveFileName("Save", "/tmp", "PDF files (*.pdf)", "VelKoran.pdf"), "");
    // Under the recorder the open is only noted in seams.opened, so the empty failure handler is
    // never needed.
    OpenWithShell("/tmp/out.pdf", [] {});
    ASSERT_EQ(seams.questions.size(), 2U);
    EXPECT_EQ(seams.questions[1].text, "Again?");
    ASSERT_EQ(seams.saveRequests.size(), 2U);
    EXPECT_EQ(seams.saveRequests[0].proposedName, "VelKoran.pdf");
    EXPECT_EQ(seams.opened, std::vector<std::string>{"/tmp/out.pdf"});
}

TEST(Seams, TheRecorderKeepsEachQuestionsDefaultAndAnswersTheOpenerFromItsQueue) {
    SeamRecorder seams;
    // A question asked without a default is recorded with DefaultAnswer::Yes; an explicit No is
    // kept.
    AskYesNo("", "Remove file a.uni", DefaultAnswer::No);
    AskYesNo("Save", "Save the file?");
    ASSERT_EQ(seams.questions.size(), 2U);
    EXPECT_EQ(seams.questions[0].defaultAnswer, DefaultAnswer::No);
    EXPECT_EQ(seams.questions[1].defaultAnswer, DefaultAnswer::Yes);

    // The queued false is used by the next open only: a's failure handler runs, b's does not, and
    // both paths are still recorded.
    seams.SetNextOpenResult(false);
    std::vector<std::string> failed;
    OpenWithShell("/tmp/a.pdf", [&] { failed.push_back("a"); });
    OpenWithShell("/tmp/b.pdf", [&] { failed.push_back("b"); });
    EXPECT_EQ(failed, std::vector<std::string>{"a"});
    EXPECT_EQ(seams.opened, (std::vector<std::string>{"/tmp/a.pdf", "/tmp/b.pdf"}));
}

// A stand-in for the desktop's opener, alone on PATH while it lives: it notes the file it was
// given, waits until the test lets it go, then ends as told (nothing on PATH without an ending).
class FakeOpener {
public:
    // Keeps the old PATH, writes the script only when an ending is given, and then makes the
    // temporary directory the whole PATH. With nullptr the directory stays empty, so no opener can
    // be found.
    explicit FakeOpener(const char* ending) : oldPath_(std::getenv("PATH")) {
        if (ending != nullptr) {
            const std::string script = "#!/bin/sh\nprintf '%s' \"$1\" > '" + dir_.File("argument").string() +
                                       "'\nwhile [ ! -e '" + dir_.File("go").string() +
                                       "' ]; do /bin/sleep 0.01; done\n" + ending + "\n";
            WriteBytes(dir_.File("xdg-open"), std::vector<std::uint8_t>(script.begin(), script.end()));
            // Without the execute bit the launch would fail even for the "exit 0" case.
            std::filesystem::permissions(dir_.File("xdg-open"), std::filesystem::perms::owner_all);
        }
        ::setenv("PATH", dir_.Path().c_str(), 1);
    }
    // PATH is restored at scope end. Copying is deleted because a copy would restore PATH a second
    // time.
    ~FakeOpener() { ::setenv("PATH", oldPath_.c_str(), 1); }
    FakeOpener(const FakeOpener&) = delete;
    FakeOpener& operator=(const FakeOpener&) = delete;

    // Creates the empty go file that the script polls for every 0.01 s before running its ending.
    void Release() const { WriteBytes(dir_.File("go"), {}); }
    std::string Argument() const { return ReadText(dir_.File("argument")); }

private:
    TempDir dir_;
    std::string oldPath_;
};

// True once the application has no QProcess children left, so every launched opener has gone;
// false after 20 seconds.
bool OpenersEnded() {
    return QTest::qWaitFor([] { return QCoreApplication::instance()->findChildren<QProcess*>().isEmpty(); },
                           20000);
}

TEST(Seams, TheOpenerRunsWithoutBeingWaitedForAndItsFailureIsReported) {
    struct Case {
        const char* name;
        const char* ending;
        bool fails;
    };
    // Only a zero exit counts as success; a non-zero exit, or the script killing itself, must
    // reach the failure handler exactly once.
    const Case cases[] = {
        {"a viewer took the file", "exit 0", false},
        {"no viewer for the file's type", "exit 3", true},
        {"the viewer could not be started", "exit 4", true},
        {"the opener was killed", "kill -KILL $$", true},
    };
    // The space and the accented letter check that the path reaches the script as one argument,
    // byte for byte.
    const std::string path = "/tmp/résultats 1.pdf";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeOpener opener(c.ending);
        int failures = 0;
        OpenWithShell(path, [&] { ++failures; });
        // Waits until the script has written its argument. Until Release, it is still blocked in
        // its poll loop.
        ASSERT_TRUE(QTest::qWaitFor([&] { return opener.Argument() == path; }, 20000)) << opener.Argument();
        // Zero here shows that OpenWithShell returned without waiting for the opener and reports
        // only when it ends.
        EXPECT_EQ(failures, 0) << "reported while the opener still runs";
        opener.Release();
        ASSERT_TRUE(OpenersEnded());
        EXPECT_EQ(failures, c.fails ? 1 : 0);
    }
}

TEST(Seams, AnOpenerThatCannotBeStartedIsReported) {
    // With nothing on PATH the launch itself fails, and that failure must still be reported once.
    const FakeOpener nothingOnPath(nullptr);
    int failures = 0;
    OpenWithShell("/tmp/a.pdf", [&] { ++failures; });
    ASSERT_TRUE(OpenersEnded());
    EXPECT_EQ(failures, 1);
}

// What a message box shows, seen while it is open; it is closed then.
struct ShownBox {
    QRect frame;
    QRect screen;
    std::string text;
    int textHeight = 0;
    int heightNeeded = 0;
};

// The zero-delay timer fires inside the modal loop that show() starts. It reads the box through
// QApplication::activeModalWidget and Qt's own label name, then closes the box so show() returns.
// Any QChar(0x200B) is dropped from the label text so it can equal the text passed in.
ShownBox Look(const std::function<void()>& show) {
    ShownBox seen;
    QTimer::singleShot(0, [&seen] {
        QWidget* box = QApplication::activeModalWidget();
        ASSERT_NE(box, nullptr);
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        seen.frame = box->frameGeometry();
        seen.screen = box->screen()->availableGeometry();
        seen.text = label->text().remove(QChar(0x200B)).toStdString();
        seen.textHeight = label->height();
        seen.heightNeeded = label->heightForWidth(label->width());
        box->close();
    });
    show();
    return seen;
}

TEST(Seams, ABoxWithALongPathWrapsItInsideTheScreenAndShowsItWhole) {
    // A run of 200 'n's has no break point, so the box must wrap within a word and still fit the
    // screen.
    const std::string path = "/home/user/a missing folder/" + std::string(200, 'n') + ".uni";
    struct Case {
        const char* name;
        std::string text;
        bool question;
    };
    const Case cases[] = {
        {"message",
         "The result was not saved in this results file.\n" + path + "\n\nUnable to create file \"" + path +
             "\"",
         false},
        {"question", "Replace file " + path, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ShownBox seen = Look([&c] {
            if (c.question) {
                AskYesNo("", c.text, DefaultAnswer::No);
            } else {
                ShowMessage("Result sheet", c.text);
            }
        });
        EXPECT_TRUE(seen.screen.contains(seen.frame)) << seen.frame.width() << " x " << seen.frame.height()
                                                      << " at " << seen.frame.x() << ", " << seen.frame.y();
        EXPECT_EQ(seen.text, c.text);
        // A label at least as tall as heightForWidth at its width shows every wrapped line, none
        // cut off.
        EXPECT_GE(seen.textHeight, seen.heightNeeded);
    }
}

TEST(ProgramDir, EndsWithASeparator) {
    struct Case {
        const char* given;
        const char* held;
    };
    const Case cases[] = {
        {"/opt/velkoran", "/opt/velkoran/"}, {"/opt/velkoran/", "/opt/velkoran/"}, {"", ""}};
    // ProgramDir is global, so the test saves it and restores it after the cases. Each case shows
    // one rule: add a missing '/', keep an existing one, leave an empty value empty.
    const std::string saved = ProgramDir;
    for (const Case& c : cases) {
        SetProgramDir(c.given);
        EXPECT_EQ(ProgramDir, c.held) << c.given;
    }
    SetProgramDir(saved);
    EXPECT_EQ(ExecutableDir(), QCoreApplication::applicationDirPath().toStdString() + "/");
}

} // namespace
