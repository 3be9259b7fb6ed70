#include "windows/browsers/definition_window.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "toolkit/widgets.h"
#include "windows/browsers/base_unit_definitions.h"
#include "windows/frames/browser_form.h"

#include <QPointer>

TF_Definition* F_Definition = nullptr;

namespace {

constexpr Bounds WindowBounds = {0, 0, 400, 250};
constexpr int TitleWidth = 350;
constexpr Bounds DefinitionBounds = {20, 60, 360, 170};

// The SI base table's fixed texts hold the window's title; its unit column the titles.
constexpr int WindowTitleItem = 2;
constexpr int TitleList = SIBaseTextsList + 2;

QPointer<TF_Definition>& ResidentInstance() {
    static QPointer<TF_Definition> window;
    return window;
}

} // namespace

TF_Definition::TF_Definition() : BrowserForm("F_Definiton", WindowBounds, TitleWidth) {
    SetTitle(TextItem(SIBaseTextsList, WindowTitleItem));
    DefinitionLabel = new Label(this, "DefinitionLabel");
    DefinitionLabel->SetBounds(DefinitionBounds);
    DefinitionLabel->SetWrapText(true);
    DefinitionLabel->SetLayout(Layout::Top);
}

TF_Definition::~TF_Definition() {
    if (F_Definition == this) {
        F_Definition = nullptr;
    }
}

void TF_Definition::SetPair(int category, int quantity) {
    Category = category;
    Quantity = quantity;
}

void TF_Definition::FormShow() {
    const BaseUnitDefinition* d = DefinitionOf(Category, Quantity);
    if (d == nullptr) {
        return;
    }
    // Both read before either is shown, so a short list leaves the window whole.
    const std::string& title = TextItem(TitleList, d->titleItem);
    std::string text = TextItem(DefinitionTextsList, d->textItem);
    if (d->secondTextItem != NoTextItem) {
        text += TextItem(DefinitionTextsList, d->secondTextItem);
    }
    TitleLabel->SetText(title);
    DefinitionLabel->SetText(text);
}

void CreateDefinitionWindow() {
    FreeDefinitionWindow();
    ResidentInstance() = new TF_Definition();
    F_Definition = ResidentInstance();
}

void FreeDefinitionWindow() {
    delete ResidentInstance().data();
    F_Definition = nullptr;
}

void ShowDefinitionModal(int category, int quantity) {
    if (TF_Definition* resident = ResidentInstance()) {
        resident->SetPair(category, quantity);
    }
    QPointer<TF_Definition> window = new TF_Definition();
    struct Finish {
        QPointer<TF_Definition>& window;
        ~Finish() {
            delete window.data();
            F_Definition = ResidentInstance();
        }
    } finish{window};
    window->SetPair(category, quantity);
    F_Definition = window;
    window->ShowModal();
}
