#include "toolkit/seams.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

namespace {

SeamRecorder* recorder = nullptr;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

SeamRecorder::SeamRecorder() {
    recorder = this;
}

SeamRecorder::~SeamRecorder() {
    if (recorder == this) {
        recorder = nullptr;
    }
}

void ShowMessage(const std::string& title, const std::string& text) {
    if (recorder != nullptr) {
        recorder->messages.push_back({title, text});
        return;
    }
    QMessageBox::information(QApplication::activeWindow(), Q(title), Q(text));
}

bool AskYesNo(const std::string& title, const std::string& text) {
    if (recorder != nullptr) {
        recorder->questions.push_back({title, text});
        if (recorder->yesNoAnswers.empty()) {
            return false;
        }
        const bool yes = recorder->yesNoAnswers.front();
        recorder->yesNoAnswers.erase(recorder->yesNoAnswers.begin());
        return yes;
    }
    return QMessageBox::question(QApplication::activeWindow(), Q(title), Q(text),
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::string AskSaveFileName(const std::string& title, const std::string& dir, const std::string& filter,
                            const std::string& proposedName) {
    if (recorder != nullptr) {
        recorder->saveRequests.push_back({title, dir, filter, proposedName});
        if (recorder->fileNames.empty()) {
            return {};
        }
        std::string path = recorder->fileNames.front();
        recorder->fileNames.erase(recorder->fileNames.begin());
        return path;
    }
    const QString start = proposedName.empty() ? Q(dir) : QDir(Q(dir)).filePath(Q(proposedName));
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(title), start, Q(filter))
        .toStdString();
}

void OpenWithShell(const std::string& path) {
    if (recorder != nullptr) {
        recorder->opened.push_back(path);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
}
