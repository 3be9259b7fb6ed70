#include "windows/language_files.h"

#include "base/byte_codec.h"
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
    // The current texts are given up only once the new file is read whole.
    switch (LoadLanguageFileAt(path, [] { ClearTextLists(); })) {
    case LanguageFileOutcome::Missing:
        problem_ = "the file does not exist";
        return;
    case LanguageFileOutcome::NotRegular:
        problem_ = "Unable to open file \"" + path + "\"";
        return;
    case LanguageFileOutcome::Unreadable:
        problem_ = "it could not be read";
        return;
    case LanguageFileOutcome::TooLarge:
        problem_ = LanguageProblem(false);
        return;
    case LanguageFileOutcome::Malformed:
        problem_ = LanguageProblem(false);
        break;
    case LanguageFileOutcome::Loaded:
        problem_ = LanguageProblem(true);
        break;
    }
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
