#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace orvane {

// The C++ name of a type, such as "orvane::AssertException".
std::string qualifiedName(const std::type_info& type);

// The one report line of an error that nothing caught: "Class@file(line): message" or
// "Class: message", then LF.
std::string reportLine(std::exception_ptr error);

// Writes the report line straight to file descriptor 1, past every buffer.
void reportError(std::exception_ptr error) noexcept;

} // namespace orvane
