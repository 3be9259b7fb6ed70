#include "windows/tables/table_widgets.h"

#include "toolkit/form.h"
#include "toolkit/widgets.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QVariant>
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

namespace {

// The top a table label was made at: SetTableText moves the label from there.
constexpr const char* LineTopProperty = "tableLineTop";

} // namespace

Label* MakeTableLabel(QWidget* parent, const std::string& name, int x, int y, int w, bool centred) {
    auto* label = new Label(parent, name);
    // A height of 0 gives one line of the label's font.
    label->SetBounds(x, y, w, 0);
    label->SetAlignment(centred ? Align::Centre : Align::Left);
    label->SetLayout(Layout::Top);
    label->setProperty(LineTopProperty, y);
    return label;
}

namespace {

// The first line of a text laid out in a font: when a character comes from a fallback font,
// its ascent and height are that font's where they are greater.
struct LineBox {
    qreal ascent = 0;
    int height = 0;
};

LineBox FirstLine(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        return {};
    }
    return {line.ascent(), static_cast<int>(std::ceil(line.height()))};
}

// Laying a text out only to learn its line is most of the cost of filling the tables at start-up.
// A text of plain ASCII takes the line holding every printable ASCII character, measured once per
// font: never smaller than its own, and the same whenever the font has them all.
LineBox AsciiLine(const QFont& font) {
    static std::unordered_map<QString, LineBox> lines;
    const QString key = font.key();
    if (const auto it = lines.find(key); it != lines.end()) {
        return it->second;
    }
    QString all;
    for (char16_t c = 0x20; c < 0x7F; ++c) {
        all += QChar(c);
    }
    return lines.emplace(key, FirstLine(all, font)).first->second;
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
    const QFont& font = label->font();
    const LineBox line =
        !text.empty() && IsPlainAscii(text) ? AsciiLine(font) : FirstLine(QString::fromStdString(text), font);
    // Qt sets the first baseline one line ascent below the label's top, so a taller fallback
    // font would drop this text below the line its neighbours stand on; the label rises by the
    // difference instead, and grows to hold the taller line.
    const long raise = std::max(0L, std::lround(line.ascent) - std::lround(QFontMetricsF(font).ascent()));
    const QVariant lineTop = label->property(LineTopProperty);
    const int top = lineTop.isValid() ? lineTop.toInt() : label->y();
    label->setGeometry(label->x(), top - static_cast<int>(raise), label->width(),
                       std::max(QFontMetrics(font).height(), line.height));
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
