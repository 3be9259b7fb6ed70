#include "base/font_descriptor.h"

#include <gtest/gtest.h>
#include <map>

namespace {

TEST(FontDescriptor, PartsAsWritten) {
    struct Case {
        const char* descriptor;
        const char* family;
        const char* sizeText;
        bool hasSize;
        std::vector<std::string> attributes;
    };
    const Case cases[] = {
        {"helvetica-9", "helvetica", "9", true, {}},
        {"helvetica-16:bold", "helvetica", "16", true, {"bold"}},
        {"helvetica-10:bold:italic", "helvetica", "10", true, {"bold", "italic"}},
        {"Liberation Serif-11", "Liberation Serif", "11", true, {}},
        // A hyphen of the family's own ends the family: the rest is read as the size.
        {"DejaVu-Sans-9", "DejaVu", "Sans-9", true, {}},
        {"arial", "arial", "", false, {}},
        {"arial:bold", "arial", "", false, {"bold"}},
        {"arial-12:antialias=true", "arial", "12", true, {"antialias=true"}},
        {"a-1:b:", "a", "1", true, {"b", ""}},
        {"", "", "", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptor);
        const FontDescriptor d = ParseFontDescriptor(c.descriptor);
        EXPECT_EQ(d.Family, c.family);
        EXPECT_EQ(d.SizeText, c.sizeText);
        EXPECT_EQ(d.HasSize, c.hasSize);
        EXPECT_EQ(d.Attributes, c.attributes);
    }
}

TEST(FontDescriptor, PointsAndStyles) {
    struct Case {
        const char* descriptor;
        double points; // 0: none
        bool bold;
        bool italic;
        bool underline;
    };
    const Case cases[] = {
        {"arial-16:bold", 16, true, false, false},
        {"helvetica-8:italic", 8, false, true, false},
        {"Arial-10:Bold: ITALIC ", 10, true, true, false},
        {"arial-9.5:underline", 9.5, false, false, true},
        {"arial- 12 ", 12, false, false, false},
        {"arial-x", 0, false, false, false},
        {"arial-12pt", 0, false, false, false},
        {"arial-0", 0, false, false, false},
        {"arial--3", 0, false, false, false},
        {"arial-501", 0, false, false, false},
        {"arial", 0, false, false, false},
        {"arial-12:bolder", 12, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptor);
        const FontDescriptor d = ParseFontDescriptor(c.descriptor);
        EXPECT_EQ(d.Points().value_or(0), c.points);
        EXPECT_EQ(d.Bold(), c.bold);
        EXPECT_EQ(d.Italic(), c.italic);
        EXPECT_EQ(d.Underline(), c.underline);
    }
}

TEST(FontDescriptor, ArialAndHelveticaAreInstalledAsLiberationSans) {
    const std::pair<const char*, const char*> cases[] = {
        {"arial", "Liberation Sans"},
        {"HELVETICA", "Liberation Sans"},
        {" Arial ", "Liberation Sans"},
        {"", "Liberation Sans"},
        {"Liberation Serif", "Liberation Serif"},
        {" courier ", "courier"},
    };
    for (const auto& [family, installed] : cases) {
        EXPECT_EQ(InstalledFontFamily(family), installed) << family;
    }
}

TEST(FontDescriptor, AliasesAreFollowedToADescriptor) {
    EXPECT_TRUE(IsFontAlias("#Label1"));
    EXPECT_FALSE(IsFontAlias("arial-10"));
    EXPECT_EQ(FontAliasKey("#Label1"), "label1");
    EXPECT_EQ(FontAliasKey("Label1"), "label1");
    const std::map<std::string, std::string> table = {
        {"label1", "arial-10"}, {"edit1", "#label1"}, {"ping", "#pong"}, {"pong", "#ping"}};
    std::vector<std::string> asked;
    const auto lookup = [&](const std::string& key) -> std::optional<std::string> {
        asked.push_back(key);
        const auto it = table.find(key);
        return it == table.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    EXPECT_EQ(ResolveFontAlias("#Edit1", lookup), "arial-10");
    EXPECT_EQ(asked, (std::vector<std::string>{"edit1", "label1"}));
    EXPECT_EQ(ResolveFontAlias("arial-9", lookup), "arial-9");
    EXPECT_EQ(ResolveFontAlias("#Unknown", lookup), "#Unknown");
    asked.clear();
    EXPECT_EQ(ResolveFontAlias("#ping", lookup), "#ping"); // a cycle ends after eight steps
    EXPECT_EQ(asked.size(), 8u);
}

} // namespace
