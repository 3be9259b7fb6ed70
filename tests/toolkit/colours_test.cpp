#include "toolkit/colours.h"
#include "toolkit/menus.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

TEST(Colours, RgbIgnoresTheTopByteAndAnIdentifierNeverSetHasNoColour) {
    EXPECT_EQ(Rgb(0x12FF4500), QColor(0xFF, 0x45, 0x00));
    EXPECT_FALSE(ApplicationColour(0x8000001F).isValid());
}

TEST(Colours, AWidgetGivenTwoColoursKeepsBothAndItsNeighboursNeither) {
    QWidget form;
    auto* plain = new Label(&form, "Plain");
    auto* both = new Label(&form, "Both");
    auto* backed = new Label(&form, "Backed");
    plain->SetTextColour(0x008000);
    both->SetBackgroundColour(0xF5DEB3);
    both->SetTextColour(0x008000);
    backed->SetBackgroundColour(0xF5DEB3);
    const QPalette application = QApplication::palette();
    EXPECT_EQ(both->palette().color(QPalette::Window), Rgb(0xF5DEB3));
    EXPECT_EQ(both->palette().color(QPalette::WindowText), Rgb(0x008000));
    EXPECT_EQ(plain->palette().color(QPalette::WindowText), Rgb(0x008000));
    EXPECT_EQ(plain->palette().color(QPalette::Window), application.color(QPalette::Window));
    EXPECT_EQ(backed->palette().color(QPalette::Window), Rgb(0xF5DEB3));
    EXPECT_EQ(backed->palette().color(QPalette::WindowText), application.color(QPalette::WindowText));
}

TEST(Colours, AWidgetTakesTheColourItsIdentifierHasWhenGiven) {
    const QPalette saved = QApplication::palette();
    QWidget form;
    auto* before = new Panel(&form, "Before");
    auto* after = new Panel(&form, "After");
    SetApplicationColour(ClSelection, 0xDEB887);
    before->SetBackgroundColour(ClSelection);
    SetApplicationColour(ClSelection, 0x123456);
    after->SetBackgroundColour(ClSelection);
    EXPECT_EQ(before->palette().color(QPalette::Window), Rgb(0xDEB887));
    EXPECT_EQ(after->palette().color(QPalette::Window), Rgb(0x123456));
    QApplication::setPalette(saved);
}

// A palette given to a class of widgets reaches a widget as it is polished.
QColor PolishedBase(QWidget&& widget) {
    widget.ensurePolished();
    return widget.palette().color(QPalette::Base);
}

TEST(Colours, ListBoxesTakeTheirColourOnceItDiffersFromTheEditBackground) {
    const QPalette saved = QApplication::palette();
    SetApplicationColour(ClEditBackground, 0xFFFBF0);
    SetApplicationColour(ClListBox, 0xFFFBF0);
    EXPECT_EQ(PolishedBase(ListBox(nullptr, "Same")), Rgb(0xFFFBF0));
    SetApplicationColour(ClListBox, 0xE0FFE0);
    EXPECT_EQ(PolishedBase(ListBox(nullptr, "Own")), Rgb(0xE0FFE0));
    EXPECT_EQ(PolishedBase(Edit(nullptr, "Edit")), Rgb(0xFFFBF0));
    SetApplicationColour(ClEditBackground, 0xF0F0FF);
    EXPECT_EQ(PolishedBase(ListBox(nullptr, "Kept")), Rgb(0xE0FFE0));
    EXPECT_EQ(PolishedBase(Edit(nullptr, "Followed")), Rgb(0xF0F0FF));
    QApplication::setPalette(saved);
    SetApplicationColour(ClListBox, saved.color(QPalette::Base).rgb());
}

