#include "temp_dir.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    const fs::path base = fs::temp_directory_path();
    for (int attempt = 0; attempt < 1000; ++attempt) {
        fs::path candidate =
            base / ("vk-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        if (fs::create_directory(candidate)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary directory");
}

TempDir::~TempDir() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string TempDir::PathWithSeparator() const {
    return path_.string() + "/";
}

std::vector<std::string> TempDir::Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(path_)) {
        names.push_back(entry.path().lexically_relative(path_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

std::vector<std::uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

LangBytes& LangBytes::Int32(std::int32_t value) {
    writer_.Int32(value);
    return *this;
}

LangBytes& LangBytes::String(std::string_view text) {
    writer_.CountedString(text);
    return *this;
}

LangBytes& LangBytes::Raw(std::initializer_list<std::uint8_t> bytes) {
    writer_.Raw(std::span(bytes.begin(), bytes.size()));
    return *this;
}

LangBytes& LangBytes::Block(const std::vector<std::vector<std::string>>& records) {
    Int32(static_cast<std::int32_t>(records.size()));
    for (const auto& record : records) {
        for (const auto& text : record) {
            String(text);
        }
    }
    return *this;
}

LangBytes& LangBytes::EmptyBlocks(int count) {
    for (int i = 0; i < count; ++i) {
        Int32(0);
    }
    return *this;
}

std::vector<std::uint8_t> LangBytes::Bytes() const {
    return {writer_.Bytes().begin(), writer_.Bytes().end()};
}
