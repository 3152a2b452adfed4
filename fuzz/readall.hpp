#pragma once

#include "orvane/network/packet.hpp"
#include "orvane/runtime/exception.hpp"

#include <string>

namespace fuzz {

// Reads wide strings until a read fails. Every string read takes at least its 4-byte count, so no
// more reads than that can succeed; an empty packet reads as empty strings forever.
inline void readAllWideStrings(orvane::Packet& packet) {
    const std::uint32_t most = packet.getDataSize() / 4 + 1;
    std::u16string text;
    for (std::uint32_t i = 0; i < most && packet.canRead(); ++i) {
        try {
            packet.readWideString(text);
        } catch (const orvane::ArrayBoundsException&) {
            return;
        }
    }
}

} // namespace fuzz
