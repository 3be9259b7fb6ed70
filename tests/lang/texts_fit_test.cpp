// Every caption and label of both language files, measured with the font the program draws it
// in, against the room its widget gives it. Arial and Helvetica are Liberation Sans here (same
// metrics); a size of N points is N * 96 / 72 pixels, rounded, as on a 96-dpi screen.
#include "quantities/text_store.h"
#include "real_language.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Room that a push button leaves to its caption: the frame and padding take 8 pixels, a 16-pixel
// icon with its spacing 22 more.
constexpr int ButtonRoom(int width, bool icon) {
    return width - 8 - (icon ? 22 : 0);
}
// A panel draws its text inside a one-pixel frame and its margin, on both sides.
constexpr int PanelRoom(int width, int margin) {
    return width - 2 * (1 + margin);
}
// A check box or radio button is its text's width plus 24 pixels.
constexpr int IndicatorRoom(int width) {
    return width - 24;
}
// Qt's menu bar adds this much around each entry's text (Fusion style, both sides).
constexpr int MenuBarEntryPadding = 16;
// Labels draw their lines 2 pixels apart.
constexpr int LabelLineSpace = 2;

QFont ArialFont(int points, bool bold = false, bool italic = false) {
    QFont font("Liberation Sans");
    font.setPixelSize((points * 96 + 36) / 72);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QString Text(int list, int item) {
    return QString::fromStdString(TextItem(list, item));
}

class TextFitTest : public RealLanguageTest {};

// One line of text in a fixed width.
struct LineCase {
    const char* where;
    int list;
    int first;
    int last;
    int budget;
    QFont font;
    const char* suffix = "";
    const char* prefix = "";
};

const QFont Label = ArialFont(10);

const std::vector<LineCase>& LineCases() {
    static const std::vector<LineCase> cases = {
        // Calculator.
        {"calculator input caption, before the edit at x 130", 15, 0, 0, 90, Label},
        {"calculator 'to' caption, before the symbol panel", 15, 1, 1, 40, Label},
        {"calculator exit and print buttons", 15, 2, 3, ButtonRoom(100, true), Label},
        {"calculator digits panel caption", 15, 4, 4, PanelRoom(160, 5), Label},
        {"calculator digits radio buttons", 15, 5, 8, IndicatorRoom(140), Label},
        {"calculator value captions", 15, 9, 11, 500, Label},
        {"calculator pressure and temperature captions over their lists", 15, 12, 13, 200, Label},
        {"calculator pressure value caption, 4 px before the pressure box", 15, 12, 12, 416, Label},
        {"calculator pressure box, either caption, before the edit at x 760", 15, 14, 15, IndicatorRoom(90),
         Label},
        {"calculator gas value captions", 15, 16, 18, 500, Label},
        {"calculator SI-status panel", 15, 19, 25, PanelRoom(299, 2), Label},
        {"unit details SI-status line", 15, 19, 25, 200, Label},
        // Menu popups size themselves; the bar is measured as a whole below.
        {"about box close button", 7, 0, 0, ButtonRoom(100, true), Label},
        {"about box line at y 160", 7, 2, 2, 400, ArialFont(12, true)},
        {"about box line at y 200", 7, 3, 3, 400, ArialFont(14, true)},
        {"about box toolkit credit", 7, 4, 4, 400, ArialFont(10, true, true), " - https://www.qt.io"},
        {"about box compiler credit", 7, 5, 5, 400, ArialFont(10, true, true), " - https://gcc.gnu.org"},
        // Result sheet and results-file manager.
        {"result sheet title", 17, 0, 0, 1024, ArialFont(16, true)},
        {"result sheet first choice, before the second at x 290", 17, 2, 2, IndicatorRoom(270), Label},
        {"result sheet second choice, inside the 424-pixel frame", 17, 3, 3, IndicatorRoom(134), Label},
        {"result sheet validate and close buttons", 17, 4, 5, ButtonRoom(100, true), Label},
        {"result sheet comment and file-name labels", 17, 6, 7, 200, Label},
        // The sheet writes each auxiliary caption as " %s".
        {"result sheet auxiliary caption panels", 15, 9, 18, PanelRoom(420, 2), Label, "", " "},
        {"results-file manager title", 19, 0, 0, 1024, ArialFont(16, true)},
        {"results-file manager close button", 19, 1, 1, ButtonRoom(100, true), Label},
        {"results-file manager command buttons", 19, 2, 4, ButtonRoom(120, true), Label},
        // List of all units, categories, unit details.
        {"unit list title panel", 21, 0, 0, 1024, ArialFont(16, true)},
        {"unit list close button", 21, 1, 1, ButtonRoom(100, true), Label},
        {"unit list name header", 21, 2, 2, 440, Label},
        {"unit list symbol header", 21, 3, 3, 135, Label},
        {"unit list category header", 21, 4, 4, 170, Label},
        {"unit list quantity header", 21, 5, 5, 190, Label},
        {"unit list search label, left of the 600-pixel box", 21, 6, 6, 260, Label},
        {"categories window title label", 22, 2, 2, 350, Label},
        {"unit details captions", 23, 1, 4, 100, Label},
        // SI tables.
        {"SI base table definition buttons", 253, 2, 2, ButtonRoom(100, false), Label},
        {"unit details base-unit marker", 253, 2, 2, 180, Label},
        {"SI base table close button", 253, 3, 3, ButtonRoom(100, true), Label},
        {"SI base table navigation buttons", 253, 4, 8, ButtonRoom(150, false), Label},
        {"SI base table quantity header", 254, 0, 0, 150, Label},
        {"SI base table quantities", 254, 1, 7, 160, Label},
        {"SI base table unit names, definition titles", 255, 0, 7, 250, Label},
        {"SI base table symbols", 256, 0, 7, 150, Label},
        {"multiples title panel", 249, 2, 2, 1024, ArialFont(16, true)},
        {"multiples subtitle panel", 249, 0, 0, 1024, ArialFont(15, true)},
        {"multiples close button", 249, 1, 1, ButtonRoom(100, true), Label},
        {"multiples columns", 250, 0, 16, 140, Label},
        {"multiples columns", 251, 0, 16, 140, Label},
        {"multiples columns", 252, 0, 16, 140, Label},
        {"constants title panel", 277, 1, 1, 1024, ArialFont(16, true)},
        {"constants close button", 277, 2, 2, ButtonRoom(100, true), Label},
        {"constants name header", 277, 3, 3, 300, Label},
        {"constants symbol and value headers", 277, 4, 5, 180, Label},
        {"constants side title", 277, 6, 6, 164, Label},
        {"constants side column headers", 277, 7, 8, 70, Label},
        {"constants names", 278, 0, 15, 330, Label},
        {"constants symbols", 279, 0, 15, 180, Label},
        {"constants values", 280, 0, 15, 180, Label},
        {"constants side table", 281, 0, 52, 70, Label},
        {"constants side table", 282, 0, 52, 70, Label},
        {"definition window title", 255, 1, 7, 350, Label},
        // Help.
        {"help index title", 284, 0, 0, 350, Label},
        {"help topic labels and page titles", 284, 1, 11, 300, Label},
    };
    return cases;
}

// The five wide SI tables: fixed texts, then columns of 330, 320 and 150 pixels.
struct WideTable {
    int fixedList;
    int rows;
};

const WideTable WideTables[] = {{257, 46}, {261, 6}, {265, 6}, {269, 12}, {273, 6}};

int Width(const QFont& font, const QString& text) {
    return QFontMetrics(font).horizontalAdvance(text);
}

void ExpectLineFits(const char* where, int list, int item, int budget, const QFont& font,
                    const QString& suffix = {}, const QString& prefix = {}) {
    const QString text = prefix + Text(list, item) + suffix;
    const int width = Width(font, text);
    EXPECT_LE(width, budget) << where << ": list " << list << " item " << item << " \"" << text.toStdString()
                             << "\" is " << width << " px wide";
}

// Lines that a word-wrapping label of the given width makes of the text, and the widest line.
struct Wrapped {
    int lines = 0;
    qreal widest = 0;
};

Wrapped Wrap(const QFont& font, const QString& text, int width) {
    Wrapped result;
    for (const QString& paragraph : text.split(QChar('\n'))) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            result.widest = std::max(result.widest, line.naturalTextWidth());
            ++result.lines;
        }
        layout.endLayout();
    }
    return result;
}

