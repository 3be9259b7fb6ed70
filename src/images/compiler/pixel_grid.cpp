#include "pixel_grid.h"

#include <array>
#include <charconv>
#include <optional>

namespace {

constexpr int MaxSide = 256;

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (pos < line.size()) {
        while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) {
            ++pos;
        }
        const auto start = pos;
        while (pos < line.size() && line[pos] != ' ' && line[pos] != '\t') {
            ++pos;
        }
        if (pos > start) {
            words.push_back(line.substr(start, pos - start));
        }
    }
    return words;
}

std::optional<int> ParseInt(std::string_view word) {
    int value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc() || ptr != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::uint32_t> ParseColour(std::string_view word) {
    if (word.size() != 6) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value, 16);
    if (ec != std::errc() || ptr != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

void PutBgr(std::vector<std::uint8_t>& out, std::uint32_t rgb) {
    out.push_back(static_cast<std::uint8_t>(rgb & 0xFF));
    out.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFF));
    out.push_back(static_cast<std::uint8_t>((rgb >> 16) & 0xFF));
}

} // namespace

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (lower(a[k]) != lower(b[k])) {
            return false;
        }
    }
    return true;
}

PixelGrid ParsePixelGrid(std::string_view text, std::string_view sourceName,
                         std::vector<std::string>& errors) {
    PixelGrid grid;
    const auto lines = SplitLines(text);
    std::array<int, 256> indexOf{};
    indexOf.fill(-1);
    const auto fail = [&](std::size_t lineIndex, const std::string& message) {
        errors.push_back(std::string(sourceName) + ":" + std::to_string(lineIndex + 1) + ": " + message);
    };
    const auto errorsBefore = errors.size();

    std::size_t i = 0;
    bool rowsSeen = false;
    for (; i < lines.size() && !rowsSeen; ++i) {
        const auto words = Words(lines[i]);
        if (words.empty() || words[0].front() == '#') {
            continue;
        }
        const auto key = words[0];
        if (key == "rows" && words.size() == 1) {
            rowsSeen = true;
        } else if (key == "name" && words.size() == 2) {
            grid.name = std::string(words[1]);
        } else if (key == "size" && words.size() == 3) {
            const auto w = ParseInt(words[1]);
            const auto h = ParseInt(words[2]);
            if (!w || !h || *w < 1 || *h < 1 || *w > MaxSide || *h > MaxSide) {
                fail(i, "size must be two whole numbers from 1 to " + std::to_string(MaxSide));
            } else {
                grid.width = *w;
                grid.height = *h;
            }
        } else if (key == "bits" && words.size() == 2) {
            const auto bits = ParseInt(words[1]);
            if (!bits || (*bits != 4 && *bits != 24)) {
                fail(i, "bits must be 4 or 24");
            } else {
                grid.bitsPerPixel = *bits;
            }
        } else if (key == "colour" && words.size() == 3 && words[1].size() == 1) {
            const auto symbol = static_cast<unsigned char>(words[1][0]);
            const auto rgb = ParseColour(words[2]);
            if (!rgb) {
                fail(i, "a colour is six hexadecimal digits RRGGBB");
            } else if (indexOf[symbol] >= 0) {
                fail(i, std::string("colour '") + static_cast<char>(symbol) + "' declared twice");
            } else {
                indexOf[symbol] = static_cast<int>(grid.palette.size());
                grid.palette.push_back(*rgb);
            }
        } else {
            fail(i, "expected name, size, bits, colour or rows");
        }
    }

    if (grid.name.empty()) {
        fail(0, "no name");
    }
    if (grid.width == 0) {
        fail(0, "no size");
    }
    if (grid.bitsPerPixel == 0) {
        fail(0, "no bits");
    }
    if (grid.bitsPerPixel == 4 && grid.palette.size() > 16) {
        fail(0, "a 4-bit image has at most 16 colours");
    }
    if (!rowsSeen) {
        fail(lines.empty() ? 0 : lines.size() - 1, "no rows");
    }
    if (errors.size() != errorsBefore) {
        return grid;
    }

    std::size_t last = lines.size();
    while (last > i && lines[last - 1].empty()) {
        --last;
    }
    if (last - i != static_cast<std::size_t>(grid.height)) {
        fail(i, "expected " + std::to_string(grid.height) + " rows, found " + std::to_string(last - i));
        return grid;
    }
    grid.pixels.reserve(static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height));
    for (; i < last; ++i) {
        const auto row = lines[i];
        if (row.size() != static_cast<std::size_t>(grid.width)) {
            fail(i,
                 "expected " + std::to_string(grid.width) + " pixels, found " + std::to_string(row.size()));
            continue;
        }
        for (const char c : row) {
            const int index = indexOf[static_cast<unsigned char>(c)];
            if (index < 0) {
                fail(i, std::string("undeclared colour '") + c + "'");
                break;
            }
            grid.pixels.push_back(static_cast<std::uint8_t>(index));
        }
    }
    return grid;
}

std::vector<std::uint8_t> EncodeBmp(const PixelGrid& grid) {
    const auto width = static_cast<std::uint32_t>(grid.width);
    const auto height = static_cast<std::uint32_t>(grid.height);
    const bool paletted = grid.bitsPerPixel == 4;
    const std::uint32_t rowBytes = paletted ? (width + 1) / 2 : width * 3;
    const std::uint32_t stride = (rowBytes + 3) / 4 * 4;
    const std::uint32_t offset = 14 + 40 + (paletted ? 16 * 4 : 0);
    const std::uint32_t fileSize = offset + stride * height;

    std::vector<std::uint8_t> out;
    out.reserve(fileSize);
    out.push_back('B');
    out.push_back('M');
    PutU32(out, fileSize);
    PutU32(out, 0);
    PutU32(out, offset);

    PutU32(out, 40);
    PutU32(out, width);
    PutU32(out, height); // positive: bottom row first
    PutU16(out, 1);
    PutU16(out, static_cast<std::uint32_t>(grid.bitsPerPixel));
    PutU32(out, 0); // BI_RGB
    PutU32(out, stride * height);
    PutU32(out, 2835); // 72 dpi
    PutU32(out, 2835);
    PutU32(out, paletted ? 16 : 0); // the whole palette is written, unused entries black
    PutU32(out, 0);

    if (paletted) {
        for (std::size_t k = 0; k < 16; ++k) {
            PutBgr(out, k < grid.palette.size() ? grid.palette[k] : 0);
            out.push_back(0);
        }
    }
    for (std::uint32_t y = height; y-- > 0;) {
        const std::uint8_t* row = grid.pixels.data() + static_cast<std::size_t>(y) * width;
        const auto rowStart = out.size();
        if (paletted) {
            for (std::uint32_t x = 0; x < width; x += 2) {
                const auto high = row[x];
                const auto low = x + 1 < width ? row[x + 1] : 0;
                out.push_back(static_cast<std::uint8_t>((high << 4) | low));
            }
        } else {
            for (std::uint32_t x = 0; x < width; ++x) {
                PutBgr(out, grid.palette[row[x]]);
            }
        }
        out.resize(rowStart + stride, 0);
    }
    return out;
}
