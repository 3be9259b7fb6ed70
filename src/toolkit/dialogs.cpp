#include "toolkit/dialogs.h"

#include "toolkit/seam_recorder.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QTextBoundaryFinder>

namespace {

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

void Tell(const std::string& title, const std::string& text, MessageIcon icon) {
    if (SeamRecorder* recorder = SeamRecorder::Installed()) {
        recorder->messages.push_back({title, text, icon});
        return;
    }
    QWidget* parent = QApplication::activeWindow();
    switch (icon) {
    case MessageIcon::Information:
        QMessageBox::information(parent, Q(title), Wrappable(text));
        break;
    case MessageIcon::Warning:
        QMessageBox::warning(parent, Q(title), Wrappable(text));
        break;
    case MessageIcon::Critical:
        QMessageBox::critical(parent, Q(title), Wrappable(text));
        break;
    }
}

} // namespace

void ShowMessage(const std::string& title, const std::string& text) {
    Tell(title, text, MessageIcon::Information);
}

void ShowWarning(const std::string& title, const std::string& text) {
    Tell(title, text, MessageIcon::Warning);
}

void ShowError(const std::string& title, const std::string& text) {
    Tell(title, text, MessageIcon::Critical);
}

bool AskYesNo(const std::string& title, const std::string& text, DefaultAnswer defaultAnswer) {
    if (SeamRecorder* recorder = SeamRecorder::Installed()) {
        recorder->questions.push_back({title, text, defaultAnswer});
        return recorder->NextAnswer();
    }
    const QMessageBox::StandardButton byDefault =
        defaultAnswer == DefaultAnswer::No ? QMessageBox::No : QMessageBox::Yes;
    return QMessageBox::question(QApplication::activeWindow(), Q(title), Wrappable(text),
                                 QMessageBox::Yes | QMessageBox::No, byDefault) == QMessageBox::Yes;
}

std::string AskSaveFileName(const std::string& title, const std::string& dir, const std::string& filter,
                            const std::string& proposedName) {
    if (SeamRecorder* recorder = SeamRecorder::Installed()) {
        recorder->saveRequests.push_back({title, dir, filter, proposedName});
        return recorder->NextFileName();
    }
    const QString start = proposedName.empty() ? Q(dir) : QDir(Q(dir)).filePath(Q(proposedName));
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), Q(title), start, Q(filter))
        .toStdString();
}
