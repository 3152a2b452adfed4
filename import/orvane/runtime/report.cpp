/*
 * Turns an exception of any type into one line of text and writes it to descriptor 1. reportError
 * falls back to a fixed line when building the text itself throws.
 */
#include "orvane/runtime/report.hpp"

#include "orvane/runtime/exception.hpp"
#include "orvane/detail/fdwrite.hpp"

#include <cxxabi.h>
#include <cstdlib>
#include <memory>

namespace orvane {

std::string qualifiedName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, hence std::free as the deleter. When it
    // fails, the mangled name is used.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

std::string reportLine(std::exception_ptr error) {
    try {
        // Rethrowing lets the handlers sort the error by type. Exception has to be tried before
        // its base std::exception, or the file and line would be lost.
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        std::string line = qualifiedName(typeid(e));
        if (!e.file().empty())
            line += "@" + e.file() + "(" + std::to_string(e.line()) + ")";
        return line + ": " + e.message() + "\n";
    } catch (const std::exception& e) {
        return qualifiedName(typeid(e)) + ": " + e.what() + "\n";
    } catch (...) {
        // This still names types outside std::exception: a thrown int reports as "int: unknown
        // error".
        const std::type_info* type = abi::__cxa_current_exception_type();
        return (type ? qualifiedName(*type) : std::string("unknown")) + ": unknown error\n";
    }
}

void reportError(std::exception_ptr error) noexcept {
    std::string line;
    try {
        line = reportLine(error);
    } catch (...) {
        line = "orvane: error while reporting an error\n";
    }
    detail::writeFully(1, line.data(), line.size());
}

} // namespace orvane
