#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/qt_font_metrics.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>

namespace {

TEST(Fonts, DescriptorsGiveFamilyPointsAndStyle) {
    struct Case {
        const char* desc;
        const char* family;
        double points;
        bool bold;
        bool italic;
    };
    const Case cases[] = {
        {"arial-16:bold", "Liberation Sans", 16, true, false},
        {"helvetica-8:italic", "Liberation Sans", 8, false, true},
        {"Arial-10:bold:italic", "Liberation Sans", 10, true, true},
        {"arial-12:antialias=true", "Liberation Sans", 12, false, false},
        {"Liberation Serif-11", "Liberation Serif", 11, false, false},
        {"arial-x", "Liberation Sans", 10, false, false},
        {"arial", "Liberation Sans", 10, false, false},
        {"", "Liberation Sans", 10, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.desc);
        const QFont font = FontFromDescriptor(c.desc);
        EXPECT_EQ(font.family().toStdString(), c.family);
        EXPECT_DOUBLE_EQ(font.pointSizeF(), c.points);
        EXPECT_EQ(font.bold(), c.bold);
        EXPECT_EQ(font.italic(), c.italic);
    }
}

TEST(Fonts, ArialAndHelveticaAreRenderedWithLiberationSans) {
    for (const char* desc : {"arial-10", "helvetica-12:bold", "#Label1"}) {
        EXPECT_EQ(QFontInfo(FontFromDescriptor(desc)).family(), QStringLiteral("Liberation Sans")) << desc;
    }
}

TEST(Fonts, WidgetsAndReportsReadADescriptorAlike) {
    // The widgets size in points, the report in pixels at 96 dots per inch: everything else is
    // read by the same rules.
    for (const char* desc : {"helvetica-9", "arial-16:bold", "helvetica-10:bold:italic", "helvetica-8:italic",
                             "Liberation Serif-11:underline", "arial-x", "times-12:BOLD"}) {
        SCOPED_TRACE(desc);
        const QFont widget = FontFromDescriptor(desc);
        const QFont report = ReportFont(desc);
        EXPECT_EQ(widget.family(), report.family());
        EXPECT_EQ(widget.bold(), report.bold());
        EXPECT_EQ(widget.italic(), report.italic());
        EXPECT_EQ(widget.underline(), report.underline());
        EXPECT_EQ(report.pixelSize(), static_cast<int>(widget.pointSizeF() * 96 / 72));
        EXPECT_FALSE(report.kerning());
    }
}

TEST(Fonts, AliasesFollowTheirLatestSetting) {
    const std::string saved = FontAliasDescriptor("#Edit1");
    SetFontAlias("#Edit1", "arial-14:bold");
    EXPECT_DOUBLE_EQ(FontFromDescriptor("#Edit1").pointSizeF(), 14);
    EXPECT_TRUE(FontFromDescriptor("#edit1").bold());
    SetFontAlias("#Edit1", "#Menu");
    EXPECT_EQ(FontFromDescriptor("#Edit1"), FontFromDescriptor("#Menu"));
    SetFontAlias("Edit1", "arial-9");
    EXPECT_DOUBLE_EQ(FontFromDescriptor("#Edit1").pointSizeF(), 9);
    SetFontAlias("#Edit1", saved);
    EXPECT_EQ(FontAliasDescriptor("#NoSuchAlias"), "#NoSuchAlias");
    SetFontAlias("#Edit1", "#Label2");
    EXPECT_EQ(FontAliasDescriptor("#Edit1"), "#Label2");
    EXPECT_EQ(ResolveFontDescriptor("#Edit1"), FontAliasDescriptor("#Label2"));
    SetFontAlias("#Edit1", saved);
}

// Each toolkit widget with the alias whose font it takes.
struct AliasedWidget {
    const char* name;
    const char* alias;
    std::function<QWidget*(QWidget* parent)> make;
};

const AliasedWidget AliasedWidgets[] = {
    {"label", "#Label1", [](QWidget* p) { return new Label(p, "Label"); }},
    {"panel", "#Label1", [](QWidget* p) { return new Panel(p, "Panel"); }},
    {"button", "#Label1", [](QWidget* p) { return new Button(p, "Button"); }},
    {"check box", "#Label1", [](QWidget* p) { return new CheckBox(p, "CheckBox"); }},
    {"radio button", "#Label1", [](QWidget* p) { return new RadioButton(p, "RadioButton"); }},
    {"grid", "#Label1", [](QWidget* p) { return new StringGrid(p, "Grid"); }},
    {"edit", "#Edit1", [](QWidget* p) { return new Edit(p, "Edit"); }},
    {"float edit", "#Edit1", [](QWidget* p) { return new FloatEdit(p, "FloatEdit"); }},
    {"edit combo", "#Edit1", [](QWidget* p) { return new EditCombo(p, "Combo"); }},
    {"list", "#List", [](QWidget* p) { return new ListBox(p, "List"); }},
};

// The application's font is the toolkit's default while the test runs; the aliases and the
// font it found are put back after.
class WidgetFonts : public testing::Test {
protected:
    void SetUp() override { ApplyDefaultFont(); }
    void TearDown() override {
        for (const auto& [alias, desc] : savedAliases) {
            SetFontAlias(alias, desc);
        }
        QApplication::setFont(savedFont);
    }
    void ChangeAlias(const std::string& alias, const std::string& desc) {
        savedAliases.emplace_back(alias, FontAliasDescriptor(alias));
        SetFontAlias(alias, desc);
    }

    const QFont savedFont = QApplication::font();
    std::vector<std::pair<std::string, std::string>> savedAliases;
};

TEST_F(WidgetFonts, TheDefaultFontIsThatOfLabel1) {
    EXPECT_EQ(QApplication::font(), FontFromDescriptor("#Label1"));
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
    QWidget plain;
    EXPECT_EQ(plain.font(), FontFromDescriptor("#Label1"));
}

TEST_F(WidgetFonts, EachWidgetTakesItsAliasInsideAParentOfAnotherFont) {
    QWidget form;
    form.setFont(FontFromDescriptor("arial-16:bold"));
    for (const AliasedWidget& w : AliasedWidgets) {
        SCOPED_TRACE(w.name);
        const QWidget* widget = w.make(&form);
        EXPECT_EQ(widget->font(), FontFromDescriptor(w.alias));
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), 10);
        EXPECT_FALSE(widget->font().bold());
    }
}

TEST_F(WidgetFonts, AnAliasChangedLaterReachesTheWidgetsMadeAfter) {
    for (const char* alias : {"#Label1", "#Edit1", "#List"}) {
        ChangeAlias(alias, "arial-14:bold");
    }
    QWidget form;
    for (const AliasedWidget& w : AliasedWidgets) {
        SCOPED_TRACE(w.name);
        const QWidget* widget = w.make(&form);
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), 14);
        EXPECT_TRUE(widget->font().bold());
    }
}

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
                                 ClScrollBar,        ClListBox};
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
