/*
 * Compiles the language sources under a directory into English and French record blocks,
 * collecting every problem as a located message instead of stopping at the first. Compiler::Run
 * reads the per-quantity unit files first, which fill the quantity blocks and the quantity-name
 * blocks, then the text files of each language, then compares record counts between the two
 * languages, and finally applies the rules of checks.txt to the finished blocks. Each step writes
 * into the shared result_ and the per-language maps of which file opened which block, so the later
 * steps read what the earlier ones filled. EncodeLanguage then turns one language's blocks into a
 * flat byte stream.
 */
#include "lang_compiler.h"

#include "base/byte_codec.h"
#include "base/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// The rows of the units-of-one-quantity window.
constexpr int UnitWindowRows = 21;

// The kind group unit `unit` belongs to, 0 for the first.
int KindGroupOf(const KindGroups& kinds, int unit) {
    // Keeps the last group whose start is at or below unit, so with starts {0, 5, 9} unit 7 gives
    // group 1 and unit 9 gives group 2; a unit below every start stays in group 0.
    int group = 0;
    for (int g = 0; g < kinds.count; ++g) {
        if (unit >= kinds.starts[static_cast<std::size_t>(g)]) {
            group = g;
        }
    }
    return group;
}

// True only for the unit a group starts at: with starts {0, 5, 9}, units 0, 5 and 9.
bool StartsKindGroup(const KindGroups& kinds, int unit) {
    return kinds.starts[static_cast<std::size_t>(KindGroupOf(kinds, unit))] == unit;
}

// The English symbols that temperature units 0 to 4 must carry, checked in ReadQuantity, which
// also requires exactly five units.
const std::array<const char*, 5> TemperatureSymbols{"K", "°C", "°F", "°R", "°Ré"};

// Strips spaces, tabs and carriage returns at both ends only; blanks inside the text stay.
std::string Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return std::string(s);
}

// Always returns at least one field, even for an empty line, so symbols[0] always exists in
// ReadQuantity. Each field is trimmed, so "m |  1 | 0" with separator " | " gives {"m", "1", "0"};
// two separators in a row give an empty field.
std::vector<std::string> SplitFields(std::string_view line, std::string_view separator) {
    std::vector<std::string> fields;
    for (;;) {
        const auto pos = line.find(separator);
        if (pos == std::string_view::npos) {
            fields.push_back(Trim(line));
            return fields;
        }
        fields.push_back(Trim(line.substr(0, pos)));
        line.remove_prefix(pos + separator.size());
    }
}

// A field written as two double quotes stands for an empty string; any other text, quotes
// included, is kept as written.
std::string Unquote(const std::string& s) {
    return s == "\"\"" ? std::string() : s;
}

// Accepts only a whole string of decimal digits with an optional leading minus: empty text, a plus
// sign, blanks, trailing characters or a value beyond int give nothing, while "07" still parses as
// 7.
std::optional<int> ParseInt(std::string_view s) {
    int value = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) {
        return std::nullopt;
    }
    return value;
}

