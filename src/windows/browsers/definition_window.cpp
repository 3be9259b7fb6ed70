#include "windows/browsers/definition_window.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "toolkit/widgets.h"
#include "windows/frames/browser_form.h"

#include <QPointer>
#include <array>

TF_Definition* F_Definition = nullptr;

namespace {

constexpr Bounds WindowBounds = {0, 0, 400, 250};
constexpr int TitleWidth = 350;
constexpr Bounds DefinitionBounds = {20, 60, 360, 170};

// The SI base table's fixed texts hold the window's title; its unit column the titles.
constexpr int WindowTitleItem = 2;
constexpr int TitleList = SIBaseTextsList + 2;

// Where each definition stands: its title in the SI base table's unit column, its text in the
// list of definitions. The ampere's text is written as two items, read as one.
struct Definition {
    int category;
    int quantity;
    int titleItem;
    int textItem;
    int secondTextItem;
};
constexpr int NoItem = -1;
constexpr std::array<Definition, 7> Definitions = {{
    {0, 0, 1, 0, NoItem},
    {1, 0, 2, 1, NoItem},
    {1, 2, 3, 2, NoItem},
    {3, 10, 4, 3, 4},
    {1, 1, 5, 5, NoItem},
    {4, 0, 6, 6, NoItem},
    {6, 0, 7, 7, NoItem},
}};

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
    for (const Definition& d : Definitions) {
        if (d.category == Category && d.quantity == Quantity) {
            // Both read before either is shown, so a short list leaves the window whole.
            const std::string& title = TextItem(TitleList, d.titleItem);
            std::string text = TextItem(DefinitionTextsList, d.textItem);
            if (d.secondTextItem != NoItem) {
                text += TextItem(DefinitionTextsList, d.secondTextItem);
            }
            TitleLabel->SetText(title);
            DefinitionLabel->SetText(text);
            return;
        }
    }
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
