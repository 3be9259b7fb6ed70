// vk_imgc source OUT.cpp GRID...   writes the BMP bytes of the grids, in the order given, as the
//                                  table behind ProgramImages()
// vk_imgc table NAME OUT.cpp GRID... the same behind the function NAME(), for images that are
//                                  registered only while one window exists
// vk_imgc bmp OUT.bmp GRID         writes one grid as a BMP file
#include "base/file_io.h"
#include "pixel_grid.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool ReadText(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

// Written in one step, so a reader during the build never sees half a file.
bool WriteFile(const fs::path& path, std::string_view bytes) {
    return WriteFileAtomically(path.string(), bytes) == FileWriteFailure::None;
}

std::string SourceTable(const std::vector<PixelGrid>& grids, const std::string& function) {
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out = "// Written by vk_imgc from pixel grids: edit the grids, not this file.\n"
                      "#include \"images/program_images.h\"\n\n"
                      "namespace {\n\n";
    for (std::size_t k = 0; k < grids.size(); ++k) {
        const auto bytes = EncodeBmp(grids[k]);
        out += "// " + grids[k].name + "\n";
        out += "constexpr std::uint8_t Image" + std::to_string(k) + "[] = {";
        for (std::size_t b = 0; b < bytes.size(); ++b) {
            out += b % 16 == 0 ? "\n    " : " ";
            out += "0x";
            out += Hex[bytes[b] >> 4];
            out += Hex[bytes[b] & 0xF];
            out += ',';
        }
        out += "\n};\n\n";
    }
    out += "constexpr ProgramImage Images[] = {\n";
    for (std::size_t k = 0; k < grids.size(); ++k) {
        out += "    {\"" + grids[k].name + "\", Image" + std::to_string(k) + "},\n";
    }
    out += "};\n\n} // namespace\n\nstd::span<const ProgramImage> " + function + "() { return Images; }\n";
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string function = "ProgramImages";
    if (args.size() >= 4 && args[0] == "table") {
        function = args[1];
        args.erase(args.begin() + 1);
        args[0] = "source";
    }
    const bool source = args.size() >= 3 && args[0] == "source";
    const bool bmp = args.size() == 3 && args[0] == "bmp";
    if (!source && !bmp) {
        std::fputs("usage: vk_imgc source OUT.cpp GRID... | vk_imgc table NAME OUT.cpp GRID... | "
                   "vk_imgc bmp OUT.bmp GRID\n",
                   stderr);
        return 2;
    }
    std::vector<std::string> errors;
    std::vector<PixelGrid> grids;
    for (std::size_t k = 2; k < args.size(); ++k) {
        std::string text;
        if (!ReadText(args[k], text)) {
            errors.push_back(args[k] + ": cannot be read");
            continue;
        }
        grids.push_back(ParsePixelGrid(text, fs::path(args[k]).filename().string(), errors));
        for (std::size_t j = 0; j + 1 < grids.size(); ++j) {
            if (SameNameIgnoringCase(grids[j].name, grids.back().name)) {
                errors.push_back(args[k] + ": the name " + grids.back().name + " is taken already");
            }
        }
    }
    if (!errors.empty()) {
        for (const auto& error : errors) {
            std::fprintf(stderr, "%s\n", error.c_str());
        }
        return 1;
    }
    std::string bytes;
    if (source) {
        bytes = SourceTable(grids, function);
    } else {
        const auto data = EncodeBmp(grids[0]);
        bytes.assign(data.begin(), data.end());
    }
    if (!WriteFile(args[1], bytes)) {
        std::fprintf(stderr, "%s: cannot be written\n", args[1].c_str());
        return 1;
    }
    return 0;
}
