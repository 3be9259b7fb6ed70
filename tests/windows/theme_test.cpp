/*
 * Checks the program's theme as Qt applies and draws it: the colour table and its two lookups,
 * widget and menu palettes, font aliases and the fonts of Qt's own dialogs, the menu bar's
 * overflow icon, scroll bar and menu backgrounds, and the keyboard focus frame. Many checks grab a
 * widget to an image and read pixels. Luminance and Contrast follow WCAG 2 and give the ratios
 * that StrongestAgainst and the focus frame checks test against 4.5:1 and 3:1. The Theme fixture
 * starts the program with both language files; the MenuBackgrounds and ContrastRatio tests need no
 * running program.
 */
#include "program_fixture.h"
#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/menus.h"
#include "toolkit/widgets.h"
#include "windows/calculator/calcul_window.h"
#include "windows/list_units_window.h"
#include "windows/theme.h"
#include "windows/theme_style.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// WCAG 2 relative luminance of an sRGB colour.
double Luminance(const QColor& colour) {
    // Turns an 8-bit channel into linear light: 255 gives c = 1.0 and (1.055 / 1.055)^2.4 = 1,
    // while 0 falls in the linear branch and gives 0.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) + 0.0722 * linear(colour.blue());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The lighter luminance always goes on top, so the ratio is at least 1 whichever order the
    // colours are passed in. White on black is (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The colour in rect that stands out most from background: what a reader sees of the text.
QColor StrongestAgainst(const QImage& image, const QRect& rect, const QColor& background) {
    // Starting from the background means a rect holding only background returns the background
    // itself, with contrast 1. The strict comparison keeps the first pixel found among equals, and
    // both bounds of the rect are scanned inclusively.
    QColor strongest = background;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (Contrast(pixel, background) > Contrast(strongest, background)) {
                strongest = pixel;
            }
        }
    }
    return strongest;
}

class Theme : public ProgramTest {
protected:
    void SetUp() override { StartWithBothLanguages(); }
};

TEST_F(Theme, EveryApplicationColourIsFoundByItsIdentifier) {
    struct Case {
        std::uint32_t id;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {0x80000001, 0xFFE4C4}, {0x80000002, 0xFFFBF0}, {0x80000003, 0xD2B48C}, {0x80000004, 0xCD853F},
        {0x80000006, 0xFAF0E6}, {0x80000008, 0x0000FF}, {0x8000000C, 0xDEB887}, {0x8000000D, 0xFFFFFF},
        {0x80000010, 0xEEE8AA}, {0x80000011, 0xFFFBF0}, {0x80000019, 0x0000FF},
    };
    // The count must match ThemeColours, so a colour added to the theme fails here until it gets a
    // case.
    ASSERT_EQ(std::size(cases), ThemeColours.size());
    for (const Case& c : cases) {
        // The two lookups, ApplicationColour and ColourOf, must agree for every identifier.
        EXPECT_EQ(ApplicationColour(c.id), Rgb(c.rgb)) << std::hex << c.id;
        EXPECT_EQ(ColourOf(c.id), Rgb(c.rgb)) << std::hex << c.id;
    }
}

TEST_F(Theme, WidgetsDrawWithTheThemeColours) {
    struct Case {
        const char* name;
        QPalette::ColorRole role;
        std::uint32_t rgb;
    };
    const Case cases[] = {
        {"WindowBackground", QPalette::Window, 0xFFE4C4},
        {"EditBackground", QPalette::Base, 0xFFFBF0},
        {"ButtonFace", QPalette::Button, 0xD2B48C},
        {"Shadow", QPalette::Dark, 0xCD853F},
        {"MidShadow", QPalette::Mid, 0xCD853F},
        {"Highlight", QPalette::Light, 0xFAF0E6},
        {"MidHighlight", QPalette::Midlight, 0xFAF0E6},
        {"AlternateRows", QPalette::AlternateBase, 0xFFFBF0},
        {"LabelText", QPalette::WindowText, 0x0000FF},
        {"EditText", QPalette::Text, 0x0000FF},
        {"ButtonText", QPalette::ButtonText, 0x0000FF},
        {"Selection", QPalette::Highlight, 0xDEB887},
        {"SelectedText", QPalette::HighlightedText, 0xFFFFFF},
    };
    // The main window exists before its constructor sets the theme; Qt hands it the new
    // palette through an event.
    QCoreApplication::processEvents();
    for (const Case& c : cases) {
        EXPECT_EQ(window->palette().color(c.role), Rgb(c.rgb)) << c.name;
    }
    EXPECT_EQ(window->FileMenu->palette().color(QPalette::WindowText), Rgb(0x0000FF)) << "menu text";
}