void ExpectWrappedFits(const char* where, const QString& text, int width, int height, const QFont& font) {
    const Wrapped wrapped = Wrap(font, text, width);
    const int lineHeight = QFontMetrics(font).height();
    const int needed = wrapped.lines * lineHeight + (wrapped.lines - 1) * LabelLineSpace;
    EXPECT_LE(needed, height) << where << ": " << wrapped.lines << " lines need " << needed << " px of "
                              << height << "\n"
                              << text.toStdString();
    EXPECT_LE(wrapped.widest, width) << where << ": a word does not fit the width\n" << text.toStdString();
}

TEST(TextFitFont, LiberationSansStandsForArial) {
    EXPECT_EQ(QFontInfo(ArialFont(10)).family(), QString("Liberation Sans"));
    EXPECT_EQ(QFontInfo(ArialFont(10)).pixelSize(), 13);
}

TEST_P(TextFitTest, OneLineTextsFitTheirWidgets) {
    for (const LineCase& c : LineCases()) {
        for (int item = c.first; item <= c.last; ++item) {
            ExpectLineFits(c.where, c.list, item, c.budget, c.font, QString::fromUtf8(c.suffix),
                           QString::fromUtf8(c.prefix));
        }
    }
}

TEST_P(TextFitTest, WideSITablesFitTheirColumns) {
    for (const WideTable& t : WideTables) {
        ExpectLineFits("table subtitle panel", t.fixedList, 0, 1024, ArialFont(15, true));
        ExpectLineFits("table title panel", t.fixedList, 1, 1024, ArialFont(16, true));
        ExpectLineFits("table close button", t.fixedList, 2, ButtonRoom(100, true), Label);
        for (int item = 3; item <= 7; ++item) {
            ExpectLineFits("table navigation button", t.fixedList, item, ButtonRoom(150, false), Label);
        }
        for (int item = 0; item <= t.rows; ++item) {
            ExpectLineFits("table column 1", t.fixedList + 1, item, 330, Label);
            ExpectLineFits("table column 2", t.fixedList + 2, item, 320, Label);
            ExpectLineFits("table column 3", t.fixedList + 3, item, 150, Label);
        }
    }
}

