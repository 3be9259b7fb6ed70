#include "windows/tables/table_widgets.h"

#include "toolkit/form.h"
#include "toolkit/widgets.h"

#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <unordered_map>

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

namespace {

// The height of the first line of text laid out in font: taller than the font's own when a
// character comes from a fallback font.
int LineHeight(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    return line.isValid() ? static_cast<int>(std::ceil(line.height())) : 0;
}

// Laying a text out only to learn its height is most of the cost of filling the tables at start-up.
// A text of plain ASCII takes the height of one line holding every printable ASCII character,
// measured once per font: never less than its own, and the same whenever the font has them all.
int AsciiLineHeight(const QFont& font) {
    static std::unordered_map<QString, int> heights;
    const QString key = font.key();
    if (const auto it = heights.find(key); it != heights.end()) {
        return it->second;
    }
    QString all;
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        all += QChar(c);
    }
    return heights.emplace(key, LineHeight(all, font)).first->second;
}

bool IsPlainAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x7F;
    });
}

} // namespace

void SetTableText(Label* label, const std::string& text) {
    label->SetText(text);
    const int needed = !text.empty() && IsPlainAscii(text)
                           ? AsciiLineHeight(label->font())
                           : LineHeight(QString::fromStdString(text), label->font());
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