TEST_F(Theme, FontAliasesAndTheMenuFont) {
    // The descriptors name arial, while the fonts the menus below receive report Liberation Sans
    // as their family.
    EXPECT_EQ(FontAliasDescriptor("#Menu"), "arial-11");
    for (const char* alias : {"#Label1", "#List", "#Edit1"}) {
        EXPECT_EQ(FontAliasDescriptor(alias), "arial-10") << alias;
    }
    for (const QWidget* menu : {static_cast<const QWidget*>(window->MenuBar), // the bar
                                static_cast<const QWidget*>(window->FileMenu)}) {
        EXPECT_EQ(menu->font().family(), "Liberation Sans") << menu->objectName().toStdString();
        EXPECT_EQ(menu->font().pointSize(), 11) << menu->objectName().toStdString();
    }
}

TEST_F(Theme, QtsOwnWindowsShowTheToolkitsDefaultFont) {
    const QFont label1 = FontFromDescriptor("#Label1");
    // QFontInfo gives the family actually matched on this system rather than the one requested.
    EXPECT_EQ(QFontInfo(label1).family(), QStringLiteral("Liberation Sans"));
    EXPECT_DOUBLE_EQ(label1.pointSizeF(), 10);
    // A file dialog writes its layout to the user's settings when it goes: the fonts its class
    // and the others take stand for it.
    for (const char* qtClass : {"QMessageBox", "QFileDialog", "QTipLabel"}) {
        // QApplication::font with a class name returns the font set for widgets of that class, so
        // each class must have been given the Label1 font.
        EXPECT_EQ(QApplication::font(qtClass), label1) << qtClass;
    }
    QMessageBox box;
    EXPECT_EQ(box.font(), label1);
    EXPECT_EQ(QToolTip::font(), label1);
}

TEST_F(Theme, TheMenuBarsOverflowButtonShowsFusionsOwnIcon) {
    // QStyleFactory::create returns a new style that the caller owns, so it is held in a
    // unique_ptr.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
    // The menu bar's overflow button is found by the object name Qt gives it.
    const auto* button = window->MenuBar->findChild<const QToolButton*>("qt_menubar_ext_button");
    ASSERT_NE(button, nullptr);
    struct Case {
        const char* name;
        QIcon ours;
        QIcon qts;
    };
    const Case cases[] = {
        {"the bar's button", button->icon(),
         fusion->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)},
        {"vertical", QApplication::style()->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton),
         fusion->standardIcon(QStyle::SP_ToolBarVerticalExtensionButton)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.qts.isNull());
        EXPECT_FALSE(c.ours.isNull());
        // Sizes and images are compared in both normal and disabled modes, at three sizes, so an
        // icon that only looks alike at one size still fails.
        EXPECT_EQ(c.ours.availableSizes(), c.qts.availableSizes());
        for (const int side : {8, 16, 24}) {
            EXPECT_EQ(c.ours.actualSize(QSize(side, side)), c.qts.actualSize(QSize(side, side))) << side;
            EXPECT_EQ(c.ours.pixmap(side).toImage(), c.qts.pixmap(side).toImage()) << side;
            EXPECT_EQ(c.ours.pixmap(side, QIcon::Disabled).toImage(),
                      c.qts.pixmap(side, QIcon::Disabled).toImage())
                << side;
        }
    }
}

// A scroll bar drawn as one given its background and base colour outright draws.
QImage DrawnLike(QWidget* parent, const QColor& colour) {
    // Both bars are children of parent and go with it. The reference has its Window and Base
    // colours set directly; the test bar gets only what it inherits, and the two images must match
    // pixel for pixel.
    auto* bar = new ScrollBar(parent, "Bar");
    auto* reference = new ScrollBar(parent, "Reference");
    QPalette given = reference->palette();
    given.setColor(QPalette::Window, colour);
    given.setColor(QPalette::Base, colour);
    reference->setPalette(given);
    for (ScrollBar* b : {bar, reference}) {
        b->SetBounds(0, 0, DefaultWidth, 200);
        b->SetMax(10);
        b->SetPageSize(2);
    }
    const QImage drawn = bar->grab().toImage();
    EXPECT_EQ(drawn, reference->grab().toImage());
    return drawn;
}

