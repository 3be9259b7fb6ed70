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

// Pops the next queued answer, or gives fallback when none is left.
template <class T>
T NextAnswer(std::vector<T>& queue, T fallback) {
    if (queue.empty()) {
        return fallback;
    }
    T answer = std::move(queue.front());
    queue.erase(queue.begin());
    return answer;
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

bool AskYesNo(const std::string& title, const std::string& text, DefaultAnswer defaultAnswer) {
    if (recorder != nullptr) {
        recorder->questions.push_back({title, text, defaultAnswer});
        return NextAnswer(recorder->yesNoAnswers, false);
    }
    const QMessageBox::StandardButton byDefault =
        defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes;
    return QMessageBox::question(QApplication::activeWindow(), Q(title), Q(text),
                                 QMessageBox::Yes | QMessageBox::No, byDefault) == QMessageBox::Yes;
}

std::string AskSaveFileName(const std::string& title, const std::string& dir, const std::string& filter,
                            const std::string& proposedName) {
    if (recorder != nullptr) {
        recorder->saveRequests.push_back({title, dir, filter, proposedName});
        return NextAnswer(recorder->fileNames, std::string());
    }
    const QString start = proposedName.empty() ? Q(dir) : QDir(Q(dir)).filePath(Q(proposedName));
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(title), start, Q(filter))
        .toStdString();
}

bool OpenWithShell(const std::string& path) {
    if (recorder != nullptr) {
        recorder->opened.push_back(path);
        return NextAnswer(recorder->openResults, true);
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(Q(path)));
}