TEST_P(TextFitTest, MenuBarHoldsAllNineMenus) {
    const QFont menuFont = ArialFont(11);
    int total = 0;
    for (int item = 0; item < 9; ++item) {
        total += Width(menuFont, Text(0, item)) + MenuBarEntryPadding;
    }
    EXPECT_LE(total, 1024);
}

TEST_P(TextFitTest, PressureBoxKeepsRoomForBothCaptions) {
    // The box takes its width from the relative caption once; the absolute one must fit in it.
    EXPECT_LE(Width(Label, Text(15, 14)), Width(Label, Text(15, 15)))
        << Text(15, 14).toStdString() << " / " << Text(15, 15).toStdString();
    // The result sheet writes " <pressure> <qualifier>" in its 420-pixel caption panel.
    for (int item = 14; item <= 15; ++item) {
        ExpectLineFits("result sheet pressure caption", 15, 12, PanelRoom(420, 2), Label,
                       " " + Text(15, item), " ");
    }
}

TEST_P(TextFitTest, WrappedCaptionsFitTheirRectangles) {
    // The density captions stand 40 pixels above their unit lists.
    for (int item = 9; item <= 11; ++item) {
        ExpectWrappedFits("calculator density caption", Text(15, item), 200, 40, Label);
    }
    for (int item = 0; item < 8; ++item) {
        if (item == 3) {
            ExpectWrappedFits("ampere definition", Text(283, 3) + Text(283, 4), 360, 170, Label);
        } else if (item != 4) {
            ExpectWrappedFits("definition text", Text(283, item), 360, 170, Label);
        }
    }
    for (int list = 285; list <= 295; ++list) {
        ExpectWrappedFits("help page", Text(list, 0), 360, 220, Label);
    }
}

// The category and quantity names and the gas-condition texts are written with the unit data,
// but they are labels of these windows too.
TEST_P(TextFitTest, CategoryAndQuantityNamesFitTheirLabels) {
    for (int item = 0; item < TextCount(8); ++item) {
        ExpectLineFits("categories window labels", 8, item, 300, Label);
        ExpectLineFits("category window title label", 8, item, 350, Label);
        ExpectLineFits("unit details category line", 8, item, 230, Label);
    }
    for (int list = 9; list <= 14; ++list) {
        for (int item = 0; item < TextCount(list); ++item) {
            ExpectLineFits("category window quantity labels", list, item, 300, Label);
            ExpectLineFits("unit details quantity line", list, item, 230, Label);
        }
    }
}

TEST_P(TextFitTest, GasConditionTextsFitTheCalculator) {
    for (int item = 0; item < TextCount(24); ++item) {
        ExpectLineFits("gas-condition list, 320 pixels wide", 24, item, 316, Label);
        ExpectLineFits("gas-case description in the unit-name panel", 25, item, PanelRoom(724, 2), Label);
    }
}

// Unit names and symbols come with the unit data too; these are the narrowest places that show
// them whole: the title of the unit details, the rows of the units-of-one-quantity window and the
// calculator's bottom bar, and for the density, pressure and temperature units the symbol label
// beside an auxiliary value.
TEST_P(TextFitTest, UnitNamesAndSymbolsFitTheirLabels) {
    for (int q = 0; q < QuantityTotal; ++q) {
        const int first = QuantityFirstList(q);
        const bool auxiliary = q == PressureQuantity || q == DensityQuantity || q == TemperatureQuantity;
        for (int unit = 0; unit < TextCount(first + 3); ++unit) {
            ExpectLineFits("unit window name rows", first + 3, unit, 510, Label);
            ExpectLineFits("unit details title label", first + 3, unit, 350, Label);
            ExpectLineFits("calculator unit-name panel", first + 3, unit, PanelRoom(724, 2), Label);
            ExpectLineFits("unit window symbol rows", first, unit, 140, Label);
            if (auxiliary) {
                ExpectLineFits("calculator auxiliary symbol label", first, unit, 100, Label);
            }
        }
    }
}

TEST_P(TextFitTest, AmpereDefinitionReadsAcrossTheSeam) {
    const std::string& head = TextItem(283, 3);
    const std::string& tail = TextItem(283, 4);
    ASSERT_FALSE(head.empty());
    ASSERT_FALSE(tail.empty());
    EXPECT_NE(head.back() == ' ', tail.front() == ' ') << "exactly one blank where items 3 and 4 meet";
}

VK_BOTH_LANGUAGES(TextFitTest);

} // namespace