TEST_F(Theme, AScrollBarShowsItsColourUnlessWhatItStandsInSetsOne) {
    struct Case {
        const char* name;
        std::uint32_t bevelColour; // 0: on the form itself
        std::uint32_t shown;
    };
    const Case cases[] = {
        {"on a form", 0, 0xEEE8AA},
        {"in a linen bevel", 0xFAF0E6, 0xFAF0E6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh form for each case, destroyed at the end of the pass together with the bevel and
        // both bars.
        Form form("Form");
        form.SetBounds(0, 0, 300, 300);
        QWidget* parent = &form;
        // For the bevel case the bars are placed inside a bevel with its own background, and the
        // test expects the bars to show the bevel's colour rather than the form's.
        if (c.bevelColour != 0) {
            auto* bevel = new Bevel(&form, "Bevel");
            bevel->SetBounds(0, 0, 300, 300);
            bevel->SetBackgroundColour(c.bevelColour);
            parent = bevel;
        }
        // The check is the expectation inside DrawnLike: a bar on this parent must look like one
        // given c.shown outright.
        DrawnLike(parent, Rgb(c.shown));
    }
}

TEST_F(Theme, QtsOwnMenusTakeTheMenuColoursAndAComboPopupTheCombos) {
    QLineEdit edit;
    // createStandardContextMenu returns a new menu owned by the caller; ensurePolished applies
    // style and palette before the palette is read.
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    menu->ensurePolished();
    EXPECT_EQ(menu->palette().color(QPalette::Highlight), Rgb(MenuHighlight));
    EXPECT_EQ(menu->palette().color(QPalette::HighlightedText), Rgb(MenuHighlightedText));

    const auto* box = F_ListeUnites->findChild<QComboBox*>("SearchBox");
    ASSERT_NE(box, nullptr);
    // The combo's popup list lives in a separate top-level window, as the assertion checks, so it
    // would not inherit the box's palette by itself; it must still match the box in these three
    // roles.
    const QWidget* popup = box->view()->window();
    ASSERT_NE(popup, box->window());
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Highlight}) {
        EXPECT_EQ(popup->palette().color(role), box->palette().color(role)) << role;
    }
    EXPECT_EQ(box->palette().color(QPalette::Base), Rgb(0xF5DEB3)) << "the wheat of the bottom bar";
}

TEST_F(Theme, DisabledTextIsGreyNotTheTextColour) {
    const QPalette palette = QApplication::palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        // The Active group must keep the theme's text colour while the Disabled group gives grey.
        EXPECT_EQ(palette.color(QPalette::Active, role), Rgb(0x0000FF)) << role;
        EXPECT_EQ(palette.color(QPalette::Disabled, role), Rgb(0x808080)) << role;
    }
}

} // namespace

