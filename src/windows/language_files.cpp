#include "windows/language_files.h"

#include "base/byte_codec.h"
#include "base/file_io.h"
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

constexpr RequiredList MenuLists[] = {{0, 9}, {1, 9},   {2, 2},  {4, 3},   {5, 6},  {6, 3},
                                      {9, 6}, {10, 21}, {11, 7}, {12, 16}, {13, 2}, {14, 3}};

constexpr int BlockCount = 112;

// The store written back in the language file's own format, so that it can be reloaded as
// it stands.
ByteWriter StoreBytes() {
    ByteWriter bytes;
    for (int block = 0; block < BlockCount; ++block) {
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

std::string SwitchLanguageStore(char letter) {
    const std::string path = ProgramDir + LanguageFileName(letter);
    // Read as a regular file only: a FIFO of that name would hold up the program for ever.
    std::string content;
    switch (ReadRegularFile(path, content)) {
    case FileReadOutcome::Missing:
        return "the file does not exist";
    case FileReadOutcome::NotOpened:
        return "Unable to open file \"" + path + "\"";
    case FileReadOutcome::ReadFailed:
        return "it could not be read";
    case FileReadOutcome::Read:
        break;
    }
    const ByteWriter current = StoreBytes();
    ClearTextLists();
    std::string problem;
    if (!LoadLanguageBytes(
            std::span(reinterpret_cast<const std::uint8_t*>(content.data()), content.size()))) {
        problem = "it is cut short or malformed";
    } else {
        problem = MissingMenuItem();
    }
    if (!problem.empty()) {
        ClearTextLists();
        LoadLanguageBytes(current.Bytes());
        return problem;
    }
    LanguageFilePath = path;
    return {};
}
