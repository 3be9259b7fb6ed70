// vk_langc LANG_DIR OUT_DIR: writes OUT_DIR/TolvTextE and OUT_DIR/TolvTextF from the sources,
// or lists every problem found and writes nothing.
#include "base/file_io.h"
#include "lang_compiler.h"

#include <cstdio>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Written in one step, so a program started during the build never reads half a file.
bool WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    return WriteFileAtomically(path.string(), std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                                               bytes.size())) == FileWriteFailure::None;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: vk_langc LANG_DIR OUT_DIR\n", stderr);
        return 2;
    }
    std::vector<std::string> errors;
    const auto languages = CompileLanguageSources(argv[1], errors);
    if (!errors.empty()) {
        for (const auto& error : errors) {
            std::fprintf(stderr, "%s\n", error.c_str());
        }
        return 1;
    }
    const fs::path out = argv[2];
    std::error_code ec;
    fs::create_directories(out, ec);
    if (!WriteFile(out / "TolvTextE", EncodeLanguage(languages.english)) ||
        !WriteFile(out / "TolvTextF", EncodeLanguage(languages.french))) {
        std::fprintf(stderr, "vk_langc: cannot write the language files in %s\n", out.string().c_str());
        return 1;
    }
    return 0;
}
