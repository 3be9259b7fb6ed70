#include "base/byte_codec.h"

#include "base/errors.h"

#include <limits>
#include <utility>

ByteReader::ByteReader(std::span<const std::uint8_t> bytes) : data_(bytes.data()), size_(bytes.size()) {}

ByteReader::ByteReader(std::string_view bytes)
    : data_(reinterpret_cast<const std::uint8_t*>(bytes.data())), size_(bytes.size()) {}

std::size_t ByteReader::MostItems(std::size_t bytesEach) const {
    return bytesEach == 0 ? std::numeric_limits<std::size_t>::max() : Left() / bytesEach;
}

bool ByteReader::Byte(std::uint8_t& value) {
    if (Left() < 1) {
        return false;
    }
    value = data_[pos_++];
    return true;
}

bool ByteReader::Int32(std::int32_t& value) {
    if (Left() < 4) {
        return false;
    }
    PartialInt32(value);
    return true;
}

std::size_t ByteReader::PartialInt32(std::int32_t& value) {
    const std::size_t taken = Left() < 4 ? Left() : 4;
    auto u = static_cast<std::uint32_t>(value);
    for (std::size_t i = 0; i < taken; ++i) {
        u &= ~(std::uint32_t{0xFF} << (8 * i));
        u |= std::uint32_t{data_[pos_ + i]} << (8 * i);
    }
    pos_ += taken;
    value = static_cast<std::int32_t>(u);
    return taken;
}

bool ByteReader::CountedString(std::string& text) {
    const std::size_t start = pos_;
    std::int32_t length = 0;
    if (!Int32(length)) {
        return false;
    }
    if (length <= 0) {
        text.clear();
        return true;
    }
    if (static_cast<std::size_t>(length) > Left()) {
        pos_ = start;
        return false;
    }
    text.assign(reinterpret_cast<const char*>(data_ + pos_), static_cast<std::size_t>(length));
    pos_ += static_cast<std::size_t>(length);
    return true;
}

ByteWriter& ByteWriter::Byte(std::uint8_t value) {
    bytes_ += static_cast<char>(value);
    return *this;
}

ByteWriter& ByteWriter::Int32(std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        bytes_ += static_cast<char>((u >> shift) & 0xFF);
    }
    return *this;
}

ByteWriter& ByteWriter::CountedString(std::string_view text) {
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        throw StreamWriteError();
    }
    Int32(static_cast<std::int32_t>(text.size()));
    bytes_ += text;
    return *this;
}

ByteWriter& ByteWriter::Raw(std::span<const std::uint8_t> bytes) {
    bytes_.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return *this;
}

std::span<const std::uint8_t> ByteWriter::Bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(bytes_.data()), bytes_.size()};
}
