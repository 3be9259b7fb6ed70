#include "temp_dir.h"
#include "toolkit/dialogs.h"
#include "toolkit/interface_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

// Runs look on the modal dialog that show opens, then closes the dialog. Without a recorder the
// dialogs are Qt's own, as the user sees them.
void OnTheDialog(const std::function<void()>& show, const std::function<void(QWidget*)>& look) {
    bool seen = false;
    int polls = 0;
    std::function<void()> poll;
    poll = [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (dialog == nullptr) {
            // A dialog that never becomes the modal widget is closed after a while, so that the
            // test ends.
            if (++polls == 500) {
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    if (qobject_cast<QDialog*>(widget) != nullptr) {
                        widget->close();
                    }
                }
                return;
            }
            QTimer::singleShot(10, poll);
            return;
        }
        seen = true;
        look(dialog);
        if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
            box->done(0);
        } else {
            dialog->close();
        }
    };
    QTimer::singleShot(0, poll);
    show();
    EXPECT_TRUE(seen) << "no dialog opened";
}

// Every button and label text of a dialog, the shortcut marks taken out.
std::set<std::string> Texts(QWidget* dialog) {
    std::set<std::string> texts;
    for (const QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        texts.insert(button->text().remove(QLatin1Char('&')).toStdString());
    }
    for (const QLabel* label : dialog->findChildren<QLabel*>()) {
        texts.insert(label->text().remove(QLatin1Char('&')).toStdString());
    }
    return texts;
}

TEST(Dialogs, EachMessageCarriesTheIconOfWhatItTells) {
    struct Case {
        const char* name;
        void (*show)(const std::string&, const std::string&);
        QMessageBox::Icon icon;
    };
    for (const Case& c :
         {Case{"error", ShowError, QMessageBox::Critical}, Case{"warning", ShowWarning, QMessageBox::Warning},
          Case{"message", ShowMessage, QMessageBox::Information}}) {
        SCOPED_TRACE(c.name);
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        OnTheDialog([&] { c.show("Title", "Text"); },
                    [&](QWidget* dialog) { icon = qobject_cast<QMessageBox*>(dialog)->icon(); });
        EXPECT_EQ(icon, c.icon);
    }
}

// Qt's dialogs in the interface language: in French from Qt's own translations, which the set-up
// installs; in English, and wherever the translations are missing, in Qt's English.
class QtDialogTexts : public testing::Test {
protected:
    void TearDown() override { SetInterfaceLanguage(0); }

    static std::set<std::string> SaveDialogTexts() {
        std::set<std::string> texts;
        TempDir dir;
        OnTheDialog(
            [&] { AskSaveFileName("", dir.PathWithSeparator(), "Fichiers pdf (*.pdf)", "VelKoran.pdf"); },
            [&](QWidget* dialog) {
                EXPECT_NE(qobject_cast<QFileDialog*>(dialog), nullptr);
                texts = Texts(dialog);
            });
        return texts;
    }
    static std::set<std::string> QuestionTexts() {
        std::set<std::string> texts;
        OnTheDialog([] { AskYesNo("", "Remove file a.uni", DefaultAnswer::No); },
                    [&](QWidget* dialog) { texts = Texts(dialog); });
        return texts;
    }
    // The words of the save dialog's buttons and of a question's, in one language.
    struct Words {
        const char* save;
        const char* cancel;
        const char* yes;
        const char* no;
        const char* otherSave; // the other language's, which must not show
    };
    static constexpr Words French = {"Enregistrer", "Annuler", "Oui", "Non", "Save"};
    static constexpr Words English = {"Save", "Cancel", "Yes", "No", "Enregistrer"};

    static void ExpectIn(const Words& words) {
        const std::set<std::string> save = SaveDialogTexts();
        EXPECT_TRUE(save.contains(words.save)) << "the save dialog's button";
        EXPECT_TRUE(save.contains(words.cancel));
        EXPECT_FALSE(save.contains(words.otherSave));
        const std::set<std::string> question = QuestionTexts();
        EXPECT_TRUE(question.contains(words.yes));
        EXPECT_TRUE(question.contains(words.no));
        EXPECT_TRUE(question.contains("Remove file a.uni")) << "the program's own text is left as it is";
    }
};

TEST_F(QtDialogTexts, FollowTheInterfaceLanguageBothWays) {
    SetInterfaceLanguage('F');
    ExpectIn(French);
    SetInterfaceLanguage('E');
    ExpectIn(English);
    SetInterfaceLanguage('F');
    ExpectIn(French);
}

TEST_F(QtDialogTexts, StayInEnglishWithoutTheirTranslations) {
    TempDir empty;
    EXPECT_FALSE(UseQtTranslations('F', QString::fromStdString(empty.PathWithSeparator())));
    ExpectIn(English);
    EXPECT_TRUE(UseQtTranslations('F', QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "the set-up installs Qt's French translations";
}

} // namespace
