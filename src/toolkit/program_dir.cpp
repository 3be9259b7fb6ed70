#include "toolkit/program_dir.h"

#include <QCoreApplication>

std::string ProgramDir;

std::string ExecutableDir() {
    std::string dir = QCoreApplication::applicationDirPath().toStdString();
    if (dir.empty() || dir.back() != '/') {
        dir += '/';
    }
    return dir;
}

void SetProgramDir(std::string dir) {
    if (!dir.empty() && dir.back() != '/') {
        dir += '/';
    }
    ProgramDir = std::move(dir);
}
