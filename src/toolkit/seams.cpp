#include "toolkit/seams.h"

#include "toolkit/handler.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QTextBoundaryFinder>

namespace {

SeamRecorder* recorder = nullptr;

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// A message box wraps its text between words. A word wider than the box (a long path) makes Qt
// widen the box to its limit, on a screen up to 1024 pixels wide the whole screen, so that the
// frame passes the edge. A word longer than this many characters may break after any of them,
// through zero-width spaces, and the box keeps its usual width.
constexpr int LongWord = 30;

QString Wrappable(const std::string& text) {
    const QString whole = Q(text);
    QString out;
    out.reserve(whole.size() + whole.size() / 2);
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, whole);
    qsizetype start = 0;
    while (start < whole.size()) {
        qsizetype end = start;
        while (end < whole.size() && !whole[end].isSpace()) {
            ++end;
        }
        const QString word = whole.mid(start, end - start);
        if (word.size() <= LongWord) {
            out += word;
        } else {
            graphemes.setPosition(start);
            qsizetype from = start;
            for (qsizetype to = graphemes.toNextBoundary(); to != -1 && to < end;
                 to = graphemes.toNextBoundary()) {
                out += whole.mid(from, to - from);
                out += QChar(0x200B);
                from = to;
            }
            out += whole.mid(from, end - from);
        }
        for (start = end; start < whole.size() && whole[start].isSpace(); ++start) {
            out += whole[start];
        }
    }
    return out;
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
    QMessageBox::information(QApplication::activeWindow(), Q(title), Wrappable(text));
}

bool AskYesNo(const std::string& title, const std::string& text, DefaultAnswer defaultAnswer) {
    if (recorder != nullptr) {
        recorder->questions.push_back({title, text, defaultAnswer});
        return NextAnswer(recorder->yesNoAnswers, false);
    }
    const QMessageBox::StandardButton byDefault =
        defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes;
    return QMessageBox::question(QApplication::activeWindow(), Q(title), Wrappable(text),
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

void OpenWithShell(const std::string& path, std::function<void()> failed) {
    if (recorder != nullptr) {
        recorder->opened.push_back(path);
        if (!NextAnswer(recorder->openResults, true)) {
            failed();
        }
        return;
    }
    // QDesktopServices only starts the opener, and the opener fails after starting when no
    // viewer takes the file: only its exit status tells. The process belongs to the
    // application, so the window that asked may close meanwhile.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({Q(path)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(opener, &QProcess::finished, opener,
                     Guarded([opener, failed](int exitCode, QProcess::ExitStatus status) {
                         opener->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0) {
                             failed();
                         }
                     }));
    // A crash also ends in finished; only a start that failed has no end.
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     Guarded([opener, failed](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             opener->deleteLater();
                             failed();
                         }
                     }));
    opener->start();
}
