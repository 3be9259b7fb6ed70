// Writes a few small language files, well formed and malformed, as the fuzzer's seed corpus.
#include "base/byte_codec.h"
#include "base/language_layout.h"
#include "quantities/text_store.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace {

// What out holds, then count blocks with no record.
std::string ThenEmptyBlocks(ByteWriter out, int count) {
    for (int i = 0; i < count; ++i) {
        out.Int32(0);
    }
    return out.Take();
}

// One record in each block, as many strings as the block's group has lists.
std::string FullFile() {
    ByteWriter out;
    for (int block = 0; block < LanguageBlockCount; ++block) {
        const int width = LanguageBlock(block).count;
        out.Int32(1);
        for (int s = 0; s < width; ++s) {
            out.CountedString(s == 1 ? "0.3048" : "unit");
        }
    }
    return out.Take();
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    const std::string full = FullFile();
    Write(dir / "full", full);
    Write(dir / "empty_blocks", ThenEmptyBlocks({}, LanguageBlockCount));
    Write(dir / "one_string", ThenEmptyBlocks(ByteWriter().Int32(1).CountedString("abc"), LanguageBlockCount - 1));
    Write(dir / "negative_counts",
          ThenEmptyBlocks(ByteWriter().Int32(-1).Int32(-2147483647 - 1).Int32(1).Int32(-4), LanguageBlockCount - 3));
    Write(dir / "huge_length", ByteWriter().Int32(1).Int32(0x7fffffff).CountedString("x").Text());
    Write(dir / "huge_count", ByteWriter().Int32(0x7fffffff).CountedString("a").CountedString("b").Text());
    Write(dir / "cut_string",
          ByteWriter().Int32(2).CountedString("ok").Int32(10).CountedString("abc").Text());
    Write(dir / "trailing_bytes", full + std::string("\x01\x02\x03\x04\x05\x06\x07"));
    Write(dir / "cut_full", full.substr(0, full.size() / 2));
    return 0;
}
