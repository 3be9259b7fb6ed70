#include "real_language.h"

#include "images/program_images.h"
#include "quantities/text_store.h"
#include "toolkit/form.h"

#include <cstdlib>

std::string BuiltProgramDir() {
    const char* dir = std::getenv("VK_BIN_DIR");
    return dir == nullptr ? std::string() : std::string(dir) + "/";
}

void LoadRealLanguage(const Language& language) {
    static bool created = false;
    if (!created) {
        CreateTextLists();
        created = true;
    }
    ClearTextLists();
    ASSERT_FALSE(BuiltProgramDir().empty()) << "VK_BIN_DIR names the directory of the language files";
    LanguageFilePath = BuiltProgramDir() + language.fileName;
    ASSERT_TRUE(LoadLanguageFile()) << LanguageFilePath;
    ASSERT_GT(TextCount(0), 0) << LanguageFilePath << " is missing or empty";
}

void RealLanguageTest::SetUp() {
    static bool registered = false;
    if (!registered) {
        RegisterStockImages();
        registered = true;
    }
    LoadRealLanguage(GetParam());
}

ModalSafety::ModalSafety() {
    QObject::connect(&timer_, &QTimer::timeout, [] { Form::CloseRunningModalForm(); });
    timer_.start(10000);
}