// Decimal text of v; 24 characters hold any 64-bit value with its sign.
std::string IntText(long long v) {
    char buffer[24];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

// Drops one trailing carriage return per line so CRLF files compare like LF ones; a file that
// cannot be opened gives no lines.
std::vector<std::string> ReadLines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Only a '#' in the first column marks a comment; a line of blanks alone also counts as blank.
bool IsCommentOrBlank(const std::string& line) {
    return line.empty() || line[0] == '#' || Trim(line).empty();
}

// Appends errors to the caller's vector through a reference, so that vector must outlive the
// compiler; blocks are indexed by block number in both languages' data.
class Compiler {
public:
    // Maps each block's first list number to its block index, the lookup ReadTextFile uses to
    // resolve an @list line.
    Compiler(const fs::path& langDir, std::vector<std::string>& errors) : langDir_(langDir), errors_(errors) {
        for (int b = 0; b < LanguageBlockCount; ++b) {
            blockByFirstList_[LanguageBlock(b).first] = b;
        }
    }

    // The order is required: the text readers refuse lists that ReadUnits owns, CompareLanguages
    // needs both languages read, and ApplyChecks tests the finished records. Run moves result_ out
    // and returns it even when errors were collected.
    CompiledLanguages Run() {
        ReadUnits();
        ReadTexts("en", result_.english, blockFilesEn_);
        ReadTexts("fr", result_.french, blockFilesFr_);
        CompareLanguages();
        ApplyChecks();
        return std::move(result_);
    }

private:
    // One language's side for ApplyCheck: its blocks, the directory named in messages when no file
    // opened a block, and its map of block to file:line.
    struct Language {
        LanguageData* data;
        const char* dir;
        std::map<int, std::string>* blockFiles;
    };

    std::string Where(const fs::path& file, int line) const {
        std::string rel = fs::relative(file, langDir_.parent_path()).generic_string();
        return line > 0 ? rel + ":" + IntText(line) : rel;
    }

    // Records the problem and carries on; no check stops the compilation.
    void Error(const fs::path& file, int line, const std::string& message) {
        errors_.push_back(Where(file, line) + ": " + message);
    }

    // A factor that does not parse counts as not one; CheckFactor reports the parse failure
    // itself, so it is not reported twice.
    static bool IsOne(const std::string& factor) {
        try {
            return StrToFloatStrict(factor) == 1.0L;
        } catch (const std::exception&) {
            return false;
        }
    }

    // Reports at most one problem per factor, in this order: unparseable, not positive or not
    // finite, outside float's normal range; "1e-40", for instance, is below the smallest normal
    // float of about 1.18e-38.
    void CheckFactor(const fs::path& file, int line, const std::string& factor) {
        long double value = 0;
        try {
            value = StrToFloatStrict(factor);
        } catch (const std::exception&) {
            Error(file, line, "factor \"" + factor + "\" is not a number");
            return;
        }
        // A conversion raises an overflow beyond the single-precision range, which its values,
        // factors and results keep to: a factor outside the range's normal numbers leaves its
        // unit no room to convert.
        if (!std::isfinite(value) || value <= 0) {
            Error(file, line, "factor \"" + factor + "\" must be positive and finite");
        } else if (value < std::numeric_limits<float>::min() || value > std::numeric_limits<float>::max()) {
            Error(file, line, "factor \"" + factor + "\" is outside the single-precision range");
        }
    }

    // Finds one file per quantity number, reads them in quantity order and fills the six
    // quantity-name blocks from their headings.
    void ReadUnits() {
        std::array<std::optional<fs::path>, QuantityTotal> files;
        const fs::path dir = langDir_ / "units";
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            const std::string name = entry.path().filename().string();
            if (entry.path().extension() != ".txt") {
                continue;
            }
            // A name needs at least four characters, two leading digits and an underscore third,
            // so "07_length.txt" gives quantity 7 while "7_length.txt" is refused.
            const auto number = name.size() > 3 && name[2] == '_'
                                    ? ParseInt(std::string_view(name).substr(0, 2))
                                    : std::nullopt;
            if (!number || *number < 0 || *number >= QuantityTotal) {
                Error(entry.path(), 0, "a quantity file is named NN_name.txt with NN from 00 to 54");
                continue;
            }
            // Of two files for one number, the one the directory iteration meets first is kept and
            // the other reported.
            if (files[*number]) {
                Error(entry.path(), 0,
                      "quantity " + IntText(*number) + " is also written in " + Where(*files[*number], 0));
                continue;
            }
            files[*number] = entry.path();
        }
        if (ec) {
            Error(dir, 0, "cannot read the directory");
        }
        std::array<std::vector<std::string>, 6> namesEn, namesFr;
        int q = 0;
        // Quantity numbers run through the categories in order: q is the i-th quantity of category
        // c, counted after all quantities of the categories before it.
        for (int c = 0; c < 6; ++c) {
            for (int i = 0; i < QuantityCount(c); ++i, ++q) {
                // A missing file still adds empty names, so later quantities keep their positions
                // in the name lists.
                if (!files[q]) {
                    Error(dir, 0,
                          "no file for quantity " + IntText(q) + " (" + std::string(QuantityAt(q).className) +
                              ")");
                    namesEn[c].emplace_back();
                    namesFr[c].emplace_back();
                    continue;
                }
                auto [en, fr] = ReadQuantity(q, *files[q]);
                namesEn[c].push_back(en);
                namesFr[c].push_back(fr);
            }
        }
        // Each category's names go, one single-string record per quantity, into block
        // QuantityNamesFirstList + c for both languages.
        for (int c = 0; c < 6; ++c) {
            for (std::size_t i = 0; i < namesEn[c].size(); ++i) {
                result_.english.blocks[QuantityNamesFirstList + c].push_back({namesEn[c][i]});
                result_.french.blocks[QuantityNamesFirstList + c].push_back({namesFr[c][i]});
            }
        }
    }

    // Parses one quantity's unit lines: symbol | factor | status | kind | English | French |
    // source, without the kind field when the quantity has no kinds. Each accepted line adds one
    // record to each language's quantity block; a rejected line adds none. Returns the heading's
    // two names, empty when the heading was missing or malformed.
    std::pair<std::string, std::string> ReadQuantity(int q, const fs::path& file) {
        const QuantityLayout& info = QuantityAt(q);
        const std::string className(info.className);
        const bool kinds = info.kindsList != NoKindsList;
        const std::size_t unitFields = kinds ? 7 : 6;
        const auto lines = ReadLines(file);
        std::string nameEn, nameFr;
        bool heading = false;
        auto& blockEn = result_.english.blocks[QuantityBlockBase + q];
        auto& blockFr = result_.french.blocks[QuantityBlockBase + q];
        // Kind of unit 0 for viscosity; the expected kind of every later group follows from it.
        int firstViscosityKind = 1;
        std::set<std::string> seenNamesEn, seenNamesFr, seenSymbolsEn, seenSymbolsFr;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const int lineNo = static_cast<int>(n) + 1;
            const std::string& line = lines[n];
            if (IsCommentOrBlank(line)) {
                continue;
            }
            // The heading must come first and only once; heading is set even after a malformed one
            // so the units below are not also reported as coming before a heading.
            if (line.rfind("quantity ", 0) == 0) {
                const auto f = SplitFields(std::string_view(line).substr(9), " | ");
                if (heading) {
                    Error(file, lineNo, "a second quantity heading");
                } else if (f.size() != 3 || f[1].empty() || f[2].empty()) {
                    Error(file, lineNo, "the heading is: quantity CLASS | English name | French name");
                } else if (f[0] != className) {
                    Error(file, lineNo, "quantity " + IntText(q) + " is " + className + ", not " + f[0]);
                } else {
                    nameEn = f[1];
                    nameFr = f[2];
                }
                heading = true;
                continue;
            }
            if (!heading) {
                Error(file, lineNo, "the quantity heading must come before the units");
                // Setting heading here reports the missing heading once rather than for every unit
                // after it.
                heading = true;
            }
            const auto f = SplitFields(line, " | ");
            if (f.size() != unitFields) {
                Error(file, lineNo,
                      "a unit has " + IntText(static_cast<long long>(unitFields)) +
                          " fields, this line has " + IntText(static_cast<long long>(f.size())));
                continue;
            }
            // A unit's number is the count of units accepted so far, so a rejected line shifts the
            // numbers of the units after it.
            const int unit = static_cast<int>(blockEn.size());
            // One symbol serves both languages; "EN ~ FR" gives each its own. More than two sides
            // or an empty side is refused.
            const auto symbols = SplitFields(f[0], " ~ ");
            if (symbols.size() > 2 || symbols[0].empty() || symbols.back().empty()) {
                Error(file, lineNo, "the symbol is SYMBOL or ENGLISH ~ FRENCH");
                continue;
            }
            const std::string& symbolEn = symbols[0];
            const std::string& symbolFr = symbols.back();
            const std::string& factor = f[1];
            const std::string& status = f[2];
            const std::string kind = kinds ? f[3] : std::string();
            // Names and source sit at the end, so their indexes move by one with the kind field:
            // 3, 4, 5 without kinds and 4, 5, 6 with them.
            const std::string& en = f[unitFields - 3];
            const std::string& fr = f[unitFields - 2];
            const std::string& source = f[unitFields - 1];
            CheckFactor(file, lineNo, factor);
            if (status.size() != 1 || status[0] < '0' || status[0] > '6') {
                Error(file, lineNo, "status code \"" + status + "\" is not one of 0 to 6");
            }
            if (en.empty() || fr.empty()) {
                Error(file, lineNo, "a unit needs its English and French names");
            }
            if (source.empty()) {
                Error(file, lineNo, "the factor's source is missing");
            }
            // Names and symbols must be unique within the quantity, in each language separately.
            if (!seenNamesEn.insert(en).second || !seenNamesFr.insert(fr).second) {
                Error(file, lineNo, "a unit name is used twice in this quantity");
            }
            if (!seenSymbolsEn.insert(symbolEn).second || !seenSymbolsFr.insert(symbolFr).second) {
                Error(file, lineNo, "a unit symbol is used twice in this quantity");
            }
            if (kinds) {
                // Groups map to kinds from 1, so with starts {0, 5} unit 6 expects kind 2.
                int expected = KindGroupOf(info.kinds, unit) + 1;
                // Viscosity may put either kind first, as long as each group is one kind.
                const auto kindValue = ParseInt(kind);
                if (q == ViscosityQuantity) {
                    if (unit == 0) {
                        firstViscosityKind = kindValue.value_or(1);
                    }
                    // The first group expects the kind unit 0 gave, 1 when it did not parse, and
                    // every later group 3 minus it: if unit 0 is kind 2, the second group expects
                    // kind 1.
                    expected = expected == 1 ? firstViscosityKind : 3 - firstViscosityKind;
                }
                // Comparing the text with the number written back refuses forms such as "01" that
                // ParseInt would accept.
                if (!kindValue || kind != IntText(*kindValue) || *kindValue < 1 ||
                    *kindValue > info.kinds.count) {
                    Error(file, lineNo,
                          "kind \"" + kind + "\" is not one of 1 to " + IntText(info.kinds.count));
                } else if (*kindValue != expected) {
                    Error(file, lineNo, "unit " + IntText(unit) + " must be of kind " + IntText(expected));
                }
                // The first unit of every kind group, not only unit 0, must have factor 1.
                if (StartsKindGroup(info.kinds, unit) && !IsOne(factor)) {
                    Error(file, lineNo, "the first unit of a kind is its reference: factor 1");
                }
            } else if (unit == 0 && !IsOne(factor)) {
                Error(file, lineNo, "unit 0 is the reference unit: factor 1");
            }
            // Checked only when the layout names a symbol for unit 0.
            if (unit == 0 && !info.unit0Symbol.empty() && symbolEn != info.unit0Symbol) {
                Error(file, lineNo, "unit 0 of " + className + " must be " + std::string(info.unit0Symbol));
            }
            if (q == TemperatureQuantity) {
                if (unit < 5 && symbolEn != TemperatureSymbols[unit]) {
                    Error(file, lineNo,
                          "temperature unit " + IntText(unit) + " must be " + TemperatureSymbols[unit]);
                }
                // Compared as text, so "1.0" is refused.
                if (factor != "1") {
                    Error(file, lineNo, "temperature factors are not used and are written \"1\"");
                }
            }
            // Records hold symbol, factor, status and name, then the kind when there is one; the
            // source is checked but not stored, and the kind moves from fourth place on the line
            // to last in the record.
            std::vector<std::string> recEn{symbolEn, factor, status, en};
            std::vector<std::string> recFr{symbolFr, factor, status, fr};
            if (kinds) {
                recEn.push_back(kind);
                recFr.push_back(kind);
            }
            blockEn.push_back(std::move(recEn));
            blockFr.push_back(std::move(recFr));
        }
        const int count = static_cast<int>(blockEn.size());
        if (!heading || nameEn.empty()) {
            Error(file, 0, "the quantity heading is missing");
        }
        if (count == 0) {
            Error(file, 0, "a quantity needs at least one unit");
        } else if (info.scrolls && count < UnitWindowRows) {
            Error(file, 0,
                  "this quantity's unit window scrolls: it needs at least 21 units, it has " +
                      IntText(count));
        } else if (!info.scrolls && count > UnitWindowRows) {
            Error(file, 0,
                  "this quantity's unit window has 21 rows: at most 21 units, it has " + IntText(count));
        }
        // Every kind group must get at least its first unit: with starts {0, 5, 9}, at least 10
        // units.
        const int lastKindStart =
            kinds ? info.kinds.starts[static_cast<std::size_t>(info.kinds.count - 1)] : 0;
        if (kinds && count <= lastKindStart) {
            Error(file, 0, "the last kind starts at unit " + IntText(lastKindStart) + ": too few units");
        }
        if (q == TemperatureQuantity && count != 5) {
            Error(file, 0, "temperature has exactly five scales: K, °C, °F, °R, °Ré");
        }
        return {nameEn, nameFr};
    }

    // A missing or unreadable directory gives no files and no message here; its absence may then
    // show in the comparison and the checks.
    void ReadTexts(const char* language, LanguageData& data, std::map<int, std::string>& blockFiles) {
        const fs::path dir = langDir_ / "texts" / language;
        std::vector<fs::path> files;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(dir, ec)) {
            if (entry.path().extension() == ".txt") {
                files.push_back(entry.path());
            }
        }
        // Sorting by path fixes the order in which files append records, since directory iteration
        // order is unspecified.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            ReadTextFile(file, data, blockFiles);
        }
    }

    // Each @list line opens a block for the records after it, up to the next @list; a record is a
    // plain line split on " | " or a <<< ... >>> multi-line string.
    void ReadTextFile(const fs::path& file, LanguageData& data, std::map<int, std::string>& blockFiles) {
        const auto lines = ReadLines(file);
        int block = -1;
        int width = 0;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const int lineNo = static_cast<int>(n) + 1;
            const std::string& line = lines[n];
            if (IsCommentOrBlank(line)) {
                continue;
            }
            if (line.rfind("@list", 0) == 0) {
                // Cleared before any check, so after a refused @list every record line below
                // reports being before any @list until a valid one comes.
                block = -1;
                const auto number = ParseInt(Trim(std::string_view(line).substr(5)));
                if (!number) {
                    Error(file, lineNo, "@list needs a list number");
                    continue;
                }
                const auto found = blockByFirstList_.find(*number);
                // Refused in this order: no such list, a list inside a block rather than its
                // first, a quantity block, a quantity-names block, or a block already opened in
                // this language by any file.
                if (*number < 0 || *number >= TextListCount) {
                    Error(file, lineNo, "there is no list " + IntText(*number));
                } else if (found == blockByFirstList_.end()) {
                    Error(file, lineNo, "list " + IntText(*number) + " is not the first list of a block");
                } else if (found->second >= QuantityBlockBase &&
                           found->second < QuantityBlockBase + QuantityTotal) {
                    Error(file, lineNo,
                          "list " + IntText(*number) + " belongs to a quantity: write it in lang/units");
                } else if (found->second >= QuantityNamesFirstList &&
                           found->second < QuantityNamesFirstList + CategoryCount) {
                    Error(file, lineNo, "the quantity names come from the headings in lang/units");
                } else if (blockFiles.count(found->second)) {
                    Error(file, lineNo,
                          "list " + IntText(*number) + " is already written in " + blockFiles[found->second]);
                } else {
                    block = found->second;
                    width = LanguageBlock(block).count;
                    // Kept as file:line for the duplicate check, CompareLanguages and ApplyCheck
                    // messages.
                    blockFiles[block] = Where(file, lineNo);
                }
                continue;
            }
            // Lines between <<< and >>> are kept verbatim, neither trimmed nor unquoted, and
            // joined with newlines: lines "a" and " b" give "a\n b".
            if (line == "<<<") {
                std::string text;
                bool closed = false;
                std::size_t m = n + 1;
                for (; m < lines.size(); ++m) {
                    if (lines[m] == ">>>") {
                        closed = true;
                        break;
                    }
                    text += (m > n + 1 ? "\n" : "") + lines[m];
                }
                if (!closed) {
                    Error(file, lineNo, "<<< is not closed by >>>");
                    // An unclosed string ends the reading of this whole file.
                    return;
                }
                if (block < 0) {
                    Error(file, lineNo, "a record before any @list");
                } else if (width != 1) {
                    Error(file, lineNo, "a multi-line string is a whole record of a one-list block");
                } else {
                    data.blocks[block].push_back({text});
                }
                // Reading resumes after the >>> line.
                n = m;
                continue;
            }
            if (block < 0) {
                Error(file, lineNo, "a record before any @list");
                continue;
            }
            // The field count must match the block's width exactly; a shorter line is refused, not
            // padded.
            auto fields = SplitFields(line, " | ");
            if (static_cast<int>(fields.size()) != width) {
                Error(file, lineNo,
                      "a record of this block has " + IntText(width) + " strings, this line has " +
                          IntText(static_cast<long long>(fields.size())));
                continue;
            }
            for (auto& field : fields) {
                field = Unquote(field);
            }
            data.blocks[block].push_back(std::move(fields));
        }
    }

    // A list read by fixed index in one language must be there in the other too.
    void CompareLanguages() {
        for (int b = 0; b < LanguageBlockCount; ++b) {
            const auto en = result_.english.blocks[b].size();
            const auto fr = result_.french.blocks[b].size();
            if (en != fr) {
                const auto first = IntText(LanguageBlock(b).first);
                // Names the file that opened the block, or the language directory when none did.
                // Quantity and quantity-name blocks are always filled in pairs, so only text
                // blocks can differ here.
                const auto where = [&](std::map<int, std::string>& files, const char* dir) {
                    return files.count(b) ? files[b] : std::string("nothing in ") + dir;
                };
                errors_.push_back(where(blockFilesFr_, "lang/texts/fr") + ": list " + first + " has " +
                                  IntText(static_cast<long long>(fr)) + " records in French and " +
                                  IntText(static_cast<long long>(en)) + " in English (" +
                                  where(blockFilesEn_, "lang/texts/en") + ")");
            }
        }
    }

    // Applies each rule of checks.txt in the language directory; a missing file gives no rules.
    void ApplyChecks() {
        const fs::path file = langDir_ / "checks.txt";
        const auto lines = ReadLines(file);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const int lineNo = static_cast<int>(n) + 1;
            const std::string& line = lines[n];
            if (IsCommentOrBlank(line)) {
                continue;
            }
            ApplyCheck(file, lineNo, line);
        }
    }

    // Returns the block holding list and the list's column within that block's records, searching
    // from the last block down: a block with first list 40 and three lists places list 42 at
    // column 2.
    std::optional<std::pair<int, int>> ListPlace(int list) const {
        for (int b = LanguageBlockCount - 1; b >= 0; --b) {
            const auto group = LanguageBlock(b);
            if (list >= group.first && list < group.first + group.count) {
                return std::pair{b, list - group.first};
            }
        }
        return std::nullopt;
    }

    // Rules are "list N exactly K", "list N atleast K" and "item N I" followed by a quoted text;
    // each is tested against both languages.
    void ApplyCheck(const fs::path& file, int lineNo, const std::string& line) {
        std::istringstream words(line);
        std::string verb, listText, second;
        words >> verb >> listText >> second;
        const auto list = ParseInt(listText);
        const auto place = list ? ListPlace(*list) : std::nullopt;
        if (!place) {
            Error(file, lineNo, "the rule needs a list number from 0 to 297");
            return;
        }
        const auto [block, column] = *place;
        std::string rest;
        // For a list rule this is K; for an item rule it is only the first word of the text, which
        // is taken from the quotes instead.
        words >> rest;
        const auto k = ParseInt(rest);
        const std::array<Language, 2> languages{{{&result_.english, "lang/texts/en", &blockFilesEn_},
                                                 {&result_.french, "lang/texts/fr", &blockFilesFr_}}};
        // A malformed rule returns during the English pass, so it is reported once; a failing
        // count or item is reported for each language it fails in.
        for (const auto& lang : languages) {
            const auto& records = lang.data->blocks[block];
            const int count = static_cast<int>(records.size());
            const auto source = lang.blockFiles->count(block) ? (*lang.blockFiles)[block]
                                                              : std::string("nothing in ") + lang.dir;
            if (verb == "list") {
                if (!k || !(second == "exactly" || second == "atleast")) {
                    Error(file, lineNo, "the rule is: list N exactly K, or list N atleast K");
                    return;
                }
                if (second == "exactly" ? count != *k : count < *k) {
                    Error(file, lineNo,
                          "list " + listText + " holds " + IntText(count) + " items, " + second + " " +
                              IntText(*k) + " needed (" + source + ")");
                }
            } else if (verb == "item") {
                const auto item = ParseInt(second);
                // The text runs from the first to the last double quote on the line, so it may
                // itself contain quotes.
                const auto open = line.find('"');
                const auto close = line.rfind('"');
                if (!item || open == std::string::npos || close == open) {
                    Error(file, lineNo, "the rule is: item N I \"text\"");
                    return;
                }
                const std::string text = line.substr(open + 1, close - open - 1);
                if (*item < 0 || *item >= count) {
                    Error(file, lineNo, "list " + listText + " has no item " + second + " (" + source + ")");
                } else if (records[*item][column] != text) {
                    Error(file, lineNo,
                          "list " + listText + " item " + second + " is \"" + records[*item][column] +
                              "\", not \"" + text + "\" (" + source + ")");
                }
            } else {
                Error(file, lineNo, "unknown rule \"" + verb + "\"");
                return;
            }
        }
    }

    fs::path langDir_;
    // Messages are appended here, never cleared.
    std::vector<std::string>& errors_;
    // First list number to block index.
    std::map<int, int> blockByFirstList_;
    // Block index to the file:line of the @list that opened it, per language.
    std::map<int, std::string> blockFilesEn_, blockFilesFr_;
    CompiledLanguages result_;
};

} // namespace

// Errors are appended to the caller's vector; the compiled languages are returned whatever the
// errors.
CompiledLanguages CompileLanguageSources(const fs::path& langDir, std::vector<std::string>& errors) {
    return Compiler(langDir, errors).Run();
}

// Per block in order: the record count through Int32, then every string of every record as a
// counted string. Records carry no string count, so a reader must know each block's width, as the
// synthetic file in the quantities benchmark does.
std::vector<std::uint8_t> EncodeLanguage(const LanguageData& data) {
    ByteWriter out;
    for (const auto& records : data.blocks) {
        out.Int32(static_cast<std::int32_t>(records.size()));
        for (const auto& record : records) {
            for (const auto& s : record) {
                out.CountedString(s);
            }
        }
    }
    return {out.Bytes().begin(), out.Bytes().end()};
}
