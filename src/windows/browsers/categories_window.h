#pragma once

#include "windows/frames/browser_form.h"

#include <array>

class Label;

// The six categories, a clickable line each, opening the window of that category. The help
// menu shows it.
class TF_Categories : public BrowserForm {
public:
    static constexpr int Count = 6;

    TF_Categories();
    ~TF_Categories() override;

    // Applies the title label and the category names of the store again; the title bar keeps the
    // language of construction.
    void LoadTexts() override;
    void CategoryClick(int category);

    std::array<Label*, Count> CategoryLabels{};
};

extern TF_Categories* F_Categories;
