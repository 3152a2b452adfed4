#pragma once

// Address records as the network tests and the double's defaults make and inspect them.

#include <csfml1/network.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace rec {

// The text, then zeros, as the library fills a record.
inline sfIPAddress addressRecord(const char* text) {
    sfIPAddress r{};
    std::strncpy(r.Address, text, sizeof r.Address - 1);
    return r;
}

// The 16 bytes 0xFF that a record handed to the library starts as.
inline bool isBlankRecord(const sfIPAddress& r) {
    return std::all_of(std::begin(r.Address), std::end(r.Address), [](char c) { return c == '\xFF'; });
}

} // namespace rec
