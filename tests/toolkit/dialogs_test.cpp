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

TEST(Dialogs, AnErrorCarriesTheErrorIconAndAPlainMessageTheInformationIcon) {
    struct Case {
        const char* name;
        void (*show)(const std::string&, const std::string&);
        QMessageBox::Icon icon;
    };
    for (const Case& c : {Case{"error", ShowError, QMessageBox::Critical},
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
    static void ExpectEnglish() {
        const std::set<std::string> save = SaveDialogTexts();
        EXPECT_TRUE(save.contains("Save")) << "the save dialog's button";
        EXPECT_TRUE(save.contains("Cancel"));
        EXPECT_FALSE(save.contains("Enregistrer"));
        const std::set<std::string> question = QuestionTexts();
        EXPECT_TRUE(question.contains("Yes"));
        EXPECT_TRUE(question.contains("No"));
    }
};

TEST_F(QtDialogTexts, FollowTheInterfaceLanguageBothWays) {
    SetInterfaceLanguage('F');
    const std::set<std::string> save = SaveDialogTexts();
    EXPECT_TRUE(save.contains("Enregistrer")) << "the save dialog's button";
    EXPECT_TRUE(save.contains("Annuler"));
    EXPECT_FALSE(save.contains("Save"));
    const std::set<std::string> question = QuestionTexts();
    EXPECT_TRUE(question.contains("Oui"));
    EXPECT_TRUE(question.contains("Non"));
    EXPECT_TRUE(question.contains("Remove file a.uni")) << "the program's own text is left as it is";

    SetInterfaceLanguage('E');
    ExpectEnglish();
}

TEST_F(QtDialogTexts, StayInEnglishWithoutTheirTranslations) {
    TempDir empty;
    EXPECT_FALSE(UseQtTranslations('F', QString::fromStdString(empty.PathWithSeparator())));
    ExpectEnglish();
    EXPECT_TRUE(UseQtTranslations('F', QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        << "the set-up installs Qt's French translations";
}

} // namespace
