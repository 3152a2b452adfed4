/*
 * Builds the exceptions by moving their strings into the base class, which stores them; an array
 * bounds error takes its fixed message and needs only the place.
 */
#include "orvane/runtime/exception.hpp"

#include <utility>

namespace orvane {

Exception::Exception(std::string message, std::string file, unsigned line)
    : message_(std::move(message)), file_(std::move(file)), line_(line) {}

AssertException::AssertException(std::string message, std::string file, unsigned line)
    : Exception(std::move(message), std::move(file), line) {}

ArrayBoundsException::ArrayBoundsException(std::string file, unsigned line)
    : Exception(std::string(defaultMessage), std::move(file), line) {}

} // namespace orvane
