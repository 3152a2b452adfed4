/*
 * Holds the library's address record by value: the constructors fill it through the library or
 * copy it, and validity is the library's answer. Equality and text work directly on the raw
 * characters of the record.
 */
#include "orvane/network/ipaddress.hpp"

#include "orvane/detail/convert.hpp"

#include "orvane/runtime/text.hpp"

#include <cstring>

namespace orvane {

IPAddress::IPAddress() : address_(::sfIPAddress_FromBytes(0, 0, 0, 0)) {}

// The CText temporary lasts until the end of this initialiser, past the native call that reads its
// pointer.
IPAddress::IPAddress(std::string_view text) : address_(::sfIPAddress_FromString(CText(text).get())) {}

IPAddress::IPAddress(const sfIPAddress& record) noexcept : address_(record) {}

std::string IPAddress::toString() const {
    return std::string(address_.Address, sizeof address_.Address);
}

bool IPAddress::isValid() const {
    return detail::fromC(::sfIPAddress_IsValid(address_));
}

bool IPAddress::equals(const IPAddress& other) const {
    return std::memcmp(address_.Address, other.address_.Address, sizeof address_.Address) == 0;
}

sfIPAddress IPAddress::toNative() const {
    return address_;
}

const std::shared_ptr<IPAddress>& IPAddress::localhost() {
    // Static initialisation is thread-safe, so two first callers still make one object.
    static const auto* shared = new std::shared_ptr<IPAddress>(std::make_shared<IPAddress>("127.0.0.1"));
    return *shared;
}

} // namespace orvane
