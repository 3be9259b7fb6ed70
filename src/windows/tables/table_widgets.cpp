#include "windows/tables/table_widgets.h"

#include "toolkit/form.h"
#include "toolkit/widgets.h"

#include <QEvent>
#include <QPointer>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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
// Only a character that comes from another font than the label's own can make the line taller:
// a text of the font's own characters takes the height of one line of them, measured once per
// font. Which other font draws a character does not depend on its neighbours, so a text with
// others takes the height of a line of its own font's "x" and those characters, measured once
// per font and set of them; the tables share few. Other scripts than Latin may be given another
// primary font, so their characters count as others. A combining mark belongs to the character
// before it: a text that has one is laid out whole.
class FontLines {
public:
    explicit FontLines(const QFont& font) : font_(font), own_(QRawFont::fromFont(font)) {
        QString all;
        for (char16_t c = 0x20; c < 0x7F; ++c) {
            all += QChar(c);
        }
        ownHeight_ = LineHeight(all, font);
    }

    const QFont& Font() const { return font_; }

    int Height(const QString& text) {
        if (text.isEmpty()) {
            return LineHeight(text, font_);
        }
        std::u32string others;
        for (const char32_t c : text.toUcs4()) {
            const QChar::Script script = QChar::script(c);
            if (script == QChar::Script_Inherited) {
                return LineHeight(text, font_);
            }
            if (!Holds(c, script)) {
                others += c;
            }
        }
        if (others.empty()) {
            return ownHeight_;
        }
        std::sort(others.begin(), others.end());
        others.erase(std::unique(others.begin(), others.end()), others.end());
        const auto known = withOthers_.find(others);
        if (known != withOthers_.end()) {
            return known->second;
        }
        const QString probe =
            QChar('x') + QString::fromUcs4(others.data(), static_cast<qsizetype>(others.size()));
        return withOthers_.emplace(others, LineHeight(probe, font_)).first->second;
    }

private:
    bool Holds(char32_t c, QChar::Script script) {
        const auto known = held_.find(c);
        if (known != held_.end()) {
            return known->second;
        }
        const bool holds =
            (script == QChar::Script_Common || script == QChar::Script_Latin) && own_.supportsCharacter(c);
        held_.emplace(c, holds);
        return holds;
    }

    QFont font_;
    // The font's own face, without the fallbacks that QFontMetrics::inFontUcs4 also asks.
    QRawFont own_;
    int ownHeight_ = 0;
    std::unordered_map<char32_t, bool> held_;
    std::map<std::u32string, int> withOthers_;
};

int TableLineHeight(const QString& text, const QFont& font) {
    static std::vector<FontLines> fonts;
    auto lines =
        std::find_if(fonts.begin(), fonts.end(), [&](const FontLines& f) { return f.Font() == font; });
    if (lines == fonts.end()) {
        lines = fonts.emplace(fonts.end(), font);
    }
    return lines->Height(text);
}

void FitHeight(Label* label) {
    const int needed = TableLineHeight(label->text(), label->font());
    if (needed > label->height()) {
        label->resize(label->width(), needed);
    }
}

// In a hidden window the heights wait for the window's showing, before its first paint: the
// resident tables are built at start-up, and most are never shown.
class HeightsAtShowing : public QObject {
public:
    static HeightsAtShowing* Of(QWidget* window) {
        for (QObject* child : window->children()) {
            if (auto* heights = dynamic_cast<HeightsAtShowing*>(child)) {
                return heights;
            }
        }
        return new HeightsAtShowing(window);
    }

    void Add(Label* label) {
        if (std::find(pending_.begin(), pending_.end(), label) == pending_.end()) {
            pending_.emplace_back(label);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Show) {
            for (const QPointer<Label>& label : std::exchange(pending_, {})) {
                if (label) {
                    FitHeight(label);
                }
            }
        }
        return false;
    }

private:
    explicit HeightsAtShowing(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    std::vector<QPointer<Label>> pending_;
};

} // namespace

void SetTableText(Label* label, const std::string& text) {
    label->SetText(text);
    QWidget* window = label->window();
    if (window->isVisible()) {
        FitHeight(label);
    } else {
        HeightsAtShowing::Of(window)->Add(label);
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
