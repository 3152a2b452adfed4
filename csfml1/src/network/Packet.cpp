#include "PacketStruct.hpp"

#include <csfml1/network.h>

#include <string>

sfPacket* sfPacket_Create(void) {
    return new sfPacket;
}

void sfPacket_Destroy(sfPacket* packet) {
    delete packet;
}

void sfPacket_Append(sfPacket* packet, const void* data, size_t sizeInBytes) {
    if (packet && (data || sizeInBytes == 0))
        packet->This.append(data, sizeInBytes);
}

void sfPacket_Clear(sfPacket* packet) {
    if (packet)
        packet->This.clear();
}

const char* sfPacket_GetData(const sfPacket* packet) {
    return packet ? static_cast<const char*>(packet->This.getData()) : nullptr;
}

size_t sfPacket_GetDataSize(const sfPacket* packet) {
    return packet ? packet->This.getDataSize() : 0;
}

sfBool sfPacket_CanRead(const sfPacket* packet) {
    return packet && packet->This ? sfTrue : sfFalse;
}

// On the wire each unit travels as a 32-bit integer after a 32-bit unit count, both big-endian.
void sfPacket_WriteWideString(sfPacket* packet, const sfWideChar* string) {
    if (!packet || !string)
        return;
    sfUint32 length = 0;
    while (string[length] != 0)
        ++length;
    packet->This << length;
    for (sfUint32 i = 0; i < length; ++i)
        packet->This << static_cast<sf::Uint32>(string[i]);
}

void sfPacket_ReadWideString(sfPacket* packet, sfWideChar* string) {
    if (!packet || !string)
        return;
    // SFML checks the count against the bytes that remain before it allocates anything, so a count
    // that lies fails the read (and invalidates the packet) instead of growing the string.
    std::wstring text;
    if (!(packet->This >> text))
        return;
    for (std::size_t i = 0; i < text.size(); ++i)
        string[i] = static_cast<sfWideChar>(text[i]);
    string[text.size()] = 0;
}
