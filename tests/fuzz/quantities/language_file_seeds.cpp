// Writes a few small language files, well formed and malformed, as the fuzzer's seed corpus.
#include "quantities/text_store.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

class Bytes {
public:
    Bytes& Int32(std::int32_t value) {
        const auto u = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            data.push_back(static_cast<std::uint8_t>(u >> shift));
        }
        return *this;
    }
    Bytes& String(std::string_view text) {
        Int32(static_cast<std::int32_t>(text.size()));
        data.insert(data.end(), text.begin(), text.end());
        return *this;
    }
    Bytes& Empty(int blocks) {
        for (int i = 0; i < blocks; ++i) {
            Int32(0);
        }
        return *this;
    }
    std::vector<std::uint8_t> data;
};

// One record in each block, as many strings as the block's group has lists.
Bytes FullFile() {
    Bytes b;
    for (int block = 0; block < LanguageBlockCount; ++block) {
        const int width = LanguageBlock(block).count;
        b.Int32(1);
        for (int s = 0; s < width; ++s) {
            b.String(s == 1 ? "0.3048" : "unit");
        }
    }
    return b;
}

void Write(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const auto full = FullFile().data;
    Write(dir / "full", full);
    Write(dir / "empty_blocks", Bytes().Empty(LanguageBlockCount).data);
    Write(dir / "one_string", Bytes().Int32(1).String("abc").Empty(LanguageBlockCount - 1).data);
    Write(dir / "negative_counts",
          Bytes().Int32(-1).Int32(-2147483647 - 1).Int32(1).Int32(-4).Empty(LanguageBlockCount - 3).data);
    Write(dir / "huge_length", Bytes().Int32(1).Int32(0x7fffffff).String("x").data);
    Write(dir / "huge_count", Bytes().Int32(0x7fffffff).String("a").String("b").data);
    Write(dir / "cut_string", Bytes().Int32(2).String("ok").Int32(10).String("abc").data);
    auto trailing = full;
    trailing.insert(trailing.end(), {1, 2, 3, 4, 5, 6, 7});
    Write(dir / "trailing_bytes", trailing);
    Write(dir / "cut_full",
          std::vector<std::uint8_t>(full.begin(), full.begin() + static_cast<long>(full.size() / 2)));
    return 0;
}
