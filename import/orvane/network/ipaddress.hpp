#pragma once

#include "orvane/object.hpp"

#include <csfml1/network.h>

#include <memory>
#include <string>
#include <string_view>

namespace orvane {

// An IPv4 address held as the library's 16-character record; it never changes once made.
class IPAddress : public Object {
public:
    // 0.0.0.0, as the library writes it.
    IPAddress();
    // Dotted text (or a host name); the library decides what an unusable text gives.
    explicit IPAddress(std::string_view text);
    explicit IPAddress(const sfIPAddress& record) noexcept;

    IPAddress(const IPAddress&) = default;
    IPAddress& operator=(const IPAddress&) = delete;

    using Object::equals;

    // All 16 characters of the record, the NUL and what follows it included.
    std::string toString() const override;
    virtual bool isValid() const;
    // True when all 16 characters are equal, those after the NUL included.
    virtual bool equals(const IPAddress& other) const;
    virtual sfIPAddress toNative() const;

    // "127.0.0.1": made at the first call, the same object ever after, never destroyed.
    static const std::shared_ptr<IPAddress>& localhost();

private:
    sfIPAddress address_;
};

} // namespace orvane
