// Writes the fuzzer's seed corpus into the directory given: a small language file the start-up
// accepts, files cut or forged in the ways a loader must survive, and a copy of each file given
// after the directory (the program's own language files), so that mutation starts from files
// that reach the conversions.
#include "base/byte_codec.h"
#include "base/language_layout.h"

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

// Enough items for every fixed item the windows read (at most item 25, of the calculator's
// texts); a category's names as many as it has quantities.
int RecordsOfTextBlock(int block) {
    const int category = block - QuantityNamesFirstList;
    if (category >= 0 && category < CategoryCount) {
        return QuantityCount(category);
    }
    return block == GasConditionsList ? 6 : 26;
}

// A quantity's units: three, the five temperature scales, or for the quantities with kinds two
// units past the first of the last kind group. Each group's first unit has the factor 1.
void QuantityBlock(ByteWriter& out, const QuantityLayout& q) {
    const KindGroups& kinds = q.kinds;
    const int units = kinds.count > 0 ? kinds.starts[static_cast<std::size_t>(kinds.count - 1)] + 2
                      : q.className == "TUnitTemp" ? 5
                                                   : 3;
    out.Int32(units);
    for (int unit = 0; unit < units; ++unit) {
        int kind = 1;
        bool groupStart = unit == 0;
        for (int g = 0; g < kinds.count; ++g) {
            const int start = kinds.starts[static_cast<std::size_t>(g)];
            if (unit >= start) {
                kind = g + 1;
                groupStart = unit == start;
            }
        }
        out.CountedString(unit == 0 && !q.unit0Symbol.empty() ? std::string(q.unit0Symbol)
                                                              : "u" + std::to_string(unit));
        out.CountedString(groupStart ? "1" : unit % 2 == 0 ? "0.3048" : "1.5E3");
        out.CountedString(std::to_string(unit % 7));
        out.CountedString("unit " + std::to_string(unit));
        if (kinds.count > 0) {
            out.CountedString(std::to_string(kind));
        }
    }
}

// A file the start-up accepts, every quantity with the units its rules are reached through.
std::string AcceptedFile() {
    ByteWriter out;
    for (int block = 0; block < LanguageBlockCount; ++block) {
        const int quantity = block - QuantityBlockBase;
        if (quantity >= 0 && quantity < QuantityTotal) {
            QuantityBlock(out, QuantityAt(quantity));
            continue;
        }
        const BlockLists lists = LanguageBlock(block);
        const int records = lists.count == 1 || block == GasConditionsList ? RecordsOfTextBlock(block) : 1;
        out.Int32(records);
        for (int record = 0; record < records * lists.count; ++record) {
            out.CountedString("text " + std::to_string(record));
        }
    }
    return out.Take();
}

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

// language_file_seeds DIR [LANGUAGE_FILE...]
int main(int argc, char** argv) {
    if (argc < 2) {
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    for (int i = 2; i < argc; ++i) {
        const std::filesystem::path file = argv[i];
        std::error_code ec;
        std::filesystem::copy_file(file, dir / file.filename(),
                                   std::filesystem::copy_options::overwrite_existing, ec);
        if (ec) {
            return 1;
        }
    }
    const std::string accepted = AcceptedFile();
    Write(dir / "accepted", accepted);
    Write(dir / "empty_blocks", ThenEmptyBlocks({}, LanguageBlockCount));
    Write(dir / "one_string",
          ThenEmptyBlocks(ByteWriter().Int32(1).CountedString("abc"), LanguageBlockCount - 1));
    Write(dir / "negative_counts",
          ThenEmptyBlocks(ByteWriter().Int32(-1).Int32(-2147483647 - 1).Int32(1).Int32(-4),
                          LanguageBlockCount - 3));
    Write(dir / "huge_length", ByteWriter().Int32(1).Int32(0x7fffffff).CountedString("x").Text());
    Write(dir / "huge_count", ByteWriter().Int32(0x7fffffff).CountedString("a").CountedString("b").Text());
    Write(dir / "cut_string",
          ByteWriter().Int32(2).CountedString("ok").Int32(10).CountedString("abc").Text());
    Write(dir / "trailing_bytes", accepted + std::string("\x01\x02\x03\x04\x05\x06\x07"));
    Write(dir / "cut_accepted", accepted.substr(0, accepted.size() / 2));
    return 0;
}
