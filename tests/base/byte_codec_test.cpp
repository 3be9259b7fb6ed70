#include "base/byte_codec.h"

#include <climits>
#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Of(const ByteWriter& writer) {
    return Bytes(writer.Bytes().begin(), writer.Bytes().end());
}

struct WriteCase {
    const char* name;
    ByteWriter written;
    Bytes expected;
};

TEST(ByteWriter, WritesLittleEndianIntegersAndCountedStrings) {
    const WriteCase cases[] = {
        {"zero", ByteWriter().Int32(0), {0, 0, 0, 0}},
        {"one", ByteWriter().Int32(1), {1, 0, 0, 0}},
        {"low byte first", ByteWriter().Int32(0x12345678), {0x78, 0x56, 0x34, 0x12}},
        {"minus one", ByteWriter().Int32(-1), {0xFF, 0xFF, 0xFF, 0xFF}},
        {"minus two", ByteWriter().Int32(-2), {0xFE, 0xFF, 0xFF, 0xFF}},
        {"most negative", ByteWriter().Int32(INT32_MIN), {0, 0, 0, 0x80}},
        {"largest", ByteWriter().Int32(INT32_MAX), {0xFF, 0xFF, 0xFF, 0x7F}},
        {"the documented one-string block",
         ByteWriter().Int32(1).CountedString("abc"),
         {1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c'}},
        {"an empty text is its zero length alone", ByteWriter().CountedString(""), {0, 0, 0, 0}},
        {"bytes stand as they are, NUL included",
         ByteWriter().CountedString(std::string("\xC3\xA9\0x", 4)),
         {4, 0, 0, 0, 0xC3, 0xA9, 0, 'x'}},
        {"single bytes and raw bytes", ByteWriter().Byte(0x46).Raw(Bytes{9, 8}).Byte(0), {0x46, 9, 8, 0}},
    };
    for (const WriteCase& c : cases) {
        EXPECT_EQ(Of(c.written), c.expected) << c.name;
        EXPECT_EQ(c.written.Text().size(), c.expected.size()) << c.name;
    }
}

TEST(ByteReader, ReadsLittleEndianIntegersAndStopsShortOfTheEnd) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool read;
        std::int32_t value; // after the read; 77 is the value before it
    };
    const Case cases[] = {
        {"low byte first", {0x78, 0x56, 0x34, 0x12}, true, 0x12345678},
        {"minus two", {0xFE, 0xFF, 0xFF, 0xFF}, true, -2},
        {"most negative", {0, 0, 0, 0x80}, true, INT32_MIN},
        {"nothing", {}, false, 77},
        {"one byte", {1}, false, 77},
        {"three bytes", {1, 2, 3}, false, 77},
    };
    for (const Case& c : cases) {
        ByteReader in{std::span<const std::uint8_t>(c.bytes)};
        std::int32_t value = 77;
        EXPECT_EQ(in.Int32(value), c.read) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(in.Left(), c.read ? c.bytes.size() - 4 : c.bytes.size())
            << c.name << ": a short field consumes nothing";
    }
}

TEST(ByteReader, CountedStringsCheckTheirLengthAgainstTheBytesLeft) {
    struct Case {
        const char* name;
        Bytes bytes;
        bool read;
        std::string text; // "kept" is the text before the read
        std::size_t left;
    };
    const Case cases[] = {
        {"three bytes", {3, 0, 0, 0, 'a', 'b', 'c', 'z'}, true, "abc", 1},
        {"exactly to the end", {2, 0, 0, 0, 'a', 'b'}, true, "ab", 0},
        {"zero length reads no byte", {0, 0, 0, 0, 'z'}, true, "", 1},
        {"negative length is empty and reads no byte", {0xFF, 0xFF, 0xFF, 0xFF, 'z'}, true, "", 1},
        {"most negative length", {0, 0, 0, 0x80, 'z'}, true, "", 1},
        {"one byte short", {3, 0, 0, 0, 'a', 'b'}, false, "kept", 6},
        {"length of 2^31-1 over one byte", {0xFF, 0xFF, 0xFF, 0x7F, 'a'}, false, "kept", 5},
        {"length cut short", {3, 0}, false, "kept", 2},
        {"nothing", {}, false, "kept", 0},
    };
    for (const Case& c : cases) {
        ByteReader in{std::span<const std::uint8_t>(c.bytes)};
        std::string text = "kept";
        EXPECT_EQ(in.CountedString(text), c.read) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
        EXPECT_EQ(in.Left(), c.left) << c.name;
    }
}

TEST(ByteReader, APartialIntegerKeepsTheBytesItDoesNotReach) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t taken;
        std::int32_t value; // read over 0x04030201
    };
    const Case cases[] = {
        {"nothing left", {}, 0, 0x04030201},
        {"low byte only", {0x06}, 1, 0x04030206},
        {"three bytes", {0xAA, 0xBB, 0xCC}, 3, 0x04CCBBAA},
        {"four of five", {5, 0, 0, 0, 9}, 4, 5},
    };
    for (const Case& c : cases) {
        ByteReader in{std::span<const std::uint8_t>(c.bytes)};
        std::int32_t value = 0x04030201;
        EXPECT_EQ(in.PartialInt32(value), c.taken) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
        EXPECT_EQ(in.Left(), c.bytes.size() - c.taken) << c.name;
    }
}

TEST(ByteReader, MostItemsBoundsACountByTheBytesLeft) {
    const Bytes bytes(22, 0);
    ByteReader in{std::span<const std::uint8_t>(bytes)};
    EXPECT_EQ(in.MostItems(20), 1u);
    EXPECT_EQ(in.MostItems(4), 5u);
    EXPECT_EQ(in.MostItems(23), 0u);
    std::int32_t skipped = 0;
    ASSERT_TRUE(in.Int32(skipped));
    EXPECT_EQ(in.MostItems(20), 0u);
    EXPECT_EQ(in.MostItems(0), SIZE_MAX);
}

TEST(ByteCodec, WhatTheWriterWritesTheReaderReadsBackFieldByField) {
    const std::string texts[] = {"", "a", std::string("\0\xFF\x80", 3), std::string(300, 'x'), "Température"};
    ByteWriter out;
    out.Byte(0x45);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        out.Int32(static_cast<std::int32_t>(i) - 2).CountedString(texts[i]);
    }
    ByteReader in(out.Text());
    std::uint8_t letter = 0;
    ASSERT_TRUE(in.Byte(letter));
    EXPECT_EQ(letter, 0x45);
    for (std::size_t i = 0; i < std::size(texts); ++i) {
        std::int32_t number = 0;
        std::string text;
        ASSERT_TRUE(in.Int32(number) && in.CountedString(text)) << i;
        EXPECT_EQ(number, static_cast<std::int32_t>(i) - 2);
        EXPECT_EQ(text, texts[i]);
    }
    EXPECT_EQ(in.Left(), 0u);
    EXPECT_FALSE(in.Byte(letter));
}

} // namespace
