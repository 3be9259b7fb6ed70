/*
 * Tests how font descriptors such as "arial-16:bold" become QFonts: a family, a point size after
 * the dash, and style words after colons. A name starting with "#" is an alias for another
 * descriptor. A missing or unreadable size falls back to 10 points. Widget and report fonts read
 * descriptors by the same rules and differ only in unit. The WidgetFonts fixture installs the
 * toolkit's default application font and restores aliases and font afterwards, so changes do not
 * leak between tests.
 */
#include "toolkit/fonts.h"
#include "toolkit/qt_font_metrics.h"
#include "toolkit/widgets.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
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
    // "arial" and "helvetica" resolve to one family. A size that is no number ("arial-x") or that
    // is missing gives 10 points, an empty descriptor gives the default, and an unknown key such
    // as antialias=true changes nothing.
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
        // QFontInfo reports the font actually matched, so this checks the family used for drawing,
        // not just the one asked for.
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
        // Pixels are points times 96 over 72, truncated: 9 points give 12 pixels, and 10 points
        // give 13 (13.33 cut down).
        EXPECT_EQ(report.pixelSize(), static_cast<int>(widget.pointSizeF() * 96 / 72));
        // Report fonts always have kerning turned off, whatever the descriptor says.
        EXPECT_FALSE(report.kerning());
    }
}

TEST(Fonts, AliasesFollowTheirLatestSetting) {
    // Saved first so the shared alias can be put back after the changes below.
    const std::string saved = FontAliasDescriptor("#Edit1");
    SetFontAlias("#Edit1", "arial-14:bold");
    EXPECT_DOUBLE_EQ(FontFromDescriptor("#Edit1").pointSizeF(), 14);
    // Alias names are matched without regard to case.
    EXPECT_TRUE(FontFromDescriptor("#edit1").bold());
    SetFontAlias("#Edit1", "#Menu");
    // An alias may name another alias, and it then gives exactly that alias's font.
    EXPECT_EQ(FontFromDescriptor("#Edit1"), FontFromDescriptor("#Menu"));
    // Without the leading "#" the same alias is set.
    SetFontAlias("Edit1", "arial-9");
    EXPECT_DOUBLE_EQ(FontFromDescriptor("#Edit1").pointSizeF(), 9);
    SetFontAlias("#Edit1", saved);
    // An unknown alias name comes back unchanged.
    EXPECT_EQ(FontAliasDescriptor("#NoSuchAlias"), "#NoSuchAlias");
    SetFontAlias("#Edit1", "#Label2");
    EXPECT_EQ(FontAliasDescriptor("#Edit1"), "#Label2");
    // FontAliasDescriptor returns the stored text "#Label2", while ResolveFontDescriptor follows
    // it on to Label2's own descriptor.
    EXPECT_EQ(ResolveFontDescriptor("#Edit1"), FontAliasDescriptor("#Label2"));
    SetFontAlias("#Edit1", saved);
}

// Each toolkit widget with the alias whose font it takes.
struct AliasedWidget {
    const char* name;
    const char* alias;
    // Makes the widget under the given parent, which owns it from then on.
    std::function<QWidget*(QWidget* parent)> make;
};

// At the default aliases, every widget here is expected at 10 points, not bold.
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
        // The old descriptor is recorded before the change so TearDown can restore it.
        savedAliases.emplace_back(alias, FontAliasDescriptor(alias));
        SetFontAlias(alias, desc);
    }

    // Read when the fixture is built, before SetUp replaces the application font.
    const QFont savedFont = QApplication::font();
    std::vector<std::pair<std::string, std::string>> savedAliases;
};

TEST_F(WidgetFonts, TheDefaultFontIsThatOfLabel1) {
    EXPECT_EQ(QApplication::font(), FontFromDescriptor("#Label1"));
    EXPECT_EQ(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
    QWidget plain;
    // A plain QWidget takes the application font, so the default reaches widgets outside the
    // toolkit too.
    EXPECT_EQ(plain.font(), FontFromDescriptor("#Label1"));
}

TEST_F(WidgetFonts, EachWidgetTakesItsAliasInsideAParentOfAnotherFont) {
    QWidget form;
    // Each child would inherit this bold 16-point font if it did not set its own alias font.
    form.setFont(FontFromDescriptor("arial-16:bold"));
    for (const AliasedWidget& w : AliasedWidgets) {
        SCOPED_TRACE(w.name);
        // The form owns the widget and deletes it at the end of the test.
        const QWidget* widget = w.make(&form);
        EXPECT_EQ(widget->font(), FontFromDescriptor(w.alias));
        EXPECT_DOUBLE_EQ(widget->font().pointSizeF(), 10);
        EXPECT_FALSE(widget->font().bold());
    }
}

TEST_F(WidgetFonts, AnAliasChangedLaterReachesTheWidgetsMadeAfter) {
    for (const char* alias : {"#Label1", "#Edit1", "#List"}) {
        // Changes made now must reach every widget built afterwards.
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

} // namespace
