#include "base/errors.h"

#include <charconv>

namespace {

std::string Quoted(std::string_view text) {
    std::string s;
    s.reserve(text.size() + 2);
    s += '"';
    s += text;
    s += '"';
    return s;
}

std::string IndexText(long long index) {
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, index);
    (void)ec;
    return std::string(buffer, end);
}

} // namespace

ListIndexError::ListIndexError(long long index)
    : VkError("List index (" + IndexText(index) + ") out of bounds") {}
InvalidIntegerError::InvalidIntegerError(std::string_view text)
    : VkError(Quoted(text) + " is an invalid integer") {}
InvalidFloatError::InvalidFloatError(std::string_view text)
    : VkError(Quoted(text) + " is an invalid float") {}
FileOpenError::FileOpenError(std::string_view path) : VkError("Unable to open file " + Quoted(path)) {}
FileCreateError::FileCreateError(std::string_view path) : VkError("Unable to create file " + Quoted(path)) {}
StreamReadError::StreamReadError() : VkError("Stream read error") {}
StreamWriteError::StreamWriteError() : VkError("Stream write error") {}
DivisionByZeroError::DivisionByZeroError() : VkError("Division by zero") {}
FloatOverflowError::FloatOverflowError() : VkError("Floating point overflow") {}
