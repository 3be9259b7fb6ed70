#include "quantities/text_store.h"

#include "base/byte_codec.h"
#include "base/errors.h"
#include "base/file_io.h"

#include <algorithm>
#include <array>
#include <memory>

std::string LanguageFilePath;

namespace {

std::unique_ptr<std::array<std::vector<std::string>, TextListCount>> TextLists;

std::vector<std::string>& List(int list) {
    if (!TextLists || list < 0 || list >= TextListCount) {
        throw ListIndexError(list);
    }
    return (*TextLists)[static_cast<std::size_t>(list)];
}

} // namespace

void CreateTextLists() {
    if (!TextLists) {
        TextLists = std::make_unique<std::array<std::vector<std::string>, TextListCount>>();
    }
}

void ClearTextLists() {
    if (TextLists) {
        // Swapped out, not cleared: a cleared list would keep its room for the whole run.
        for (auto& list : *TextLists) {
            std::vector<std::string>().swap(list);
        }
    }
}

void FreeTextLists() {
    TextLists.reset();
}

bool LoadLanguageBytes(std::span<const std::uint8_t> bytes) {
    CreateTextLists();
    auto& lists = *TextLists;
    ByteReader reader(bytes);
    std::string text;
    for (int b = 0; b < LanguageBlockCount; ++b) {
        const BlockLists block = LanguageBlock(b);
        std::int32_t count = 0;
        if (!reader.Int32(count)) {
            return false;
        }
        // A record takes at least four bytes per string, so a count beyond that fails below
        // at the first short read; reserving only what the bytes can hold keeps a forged count
        // from allocating.
        if (count >= 1) {
            const std::size_t expected =
                std::min(static_cast<std::size_t>(count),
                         reader.MostItems(4u * static_cast<std::size_t>(block.count)));
            for (int l = 0; l < block.count; ++l) {
                auto& list = lists[static_cast<std::size_t>(block.first + l)];
                list.reserve(list.size() + expected);
            }
        }
        for (std::int32_t record = 0; record < count; ++record) {
            for (int l = 0; l < block.count; ++l) {
                if (!reader.CountedString(text)) {
                    return false;
                }
                lists[static_cast<std::size_t>(block.first + l)].push_back(text);
            }
        }
    }
    return true;
}

LanguageFileOutcome LoadLanguageFileAt(const std::string& path, const std::function<void()>& beforeLoad) {
    // Read as a regular file only: a FIFO or device of that name would hold up the start-up or a
    // language switch, and a directory is no file to load.
    std::string bytes;
    switch (ReadRegularFile(path, bytes, MaxLanguageFileBytes)) {
    case FileReadOutcome::Missing:
        return LanguageFileOutcome::Missing;
    case FileReadOutcome::NotRegular:
    case FileReadOutcome::AccessDenied:
    case FileReadOutcome::NotOpened:
        return LanguageFileOutcome::NotRegular;
    case FileReadOutcome::TooLarge:
        return LanguageFileOutcome::TooLarge;
    case FileReadOutcome::ReadFailed:
        return LanguageFileOutcome::Unreadable;
    case FileReadOutcome::Read:
        break;
    }
    if (beforeLoad) {
        beforeLoad();
    }
    if (bytes.empty()) {
        return LanguageFileOutcome::Loaded;
    }
    return LoadLanguageBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()))
               ? LanguageFileOutcome::Loaded
               : LanguageFileOutcome::Malformed;
}

bool LoadLanguageFile() {
    switch (LoadLanguageFileAt(LanguageFilePath)) {
    case LanguageFileOutcome::Loaded:
    case LanguageFileOutcome::Missing:
        return true;
    case LanguageFileOutcome::NotRegular:
        throw FileOpenError(LanguageFilePath);
    case LanguageFileOutcome::TooLarge:
    case LanguageFileOutcome::Unreadable:
    case LanguageFileOutcome::Malformed:
        break;
    }
    return false;
}

const std::string& TextItem(int list, int item) {
    const auto& items = List(list);
    if (item < 0 || static_cast<std::size_t>(item) >= items.size()) {
        throw ListIndexError(item);
    }
    return items[static_cast<std::size_t>(item)];
}

int TextCount(int list) {
    return static_cast<int>(List(list).size());
}

const std::vector<std::string>& TextListItems(int list) {
    return List(list);
}
