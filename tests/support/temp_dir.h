#pragma once

#include "base/byte_codec.h"

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// A fresh directory removed with everything in it when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    // The directory with a trailing separator, as the program directory is held.
    std::string PathWithSeparator() const;
    std::filesystem::path File(std::string_view name) const { return path_ / name; }
    // Every entry below the directory, as a path relative to it, sorted: what a test checks to
    // see that no temporary file was left anywhere.
    std::vector<std::string> Names() const;

private:
    std::filesystem::path path_;
};

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);
// The whole file as text; empty when it cannot be read.
std::string ReadText(const std::filesystem::path& path);

// Builds language-file bytes by hand: little-endian counts and counted strings.
class LangBytes {
public:
    LangBytes& Int32(std::int32_t value);
    LangBytes& String(std::string_view text); // length, then the bytes
    LangBytes& Raw(std::initializer_list<std::uint8_t> bytes);
    // A block of records: the count, then each record's strings in order.
    LangBytes& Block(const std::vector<std::vector<std::string>>& records);
    // count blocks with no record (a zero count each).
    LangBytes& EmptyBlocks(int count);
    std::vector<std::uint8_t> Bytes() const;

private:
    ByteWriter writer_;
};
