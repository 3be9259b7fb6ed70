#include "windows/tables/table_widgets.h"

#include "toolkit/text_baseline.h"
#include "toolkit/widgets.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPointer>
#include <QRawFont>
#include <algorithm>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

TableLabel* MakeTableLabel(QWidget* parent, const std::string& name, int x, int y, int w, bool centred) {
    auto* label = new TableLabel(parent, name, y);
    // A height of 0 gives one line of the label's font.
    label->SetBounds(x, y, w, 0);
    label->SetAlignment(centred ? Align::Centre : Align::Left);
    label->SetLayout(Layout::Top);
    return label;
}

namespace {

// Laying a text out only to learn its line is most of the cost of filling the tables at start-up.
// Only a character that comes from another font than the label's own can make the line taller:
// a text of the font's own characters takes the line of all of them, measured once per
// font. Which other font draws a character does not depend on its neighbours, so a text with
// others takes the line of its own font's "x" and those characters, measured once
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
        ownLine_ = LayOutFirstLine(font, all);
    }

    const QFont& Font() const { return font_; }

    LaidLine Line(const QString& text) {
        if (text.isEmpty()) {
            return LayOutFirstLine(font_, text);
        }
        std::u32string others;
        for (const char32_t c : text.toUcs4()) {
            const QChar::Script script = QChar::script(c);
            if (script == QChar::Script_Inherited) {
                return LayOutFirstLine(font_, text);
            }
            if (!Holds(c, script)) {
                others += c;
            }
        }
        if (others.empty()) {
            return ownLine_;
        }
        std::sort(others.begin(), others.end());
        others.erase(std::unique(others.begin(), others.end()), others.end());
        const auto known = withOthers_.find(others);
        if (known != withOthers_.end()) {
            return known->second;
        }
        const QString probe =
            QChar('x') + QString::fromUcs4(others.data(), static_cast<qsizetype>(others.size()));
        return withOthers_.emplace(others, LayOutFirstLine(font_, probe)).first->second;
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
    LaidLine ownLine_;
    std::unordered_map<char32_t, bool> held_;
    std::map<std::u32string, LaidLine> withOthers_;
};

LaidLine TableLine(const QString& text, const QFont& font) {
    static std::vector<FontLines> fonts;
    auto lines =
        std::find_if(fonts.begin(), fonts.end(), [&](const FontLines& f) { return f.Font() == font; });
    if (lines == fonts.end()) {
        lines = fonts.emplace(fonts.end(), font);
    }
    return lines->Line(text);
}

void FitHeight(TableLabel* label) {
    const QFont& font = label->font();
    const LaidLine line = TableLine(label->text(), font);
    // Qt sets the first baseline one line ascent below the label's top, so a taller fallback
    // font would drop this text below the line its neighbours stand on; the label rises by the
    // difference instead, and grows to hold the taller line.
    label->setGeometry(label->x(), label->LineTop() - std::max(0, line.drop), label->width(),
                       std::max(QFontMetrics(font).height(), line.height));
}

// In a hidden window the heights wait for the window's showing, before its first paint: the
// resident tables are built at start-up, and most are never shown.
class HeightsAtShowing : public QObject {
public:
    // A window's labels are given their texts one after the other: the window asked last is
    // the one asked again, most often.
    static HeightsAtShowing* Of(QWidget* window) {
        static QPointer<HeightsAtShowing> last;
        if (last != nullptr && last->parent() == window) {
            return last;
        }
        for (QObject* child : window->children()) {
            if (auto* heights = dynamic_cast<HeightsAtShowing*>(child)) {
                return last = heights;
            }
        }
        return last = new HeightsAtShowing(window);
    }

    void Add(TableLabel* label) {
        if (std::find(pending_.begin(), pending_.end(), label) == pending_.end()) {
            pending_.emplace_back(label);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent() && event->type() == QEvent::Show) {
            for (const QPointer<TableLabel>& label : std::exchange(pending_, {})) {
                if (label) {
                    FitHeight(label);
                }
            }
        }
        return false;
    }

private:
    explicit HeightsAtShowing(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    std::vector<QPointer<TableLabel>> pending_;
};

} // namespace

void SetTableText(TableLabel* label, const std::string& text) {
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
