#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// Every failure the program reports carries a fixed English message that names what failed (the
// index, the text or the file), the same in both interface languages since no language file
// holds it: "List index (5) out of bounds", "Unable to open file "..."". The error dialog shows
// it as it stands. One type per kind, so a caller can catch exactly what it expects.
class VkError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ListIndexError : public VkError {
public:
    explicit ListIndexError(long long index);
};

class InvalidIntegerError : public VkError {
public:
    explicit InvalidIntegerError(std::string_view text);
};

class InvalidFloatError : public VkError {
public:
    explicit InvalidFloatError(std::string_view text);
};

class FileOpenError : public VkError {
public:
    explicit FileOpenError(std::string_view path);
};

class FileCreateError : public VkError {
public:
    explicit FileCreateError(std::string_view path);
};

class StreamReadError : public VkError {
public:
    StreamReadError();
};

class StreamWriteError : public VkError {
public:
    StreamWriteError();
};

class DivisionByZeroError : public VkError {
public:
    DivisionByZeroError();
};

class FloatOverflowError : public VkError {
public:
    FloatOverflowError();
};

// Thrown to leave a handler quietly: the event loop drops it without a dialog.
class AbortError : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};
