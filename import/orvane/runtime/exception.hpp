#pragma once

#include "orvane/object.hpp"

#include <exception>
#include <source_location>
#include <string>
#include <string_view>

namespace orvane {

// Every error the binding raises: a message and, where a check raised it, the file and line.
class Exception : public Object, public std::exception {
public:
    explicit Exception(std::string message, std::string file = {}, unsigned line = 0);

    const std::string& message() const noexcept { return message_; }
    // Empty when the error names no file.
    const std::string& file() const noexcept { return file_; }
    unsigned line() const noexcept { return line_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
    std::string file_;
    unsigned line_;
};

// A caller's error found by a check.
class AssertException : public Exception {
public:
    static constexpr std::string_view defaultMessage = "Assertion failure";
    explicit AssertException(std::string message, std::string file = {}, unsigned line = 0);
};

class ArrayBoundsException : public Exception {
public:
    static constexpr std::string_view defaultMessage = "Array index out of bounds";
    ArrayBoundsException(std::string file, unsigned line);
};

// The platform could not start or join a thread.
class ThreadException : public Exception {
public:
    using Exception::Exception;
};

// Text that is not well-formed in its encoding.
class ConversionException : public Exception {
public:
    using Exception::Exception;
};

// The check that the binding and the programs use: raises AssertException naming `file` and the
// caller's line when `condition` is false.
inline void enforce(bool condition, std::string_view file, std::string_view message = AssertException::defaultMessage,
                    std::source_location where = std::source_location::current()) {
    if (!condition)
        throw AssertException(std::string(message), std::string(file), where.line());
}

} // namespace orvane
