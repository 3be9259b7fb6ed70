#include "toolkit/file_grid.h"

#include <QHeaderView>
#include <QString>
#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

// Wildcards over characters, not bytes, so '?' stands for one accented letter too.
bool Matches(const QList<uint>& name, const QList<uint>& mask) {
    qsizetype n = 0, m = 0;
    qsizetype starMask = -1, starName = 0;
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == '?' || mask[m] == name[n])) {
            ++n;
            ++m;
        } else if (m < mask.size() && mask[m] == '*') {
            starMask = m++;
            starName = n;
        } else if (starMask >= 0) {
            m = starMask + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    while (m < mask.size() && mask[m] == '*') {
        ++m;
    }
    return m == mask.size();
}

} // namespace

FileGrid::FileGrid(QWidget* parent, const std::string& name) : StringGrid(parent, name) {
    SetColumnCount(1);
    SetRowSelect(true);
    SetGridLines(false);
    horizontalHeader()->setStretchLastSection(true);
}

void FileGrid::SetDirectory(const std::string& directory) {
    directory_ = directory;
}

void FileGrid::SetMask(const std::string& mask) {
    mask_ = mask;
}

bool FileGrid::MatchesMask(const std::string& name, const std::string& mask) {
    return Matches(QString::fromStdString(name).toUcs4(), QString::fromStdString(mask).toUcs4());
}

void FileGrid::Refresh() {
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    fs::directory_iterator entries(directory_.empty() ? fs::path(".") : fs::path(directory_), error);
    for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
        std::error_code statusError;
        const std::string name = entries->path().filename().string();
        if (fs::is_regular_file(entries->status(statusError)) && MatchesMask(name, mask_)) {
            names.push_back(name);
        }
    }
    std::sort(names.begin(), names.end());
    BeginUpdate();
    SetFocusRow(-1);
    SetRowCount(0);
    SetRowCount(static_cast<int>(names.size()));
    for (std::size_t row = 0; row < names.size(); ++row) {
        SetCell(0, static_cast<int>(row), names[row]);
    }
    EndUpdate();
}

std::string FileGrid::FileName(int row) const {
    return Cell(0, row);
}

std::string FileGrid::FocusedFileName() const {
    const int row = FocusRow();
    return row >= 0 ? FileName(row) : std::string();
}
