#include "windows/tables/table_widgets.h"

#include "toolkit/form.h"
#include "toolkit/widgets.h"

#include <QTextLayout>
#include <cmath>

void PlaceTableWindow(Form* window, const Bounds& b, const std::string& title) {
    window->SetTitle(title);
    window->SetBounds(b);
    window->SetSizeable(false);
    window->CentreOnScreen();
}

Panel* MakeBannerPanel(QWidget* parent, const std::string& name, const Bounds& b, const char* font,
                       std::uint32_t colour) {
    auto* panel = new Panel(parent, name);
    panel->SetBounds(b);
    panel->SetStyle(BevelStyle::Raised);
    panel->SetAlignment(Align::Centre);
    panel->SetLayout(Layout::Centre);
    panel->SetMargin(2);
    panel->SetFontDesc(font);
    panel->SetBackgroundColour(colour);
    return panel;
}

Bevel* MakeTableBevel(QWidget* parent, const std::string& name, const Bounds& b, bool lowered,
                      std::uint32_t colour) {
    auto* bevel = new Bevel(parent, name);
    bevel->SetBounds(b);
    bevel->SetShape(BevelShape::Box);
    bevel->SetStyle(lowered ? BevelStyle::Lowered : BevelStyle::Raised);
    bevel->SetBackgroundColour(colour);
    return bevel;
}

Label* MakeTableLabel(QWidget* parent, const std::string& name, int x, int y, int w, bool centred) {
    auto* label = new Label(parent, name);
    // A height of 0 gives one line of the label's font.
    label->SetBounds(x, y, w, 0);
    label->SetAlignment(centred ? Align::Centre : Align::Left);
    label->SetLayout(Layout::Top);
    return label;
}

void SetTableText(Label* label, const std::string& text) {
    label->SetText(text);
    QTextLayout layout(QString::fromStdString(text), label->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const int needed = line.isValid() ? static_cast<int>(std::ceil(line.height())) : 0;
    if (needed > label->height()) {
        label->resize(label->width(), needed);
    }
}

ScrollBar* MakeRowsScrollBar(QWidget* bevel, const std::string& name, int shown, int total) {
    auto* bar = new ScrollBar(bevel, name);
    bar->SetBounds(0, 0, DefaultWidth, bevel->height());
    bar->move(bevel->width() - bar->width(), 0);
    bar->SetMin(0);
    bar->SetMax(total - shown);
    bar->SetPosition(0);
    bar->SetPageSize(shown);
    bar->SetSliderSize(static_cast<double>(shown) / (total + 1));
    return bar;
}

std::string RowLabelName(int row, int column, const char* prefix) {
    return prefix + std::to_string(row) + "Column" + std::to_string(column);
}

Button* MakeCloseButton(QWidget* bar, QWidget* window, const Bounds& b, const char* image) {
    auto* button = new Button(bar, "CloseButton");
    button->SetBounds(b);
    button->SetImageName(image);
    button->SetBackgroundColour(CloseRed);
    button->OnClick([window] { window->close(); });
    return button;
}
