#pragma once

// Internal to the network package: not part of the binding's interface.

#include <csfml1/network.h>

#include <cstring>

namespace orvane::detail {

// A record for the library to fill starts as 16 bytes 0xFF, so an untouched one is recognisable.
inline sfIPAddress blankRecord() noexcept {
    sfIPAddress record;
    std::memset(record.Address, 0xFF, sizeof record.Address);
    return record;
}

} // namespace orvane::detail
