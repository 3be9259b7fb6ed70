#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The program's files hold 32-bit signed little-endian integers and counted strings: an int32
// length L, then L bytes, no terminator. A length of 0 or less is an empty text with no bytes.

// Reads those fields from bytes in memory, never past their end. A field that the end cuts short
// gives false and consumes nothing, so every caller decides for itself what a short file means.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes);
    explicit ByteReader(std::string_view bytes);

    std::size_t Left() const { return size_ - pos_; }
    // How many items of at least bytesEach bytes the bytes left can still hold: the bound that a
    // count read from a file is checked against before anything is reserved for it.
    std::size_t MostItems(std::size_t bytesEach) const;

    [[nodiscard]] bool Byte(std::uint8_t& value);
    [[nodiscard]] bool Int32(std::int32_t& value);
    // Puts the bytes left, at most four, over the low bytes of value (a short field keeps the
    // other bytes of value) and returns how many it took.
    std::size_t PartialInt32(std::int32_t& value);
    // The length is checked against the bytes left before the text is allocated; on false text
    // is unchanged.
    [[nodiscard]] bool CountedString(std::string& text);

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

// Appends those fields to a byte string.
class ByteWriter {
public:
    ByteWriter& Byte(std::uint8_t value);
    ByteWriter& Int32(std::int32_t value);
    // Throws StreamWriteError for a text longer than an int32 length can count.
    ByteWriter& CountedString(std::string_view text);
    ByteWriter& Raw(std::span<const std::uint8_t> bytes);

    const std::string& Text() const { return bytes_; }
    std::span<const std::uint8_t> Bytes() const;
    std::string Take() { return std::move(bytes_); }

private:
    std::string bytes_;
};
