#include "Guard.hpp"
#include "PacketStruct.hpp"

#include <csfml1/network.h>

#include <vector>

using csfml1::guard;
using csfml1::toC;

sfPacket* sfPacket_Create(void) {
    return csfml1::create<sfPacket>();
}

void sfPacket_Destroy(sfPacket* packet) {
    guard([&] { delete packet; });
}

// A size the memory cannot hold leaves the packet as it was.
void sfPacket_Append(sfPacket* packet, const void* data, size_t sizeInBytes) {
    guard([&] {
        if (!packet || (!data && sizeInBytes > 0))
            return;
        // SFML adds the size to what the packet holds without a check: a sum that wraps would
        // shrink the packet and then copy past it.
        const std::size_t held = packet->This.getDataSize();
        if (sizeInBytes > std::vector<char>().max_size() - held)
            return;
        packet->This.append(data, sizeInBytes);
    });
}

void sfPacket_Clear(sfPacket* packet) {
    guard([&] {
        if (packet) {
            packet->This.clear();
            packet->This.restart();
        }
    });
}

const char* sfPacket_GetData(const sfPacket* packet) {
    return guard<const char*>(nullptr, [&] {
        return packet ? static_cast<const char*>(packet->This.getData()) : nullptr;
    });
}

size_t sfPacket_GetDataSize(const sfPacket* packet) {
    return guard<size_t>(0, [&] { return packet ? packet->This.getDataSize() : 0; });
}

sfBool sfPacket_CanRead(const sfPacket* packet) {
    return guard(sfFalse, [&] { return toC(packet && packet->This.valid); });
}

// On the wire each unit travels as a 32-bit integer after a 32-bit unit count, both big-endian.
void sfPacket_WriteWideString(sfPacket* packet, const sfWideChar* string) {
    guard([&] {
        if (!packet || !string)
            return;
        sfUint32 length = 0;
        while (string[length] != 0)
            ++length;
        packet->This << length;
        for (sfUint32 i = 0; i < length; ++i)
            packet->This << static_cast<sf::Uint32>(string[i]);
    });
}

void sfPacket_ReadWideString(sfPacket* packet, sfWideChar* string) {
    guard([&] {
        if (!packet || !string)
            return;
        PacketData& data = packet->This;
        const auto* bytes = static_cast<const unsigned char*>(data.getData());
        const std::size_t size = data.getDataSize();
        const auto unitAt = [&](std::size_t offset) {
            const unsigned char* b = bytes + offset;
            return sf::Uint32{b[0]} << 24 | sf::Uint32{b[1]} << 16 | sf::Uint32{b[2]} << 8 | sf::Uint32{b[3]};
        };
        // The count is checked against the bytes that remain before anything is written, so a count
        // that lies fails the read (and every later one) instead of running past the packet.
        std::size_t at = data.readPosition;
        if (!data.valid || at > size || size - at < 4) {
            data.valid = false;
            return;
        }
        const sf::Uint32 count = unitAt(at);
        at += 4;
        if ((size - at) / 4 < count) {
            data.valid = false;
            return;
        }
        // A NUL unit inside the string ends the text that C can see, so nothing is written past it;
        // the whole string is read out of the packet all the same.
        sf::Uint32 i = 0;
        while (i < count && (string[i] = static_cast<sfWideChar>(unitAt(at + 4 * std::size_t{i}))) != 0)
            ++i;
        string[i] = 0;
        data.readPosition = at + 4 * std::size_t{count};
    });
}
