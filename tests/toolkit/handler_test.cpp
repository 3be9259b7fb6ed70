#include "base/errors.h"
#include "toolkit/form.h"
#include "toolkit/handler.h"
#include "toolkit/program_dir.h"
#include "toolkit/seams.h"
#include "toolkit/widgets.h"

#include <QListWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

const char* const ErrorTitle = "An unexpected error occurred.";

TEST(Handler, ShowsTheErrorDialogForEveryFailureButAnAbort) {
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
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SeamRecorder seams;
        bool after = false;
        RunGuarded(c.handler);
        RunGuarded([&] { after = true; });
        EXPECT_TRUE(after);
        if (c.dialog) {
            ASSERT_EQ(seams.messages.size(), 1U);
            EXPECT_EQ(seams.messages[0].title, ErrorTitle);
            EXPECT_EQ(seams.messages[0].text, c.text);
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
    button.OnClick([&] {
        ++clicks;
        throw FloatOverflowError();
    });
    form.Show();
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    ASSERT_EQ(seams.messages.size(), 2U);
    EXPECT_EQ(seams.messages[1].text, "Floating point overflow");
    form.Close();
}

class ModalForm : public Form {
public:
    ModalForm(SeamRecorder& seams) : Form("F_Modal"), seams_(seams) { SetBounds(0, 0, 200, 100); }
    std::size_t messagesWhenClosed = 99;

protected:
    void FormClose() override { messagesWhenClosed = seams_.messages.size(); }

private:
    SeamRecorder& seams_;
};

TEST(Handler, ARunningModalFormIsClosedBeforeTheDialog) {
    SeamRecorder seams;
    ModalForm form(seams);
    QTimer::singleShot(0, &form, Guarded([] { throw StreamReadError(); }));
    form.ShowModal();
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
    QObject::connect(&list, &QListWidget::currentRowChanged, &list, Guarded([&] { ++calls; }));
    QObject::connect(&list, &QListWidget::currentRowChanged, &list, Guarded([&](int row) { lastRow = row; }));
    list.setCurrentRow(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(lastRow, 2);
}

TEST(Seams, TheRecorderAnswersFromTheQueuesAndRecordsEveryCall) {
    SeamRecorder seams;
    seams.SetNextAnswer(true);
    seams.SetNextFileName("/tmp/out.pdf");
    EXPECT_TRUE(AskYesNo("Delete", "Delete the file?"));
    EXPECT_FALSE(AskYesNo("Delete", "Again?"));
    EXPECT_EQ(AskSaveFileName("Save", "/tmp", "PDF files (*.pdf)", "VelKoran.pdf"), "/tmp/out.pdf");
    EXPECT_EQ(AskSaveFileName("Save", "/tmp", "PDF files (*.pdf)", "VelKoran.pdf"), "");
    OpenWithShell("/tmp/out.pdf");
    ASSERT_EQ(seams.questions.size(), 2U);
    EXPECT_EQ(seams.questions[1].text, "Again?");
    ASSERT_EQ(seams.saveRequests.size(), 2U);
    EXPECT_EQ(seams.saveRequests[0].proposedName, "VelKoran.pdf");
    EXPECT_EQ(seams.opened, std::vector<std::string>{"/tmp/out.pdf"});
}

TEST(Seams, TheRecorderKeepsEachQuestionsDefaultAndAnswersTheOpenerFromItsQueue) {
    SeamRecorder seams;
    AskYesNo("", "Remove file a.uni", DefaultAnswer::No);
    AskYesNo("Save", "Save the file?");
    ASSERT_EQ(seams.questions.size(), 2U);
    EXPECT_EQ(seams.questions[0].defaultAnswer, DefaultAnswer::No);
    EXPECT_EQ(seams.questions[1].defaultAnswer, DefaultAnswer::Yes);

    seams.SetNextOpenResult(false);
    EXPECT_FALSE(OpenWithShell("/tmp/a.pdf"));
    EXPECT_TRUE(OpenWithShell("/tmp/b.pdf"));
    EXPECT_EQ(seams.opened, (std::vector<std::string>{"/tmp/a.pdf", "/tmp/b.pdf"}));
}

TEST(ProgramDir, EndsWithASeparator) {
    struct Case {
        const char* given;
        const char* held;
    };
    const Case cases[] = {
        {"/opt/velkoran", "/opt/velkoran/"}, {"/opt/velkoran/", "/opt/velkoran/"}, {"", ""}};
    const std::string saved = ProgramDir;
    for (const Case& c : cases) {
        SetProgramDir(c.given);
        EXPECT_EQ(ProgramDir, c.held) << c.given;
    }
    SetProgramDir(saved);
    EXPECT_EQ(ExecutableDir(), QCoreApplication::applicationDirPath().toStdString() + "/");
}

} // namespace
