#include "text_ink.h"
#include "toolkit/widgets.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// The first row of each run of rows with ink (dark pixels) in the widget as drawn.
std::vector<int> InkRunTops(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    std::vector<int> tops;
    bool previousInked = false;
    for (int y = 0; y < image.height(); ++y) {
        bool inked = false;
        for (int x = 0; x < image.width() && !inked; ++x) {
            inked = qGray(image.pixel(x, y)) < 96;
        }
        if (inked && !previousInked) {
            tops.push_back(y);
        }
        previousInked = inked;
    }
    return tops;
}

enum class Kind { Label, Panel };

// A label or panel as the windows make them: white, black text, the given alignment.
std::unique_ptr<SpacedTextLabel> Make(Kind kind, int width, int height, Align align, Layout layout, bool wrap,
                                      const std::string& text) {
    std::unique_ptr<SpacedTextLabel> widget;
    if (kind == Kind::Label) {
        auto label = std::make_unique<Label>(nullptr, "TextLabel");
        label->SetAlignment(align);
        label->SetLayout(layout);
        label->SetWrapText(wrap);
        label->SetText(text);
        widget = std::move(label);
    } else {
        auto panel = std::make_unique<Panel>(nullptr, "StatusPanel");
        panel->SetAlignment(align);
        panel->SetLayout(layout);
        panel->SetMargin(2);
        panel->SetWrapText(wrap);
        panel->SetText(text);
        widget = std::move(panel);
    }
    widget->SetBackgroundColour(0xFFFFFF);
    widget->SetTextColour(0x000000);
    widget->SetBounds(0, 0, width, height);
    return widget;
}

// "Hxxx" words one to a line: every line's ink starts at the top of its H.
struct SpacingCase {
    const char* name;
    Kind kind;
    Align align;
    Layout layout;
    bool wrap;
    const char* text;
    int lines;
};

const SpacingCase SpacingCases[] = {
    {"a wrapped label at the top", Kind::Label, Align::Left, Layout::Top, true, "Hxxx Hxxx Hxxx", 3},
    {"a wrapped label centred", Kind::Label, Align::Centre, Layout::Centre, true, "Hxxx Hxxx", 2},
    {"a label with line breaks", Kind::Label, Align::Right, Layout::Bottom, false, "Hxxx\nHxxx\nHxxx", 3},
    {"a wrapped panel centred", Kind::Panel, Align::Centre, Layout::Centre, true, "Hxxx Hxxx Hxxx", 3},
    {"a panel at the top", Kind::Panel, Align::Left, Layout::Top, true, "Hxxx Hxxx", 2},
};

// Two pixels between the lines, as the toolkit's labels and panels set them.
TEST(SpacedText, WrappedLinesStandTheFontsHeightAndTwoPixelsApart) {
    for (const SpacingCase& c : SpacingCases) {
        SCOPED_TRACE(c.name);
        auto widget = Make(c.kind, 50, 90, c.align, c.layout, c.wrap, c.text);
        const int lineHeight = QFontMetrics(widget->font()).height();
        ASSERT_EQ(widget->Lines().size(), c.lines);
        const std::vector<int> tops = InkRunTops(*widget);
        ASSERT_EQ(tops.size(), static_cast<std::size_t>(c.lines));
        for (std::size_t i = 1; i < tops.size(); ++i) {
            EXPECT_EQ(tops[i] - tops[i - 1], lineHeight + 2) << "line " << i;
        }
    }
}

TEST(SpacedText, TheHeightAskedForCountsTheSameLines) {
    auto label = Make(Kind::Label, 50, 15, Align::Left, Layout::Top, true, "Hxxx Hxxx Hxxx");
    const int lineHeight = QFontMetrics(label->font()).height();
    EXPECT_EQ(label->heightForWidth(50), 3 * lineHeight + 2 * 2);
    EXPECT_EQ(label->heightForWidth(400), lineHeight) << "one line at a width that holds it";
    const QSize hint = label->sizeHint();
    EXPECT_EQ(hint.height(), label->heightForWidth(hint.width()));
    // One-pixel frame and margin 2 round the text, at the top and the bottom.
    auto panel = Make(Kind::Panel, 50, 20, Align::Centre, Layout::Centre, true, "Hxxx Hxxx");
    EXPECT_EQ(panel->heightForWidth(50), 2 * lineHeight + 2 + 2 * (1 + 2));
    auto broken = Make(Kind::Label, 400, 15, Align::Left, Layout::Top, false, "Hxxx\nHxxx");
    EXPECT_EQ(broken->sizeHint().height(), 2 * lineHeight + 2);
}

