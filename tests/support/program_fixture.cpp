#include "program_fixture.h"

#include "quantities/unite.h"
#include "windows/calculator/calcul_window.h"
#include "windows/resident_windows.h"

#include <QAbstractButton>
#include <QLabel>
#include <filesystem>

namespace {

const QWidget* ChildNamed(const Form* window, const std::string& widget) {
    const auto* child = window->findChild<const QWidget*>(QString::fromStdString(widget));
    EXPECT_NE(child, nullptr) << window->objectName().toStdString() << " has no " << widget;
    return child;
}

} // namespace

Form* ResidentNamed(std::string_view name) {
    for (const ResidentWindow& window : ResidentWindows()) {
        if (window.Name == name) {
            return window.Held();
        }
    }
    return nullptr;
}

std::string ShownText(const Form* window, const std::string& widget) {
    if (widget.empty()) {
        return window->Title();
    }
    const QWidget* child = ChildNamed(window, widget);
    if (const auto* label = qobject_cast<const QLabel*>(child)) {
        return label->text().toStdString();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(child)) {
        return button->text().toStdString();
    }
    ADD_FAILURE() << widget << " shows no text of its own";
    return {};
}

std::string ShownHint(const Form* window, const std::string& widget) {
    const QWidget* child = ChildNamed(window, widget);
    return child == nullptr ? std::string() : child->toolTip().toStdString();
}

ProgramTest::ProgramTest() {
    LanguageLetter = 0;
    HintsEnabled = false;
    PreselectedUnit = 0;
    CurrentQuantity.reset();
    for (auto& aux : AuxQuantities) {
        aux.reset();
    }
}

ProgramTest::~ProgramTest() {
    window.reset();
    CurrentQuantity.reset();
    for (auto& aux : AuxQuantities) {
        aux.reset();
    }
}

std::optional<Bytes> ProgramTest::Settings() const {
    if (!std::filesystem::exists(dir.File("velkoran.dat"))) {
        return std::nullopt;
    }
    return ReadBytes(dir.File("velkoran.dat"));
}

TF_Velkoran& ProgramTest::Start() {
    window = std::make_unique<TF_Velkoran>(dir.PathWithSeparator());
    closedSpy = std::make_unique<QSignalSpy>(window.get(), &TF_Velkoran::Closed);
    window->Show();
    return *window;
}

void ProgramTest::StartWithBothLanguages() {
    PutLanguage('F');
    PutLanguage('E');
    Start();
    ASSERT_TRUE(window->StartedOk());
}

void ProgramTest::PutRealLanguage(const Language& language) {
    std::filesystem::copy_file(BuiltProgramDir() + language.fileName, dir.File(language.fileName));
}

void ProgramTest::StartWithRealLanguages(char letter) {
    for (const Language& language : Languages) {
        PutRealLanguage(language);
    }
    PutSettings({static_cast<std::uint8_t>(letter), 0x04, 0, 0, 0, 0x00});
    Start();
    ASSERT_TRUE(window->StartedOk());
    ASSERT_EQ(LanguageLetter, letter);
}

bool ProgramTest::CloseMainWindow() {
    window->close();
    return closedSpy->count() == 1;
}
