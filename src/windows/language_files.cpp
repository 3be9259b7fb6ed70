#include "windows/language_files.h"

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "base/language_layout.h"
#include "quantities/language_check.h"
#include "quantities/text_store.h"
#include "toolkit/program_dir.h"

#include <QFileInfo>
#include <cstdint>
#include <vector>

namespace {

// The store written back in the language file's own format, so that it can be reloaded as
// it stands.
ByteWriter StoreBytes() {
    ByteWriter bytes;
    for (int block = 0; block < LanguageBlockCount; ++block) {
        const BlockLists lists = LanguageBlock(block);
        const int records = TextCount(lists.first);
        bytes.Int32(records);
        for (int record = 0; record < records; ++record) {
            for (int list = lists.first; list < lists.first + lists.count; ++list) {
                bytes.CountedString(TextItem(list, record));
            }
        }
    }
    return bytes;
}

} // namespace

std::string LanguageFileName(char letter) {
    return letter == 'E' ? "TolvTextE" : "TolvTextF";
}

bool LanguageFileExists(char letter) {
    return QFileInfo::exists(QString::fromStdString(ProgramDir + LanguageFileName(letter)));
}

LanguageStoreSwitch::LanguageStoreSwitch(char letter)
    : previous_(StoreBytes()), previousPath_(LanguageFilePath) {
    const std::string path = ProgramDir + LanguageFileName(letter);
    // Read as a regular file only: a FIFO of that name would hold up the program for ever.
    std::string content;
    switch (ReadRegularFile(path, content, MaxLanguageFileBytes + 1)) {
    case FileReadOutcome::Missing:
        problem_ = "the file does not exist";
        return;
    case FileReadOutcome::NotRegular:
    case FileReadOutcome::NotOpened:
        problem_ = "Unable to open file \"" + path + "\"";
        return;
    case FileReadOutcome::ReadFailed:
        problem_ = "it could not be read";
        return;
    case FileReadOutcome::Read:
        break;
    }
    if (content.size() > MaxLanguageFileBytes) {
        problem_ = LanguageProblem(false);
        return;
    }
    ClearTextLists();
    problem_ = LanguageProblem(
        LoadLanguageBytes(std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size())));
    if (!problem_.empty()) {
        Undo();
        return;
    }
    LanguageFilePath = path;
}

void LanguageStoreSwitch::Undo() {
    ClearTextLists();
    LoadLanguageBytes(previous_.Bytes());
    LanguageFilePath = previousPath_;
}