// The middle line holds a "⁰", which the interface font lacks and Qt takes from a font with a
// taller ascent: Qt would set that line lower and its box would cut its foot. Each line stands on
// the interface font's baseline, the font's height + 2 below the one before, and shows whole
// within its box (every line ends in the same bracket, q and comma), the spacing between the boxes
// blank. In the labels' own size, in one where the taller ascent makes a whole pixel, and in two
// where the two ascents' fractions fall on either side of a half (27 and 36 points).
TEST(SpacedText, ALineWithAGlyphOfAnotherFontKeepsTheBaselineAndItsFoot) {
    const std::string middle = "H(10³⁰q),";
    for (const char* desc : {"#Label1", "arial-16", "arial-27", "arial-36"}) {
        for (const Align align : {Align::Left, Align::Centre, Align::Right}) {
            SCOPED_TRACE(std::string(desc) + " aligned " + std::to_string(static_cast<int>(align)));
            auto label = Make(Kind::Label, 10, 10, align, Layout::Top, true, "H(xq), " + middle + " H(xq),");
            label->SetFontDesc(desc);
            const QFont font = label->font();
            ASSERT_EQ(QFontInfo(font).family(), "Liberation Sans");
            const std::optional<qreal> fallback = FallbackAscent(font, QString::fromStdString(middle));
            ASSERT_TRUE(fallback.has_value()) << "the interface font has a ⁰ of its own now";
            ASSERT_GT(*fallback, QFontMetricsF(font).ascent()) << "no taller font serves the ⁰";
            const QFontMetrics metrics(font);
            const int lineHeight = metrics.height();
            const int pitch = lineHeight + SpacedTextLabel::LineSpace;
            label->SetBounds(0, 0, metrics.horizontalAdvance(QString::fromStdString(middle)) + 6,
                             3 * pitch + 10);
            ASSERT_EQ(label->Lines().size(), 3);
            const QImage image = label->grab().toImage();
            std::vector<LineInk> lines;
            for (int i = 0; i < 3; ++i) {
                lines.push_back(InkOfLine(image, i * pitch, i * pitch + lineHeight).value_or(LineInk{}));
                EXPECT_EQ(lines[i].baseline, metrics.ascent()) << "line " << i;
                EXPECT_EQ(lines[i].lowest - lines[i].baseline, lines[0].lowest - lines[0].baseline)
                    << "line " << i << " has lost its foot";
            }
            for (int y = 0; y < image.height(); ++y) {
                if (y % pitch >= lineHeight || y >= 3 * pitch) {
                    EXPECT_FALSE(InkOfLine(image, y, y + 1).has_value())
                        << "ink outside the lines at row " << y;
                }
            }
        }
    }
}

// A text of one line is where Qt's own label puts it, pixel for pixel.
TEST(SpacedText, ATextOfOneLineIsDrawnAsQtDrawsIt) {
    const std::pair<Align, Layout> placements[] = {
        {Align::Left, Layout::Top}, {Align::Centre, Layout::Centre}, {Align::Right, Layout::Bottom}};
    for (const auto& [align, layout] : placements) {
        for (const Kind kind : {Kind::Label, Kind::Panel}) {
            auto widget = Make(kind, 120, 24, align, layout, true, "Hxxx Hxxx");
            ASSERT_EQ(widget->Lines().size(), 1);
            QLabel qt;
            qt.setFont(widget->font());
            qt.setPalette(widget->palette());
            qt.setAutoFillBackground(true);
            qt.setFrameStyle(widget->frameStyle());
            qt.setLineWidth(widget->lineWidth());
            qt.setMargin(widget->margin());
            qt.setAlignment(widget->alignment());
            qt.setWordWrap(true);
            qt.setText(widget->text());
            qt.setGeometry(widget->geometry());
            EXPECT_EQ(widget->grab().toImage(), qt.grab().toImage())
                << (kind == Kind::Label ? "label " : "panel ") << static_cast<int>(align);
        }
    }
}

} // namespace