// The menus write with the menu-text colour, which the theme gives the same blue as the text: told
// apart here, a menu made afterwards takes it, the other controls keep theirs, and a disabled item
// keeps the disabled text.
TEST(Colours, MenusWriteWithTheMenuTextColour) {
    const QPalette saved = QApplication::palette();
    const QColor before = ApplicationColour(ClMenuText);
    SetApplicationColour(ClText, 0x0000FF);
    SetApplicationColour(ClMenuText, 0x800000);
    const QPalette given = QApplication::palette();
    SetMenuPalette(given);
    const PopupMenu menu(nullptr);
    const MainMenuBar bar(nullptr);
    for (const QWidget* w : {static_cast<const QWidget*>(&menu), static_cast<const QWidget*>(&bar)}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
            EXPECT_EQ(w->palette().color(QPalette::Active, role), Rgb(0x800000)) << "role " << role;
            EXPECT_EQ(w->palette().color(QPalette::Disabled, role), given.color(QPalette::Disabled, role))
                << "role " << role;
        }
    }
    EXPECT_EQ(QApplication::palette().color(QPalette::WindowText), Rgb(0x0000FF));
    // The tests after this one find the menus writing as the other controls do.
    SetApplicationColour(ClMenuText,
                         before.isValid() ? before.rgb() : saved.color(QPalette::WindowText).rgb());
    SetApplicationColour(ClText, saved.color(QPalette::WindowText).rgb());
    QApplication::setPalette(saved);
    SetMenuPalette(saved);
}

// Each identifier, given a colour of its own, drives exactly its rows of the application palette:
// every role of a row takes the colour, every other role stays as it was.
TEST(Colours, EachIdentifierDrivesItsPaletteRolesAndNoOther) {
    struct Row {
        QPalette::ColorRole role;
        std::uint32_t id;
    };
    const Row rows[] = {
        {QPalette::Window, ClWindowBackground},
        {QPalette::Base, ClEditBackground},
        {QPalette::AlternateBase, ClListBox},
        {QPalette::Button, ClButtonFace},
        {QPalette::Dark, ClShadow1},
        {QPalette::Mid, ClShadow1},
        {QPalette::Light, ClHighlight1},
        {QPalette::Midlight, ClHighlight1},
        {QPalette::WindowText, ClText},
        {QPalette::Text, ClText},
        {QPalette::ButtonText, ClText},
        {QPalette::Highlight, ClSelection},
        {QPalette::HighlightedText, ClSelectionText},
    };
    const std::uint32_t ids[] = {ClWindowBackground, ClEditBackground, ClButtonFace, ClShadow1,
                                 ClHighlight1,       ClText,           ClSelection,  ClSelectionText,
                                 ClScrollBar,        ClListBox,        ClMenuText};
    // No role of the palette has this colour before.
    constexpr std::uint32_t given = 0x123457;
    const QPalette saved = QApplication::palette();
    for (const std::uint32_t id : ids) {
        SCOPED_TRACE(std::to_string(id - 0x80000000U));
        const QColor before = ApplicationColour(id);
        SetApplicationColour(id, given);
        EXPECT_EQ(ColourOf(id), Rgb(given));
        const QPalette palette = QApplication::palette();
        QWidget fresh;
        for (int r = 0; r < QPalette::NColorRoles; ++r) {
            const auto role = static_cast<QPalette::ColorRole>(r);
            const bool driven = std::any_of(std::begin(rows), std::end(rows),
                                            [&](const Row& row) { return row.id == id && row.role == role; });
            const QColor expected = driven ? Rgb(given) : saved.color(role);
            EXPECT_EQ(palette.color(role), expected) << "role " << r;
            EXPECT_EQ(fresh.palette().color(role), expected) << "role " << r;
        }
        // The tests after this one find the colours as they were.
        if (before.isValid()) {
            SetApplicationColour(id, before.rgb());
        }
        QApplication::setPalette(saved);
    }
    EXPECT_EQ(ColourOf(0x00F5DEB3), QColor(0xF5, 0xDE, 0xB3));
    SetApplicationColour(ClListBox, saved.color(QPalette::Base).rgb());
    QApplication::setPalette(saved);
}

} // namespace
