#include "quantities/text_store.h"

#include "base/errors.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Reads the file's little-endian fields without ever going past its end.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t Left() const { return bytes_.size() - pos_; }

    bool Int32(std::int32_t& value) {
        if (Left() < 4) {
            return false;
        }
        const std::uint32_t u = static_cast<std::uint32_t>(bytes_[pos_]) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 1]) << 8) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 2]) << 16) |
                                (static_cast<std::uint32_t>(bytes_[pos_ + 3]) << 24);
        pos_ += 4;
        value = static_cast<std::int32_t>(u);
        return true;
    }

    // The length is checked against the bytes left before the string is allocated.
    bool ReadLangString(std::string& text) {
        std::int32_t length = 0;
        if (!Int32(length)) {
            return false;
        }
        if (length < 1) {
            text.clear();
            return true;
        }
        if (static_cast<std::size_t>(length) > Left()) {
            return false;
        }
        text.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), static_cast<std::size_t>(length));
        pos_ += static_cast<std::size_t>(length);
        return true;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

} // namespace

void CreateTextLists() {
    if (!TextLists) {
        TextLists = std::make_unique<std::array<std::vector<std::string>, TextListCount>>();
    }
}

void ClearTextLists() {
    if (TextLists) {
        for (auto& list : *TextLists) {
            list.clear();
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
            const std::size_t possible = reader.Left() / (4u * static_cast<std::size_t>(block.count));
            const std::size_t expected = std::min(static_cast<std::size_t>(count), possible);
            for (int l = 0; l < block.count; ++l) {
                auto& list = lists[static_cast<std::size_t>(block.first + l)];
                list.reserve(list.size() + expected);
            }
        }
        for (std::int32_t record = 0; record < count; ++record) {
            for (int l = 0; l < block.count; ++l) {
                if (!reader.ReadLangString(text)) {
                    return false;
                }
                lists[static_cast<std::size_t>(block.first + l)].push_back(text);
            }
        }
    }
    return true;
}

bool LoadLanguageFile() {
    std::error_code ec;
    if (!std::filesystem::exists(LanguageFilePath, ec)) {
        return true;
    }
    // A directory opens on Linux and only fails at the first read; it is no file to load.
    std::ifstream file(LanguageFilePath, std::ios::binary);
    if (!file || std::filesystem::is_directory(LanguageFilePath, ec)) {
        throw FileOpenError(LanguageFilePath);
    }
    std::vector<std::uint8_t> bytes;
    try {
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    } catch (const std::exception&) {
        return false;
    }
    if (file.bad()) {
        return false;
    }
    if (bytes.empty()) {
        return true;
    }
    return LoadLanguageBytes(bytes);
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
