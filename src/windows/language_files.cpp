#include "windows/language_files.h"

#include "base/byte_codec.h"
#include "base/file_io.h"
#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "toolkit/program_dir.h"

#include <QFileInfo>
#include <cstdint>
#include <vector>

namespace {

// The lists the menus read and how many items each must hold.
struct RequiredList {
    int list;
    int items;
};

constexpr RequiredList MenuLists[] = {
    {MenuBarList, 9},
    {FileMenuList, 9},
    {LanguageMenuList, 2},
    {TablesMenuList, 3},
    {SIMenuList, 6},
    {HelpMenuList, 3},
    {QuantityNamesFirstList + 0, QuantityCount(0)},
    {QuantityNamesFirstList + 1, QuantityCount(1)},
    {QuantityNamesFirstList + 2, QuantityCount(2)},
    {QuantityNamesFirstList + 3, QuantityCount(3)},
    {QuantityNamesFirstList + 4, QuantityCount(4)},
    {QuantityNamesFirstList + 5, QuantityCount(5)},
};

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

std::string MissingMenuItem() {
    for (const RequiredList& required : MenuLists) {
        if (TextCount(required.list) < required.items) {
            return "text list " + std::to_string(required.list) + " has " +
                   std::to_string(TextCount(required.list)) + " items instead of " +
                   std::to_string(required.items);
        }
    }
    return {};
}

LanguageStoreSwitch::LanguageStoreSwitch(char letter)
    : previous_(StoreBytes()), previousPath_(LanguageFilePath) {
    const std::string path = ProgramDir + LanguageFileName(letter);
    // Read as a regular file only: a FIFO of that name would hold up the program for ever.
    std::string content;
    switch (ReadRegularFile(path, content)) {
    case FileReadOutcome::Missing:
        problem_ = "the file does not exist";
        return;
    case FileReadOutcome::NotOpened:
        problem_ = "Unable to open file \"" + path + "\"";
        return;
    case FileReadOutcome::ReadFailed:
        problem_ = "it could not be read";
        return;
    case FileReadOutcome::Read:
        break;
    }
    ClearTextLists();
    if (!LoadLanguageBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()))) {
        problem_ = "it is cut short or malformed";
    } else {
        problem_ = MissingMenuItem();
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