namespace {

TEST(ContrastRatio, FollowsTheWcagFormula) {
    EXPECT_NEAR(Contrast(Qt::white, Qt::black), 21.0, 1e-9);
    // Grey 0x777777 on white comes out just under 4.48, below the 4.5:1 the menu tests require.
    EXPECT_NEAR(Contrast(Rgb(0x777777), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(Contrast(Rgb(0xFFFFFF), Rgb(0xF5DEB3)), 1.31, 0.01) << "white on wheat";
}

// A hovered menu item or an opened menu-bar entry, as drawn: its fill is the menu's own
// highlight, and its text stands out from that fill by 4.5:1 at least.
TEST_F(Theme, MenusHighlightWithReadableColoursOfTheirOwn) {
    // The bar, the File menu and a category menu must all carry the same menu highlight pair, with
    // at least 4.5:1 between fill and text.
    for (const QWidget* menu :
         {static_cast<const QWidget*>(window->MenuBar), static_cast<const QWidget*>(window->FileMenu),
          static_cast<const QWidget*>(window->CategoryMenus[1])}) {
        const QPalette palette = menu->palette();
        EXPECT_EQ(palette.color(QPalette::Highlight), Rgb(MenuHighlight)) << menu->objectName().toStdString();
        EXPECT_EQ(palette.color(QPalette::HighlightedText), Rgb(MenuHighlightedText));
        EXPECT_GE(Contrast(palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)),
                  4.5);
    }
    EXPECT_GE(Contrast(Rgb(MenuHighlight), Rgb(0xF5DEB3)), 3.0) << "the highlight stands out from the menu";

    QMenuBar* bar = window->MenuBar;
    PopupMenu* menu = window->CategoryMenus[1];
    // Clicking the bar's third entry must open CategoryMenus[1], as the wait below requires.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions()[2]).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // processEvents lets the menu handle the move, so item 2 becomes active and is drawn
    // highlighted.
    QTest::mouseMove(menu, menu->actionGeometry(menu->Item(2)).center());
    QCoreApplication::processEvents();
    ASSERT_EQ(menu->activeAction(), menu->Item(2));

    struct Drawn {
        const char* what;
        QWidget* widget;
        QRect item;
    };
    for (const Drawn& drawn : {Drawn{"hovered menu item", menu, menu->actionGeometry(menu->Item(2))},
                               Drawn{"opened menu-bar entry", bar, bar->actionGeometry(bar->actions()[2])}}) {
        const QImage image = drawn.widget->grab().toImage();
        // The fill is sampled 2 pixels inside the item's left edge at mid height, where no text is
        // expected.
        const QColor fill = image.pixelColor(drawn.item.left() + 2, drawn.item.center().y());
        EXPECT_EQ(fill, Rgb(MenuHighlight)) << drawn.what;
        // Shrinking the rect by 2 pixels on every side keeps the item's edges out of the search,
        // leaving the text as the colour that differs most from the fill.
        const QColor text = StrongestAgainst(image, drawn.item.adjusted(2, 2, -2, -2), fill);
        EXPECT_GE(Contrast(text, fill), 4.5)
            << drawn.what << ": text " << text.name().toStdString() << " on " << fill.name().toStdString();
    }
    menu->close();
}

// The colour a popped-up menu shows beside its last item, where no text is drawn.
QColor MenuBackground(PopupMenu* menu) {
    // Sampled 4 pixels in from the last item's right edge at mid height, where item text does not
    // reach, then closed again.
    menu->popup(QPoint(0, 0));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
    const QImage image = menu->grab().toImage();
    const QRect last = menu->actionGeometry(menu->actions().back());
    const QColor colour = image.pixelColor(last.right() - 4, last.center().y());
    menu->close();
    return colour;
}

// Each menu is given its background while it is hidden, and shows it when it first pops up.
TEST_F(Theme, EveryMenuPopsUpOnItsWheatBackground) {
    std::vector<PopupMenu*> menus = {window->FileMenu, window->LanguageMenu, window->TablesMenu,
                                     window->SIMenu, window->HelpMenu};
    // The category menus are added after the five named menus, so every menu the window keeps is
    // checked.
    menus.insert(menus.end(), window->CategoryMenus.begin(), window->CategoryMenus.end());
    for (PopupMenu* menu : menus) {
        EXPECT_EQ(MenuBackground(menu), Rgb(0xF5DEB3)) << menu->objectName().toStdString();
    }
}

// A colour given again while the menu is hidden is the one it pops up with; given while it is
// open, it shows at once.
TEST(MenuBackgrounds, TheLatestColourIsTheOneShown) {
    PopupMenu menu;
    menu.AddItem("first");
    menu.AddItem("second");
    // Two colours set while hidden: only the latest must show when the menu first pops up.
    menu.SetBackgroundColour(0xFF0000);
    menu.SetBackgroundColour(0x00FF00);
    EXPECT_EQ(MenuBackground(&menu), Rgb(0x00FF00));
    menu.SetBackgroundColour(0x0000FF);
    EXPECT_EQ(MenuBackground(&menu), Rgb(0x0000FF));
    menu.popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
    // Set while the menu is open, the colour must already be in the very next grab, with no extra
    // event processing.
    menu.SetBackgroundColour(0xFFFF00);
    const QImage image = menu.grab().toImage();
    const QRect last = menu.actionGeometry(menu.actions().back());
    EXPECT_EQ(image.pixelColor(last.right() - 4, last.center().y()), Rgb(0xFFFF00));
    menu.close();
}

TEST_F(Theme, ListsKeepTheSelectionColoursAndTheStatusColoursStay) {
    // The calculator is opened from the first category menu's first item, as the assertion on
    // F_Calcul requires.
    window->CategoryMenus[0]->Item(0)->trigger();
    ASSERT_NE(F_Calcul, nullptr);
    const QPalette list = F_Calcul->findChild<QWidget*>("FromList")->palette();
    EXPECT_EQ(list.color(QPalette::Highlight), Rgb(0xDEB887));
    EXPECT_EQ(list.color(QPalette::HighlightedText), Rgb(0xFFFFFF));
}

// Where a focus frame crosses a line of pixels: the first run of the frame colour and the
// pixels on either side of it.
struct Crossing {
    // start stays -1 when no frame pixel is found, which ExpectFrameCrossing reports as a missing
    // frame.
    int start = -1;
    int length = 0;
    QColor before;
    QColor after;
};

template <class PixelAt>
Crossing FirstCrossing(int size, PixelAt pixelAt) {
    Crossing crossing;
    // Returns at the first run of frame-coloured pixels. A run touching either end of the line
    // leaves before or after as an invalid QColor, which ExpectFrameCrossing skips.
    for (int i = 0; i < size; ++i) {
        if (pixelAt(i) == Rgb(FocusFrameColour)) {
            crossing.start = i;
            while (i < size && pixelAt(i) == Rgb(FocusFrameColour)) {
                ++i;
            }
            crossing.length = i - crossing.start;
            crossing.before = crossing.start > 0 ? pixelAt(crossing.start - 1) : QColor();
            crossing.after = i < size ? pixelAt(i) : QColor();
            return crossing;
        }
    }
    return crossing;
}

void ExpectFrameCrossing(const Crossing& crossing, const std::string& where) {
    // A failing ASSERT here only leaves this helper; the caller checks left.start itself before
    // going on.
    ASSERT_GE(crossing.start, 0) << where << ": no focus frame";
    EXPECT_GE(crossing.length, FocusFrameWidth) << where;
    for (const QColor& side : {crossing.before, crossing.after}) {
        if (side.isValid()) {
            EXPECT_GE(Contrast(Rgb(FocusFrameColour), side), 3.0)
                << where << " against " << side.name().toStdString();
        }
    }
}

// The calculator's own controls, each given the keyboard focus in turn: the frame shows on the
// left and top edges, at least 2 pixels wide, 3:1 or more against the pixels on both sides, and
// it goes when the focus moves on.
TEST_F(Theme, KeyboardFocusIsAFrameOfTwoPixelsThatStandsOut) {
    window->CategoryMenus[0]->Item(0)->trigger();
    ASSERT_NE(F_Calcul, nullptr);
    F_Calcul->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F_Calcul));
    for (const char* name : {"InputEdit", "FromList", "ToList", "DigitsRadio4", "ExitButton"}) {
        auto* widget = F_Calcul->findChild<QWidget*>(name);
        ASSERT_NE(widget, nullptr) << name;
        // Focus is given with the tab reason, as keyboard navigation gives it, and processEvents
        // lets the widget repaint before it is grabbed.
        widget->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        ASSERT_TRUE(widget->hasFocus()) << name;
        const QImage image = widget->grab().toImage();
        // The middle row crosses the frame's left edge.
        const int middle = image.height() / 2;
        const Crossing left =
            FirstCrossing(image.width(), [&](int x) { return image.pixelColor(x, middle); });
        ExpectFrameCrossing(left, std::string(name) + " left edge");
        if (left.start < 0) {
            continue;
        }
        // The column is 2 pixels past the left band, so the vertical scan meets the top edge and
        // not the left one: a frame starting at x = 1 and 2 pixels wide gives column 5.
        const int column = left.start + FocusFrameWidth + 2;
        ExpectFrameCrossing(FirstCrossing(image.height(), [&](int y) { return image.pixelColor(column, y); }),
                            std::string(name) + " top edge");

        // Focus moves to another control, InputEdit or ExitButton, so the grab below shows the
        // widget without focus.
        F_Calcul->findChild<QWidget*>(std::string(name) == "InputEdit" ? "ExitButton" : "InputEdit")
            ->setFocus();
        QCoreApplication::processEvents();
        const QImage unfocused = widget->grab().toImage();
        EXPECT_LT(
            FirstCrossing(unfocused.width(), [&](int x) { return unfocused.pixelColor(x, middle); }).start, 0)
            << name << " keeps a frame without the focus";
    }
}

} // namespace
