#include "toolkit/desktop_opener.h"

#include "toolkit/handler.h"
#include "toolkit/seam_recorder.h"

#include <QCoreApplication>
#include <QProcess>

void OpenWithShell(const std::string& path, std::function<void()> failed) {
    if (SeamRecorder* recorder = SeamRecorder::Installed()) {
        recorder->opened.push_back(path);
        if (!recorder->NextOpenResult()) {
            failed();
        }
        return;
    }
    // QDesktopServices only starts the opener, and the opener fails after starting when no
    // viewer takes the file: only its exit status tells. The process belongs to the
    // application, so the window that asked may close meanwhile.
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QStringLiteral("xdg-open"));
    opener->setArguments({QString::fromStdString(path)});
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
