#pragma once

#include <csfml1/network.h>

#include <SFML/Network/IpAddress.hpp>
#include <SFML/Network/Socket.hpp>

#include <cstring>
#include <string>

namespace csfml1 {

// The dotted text, then zeros; an invalid address is all zeros. Written here digit by digit, as
// the system's formatter would, without a string of SFML's ("255.255.255.255" and its NUL fill the
// 16 characters exactly).
inline sfIPAddress convert(const sf::IpAddress& address) {
    sfIPAddress record{};
    if (address == sf::IpAddress::None)
        return record;
    const sf::Uint32 value = address.toInteger();
    char* out = record.Address;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const unsigned byte = (value >> shift) & 0xFF;
        if (byte >= 100)
            *out++ = static_cast<char>('0' + byte / 100);
        if (byte >= 10)
            *out++ = static_cast<char>('0' + byte / 10 % 10);
        *out++ = static_cast<char>('0' + byte % 10);
        if (shift > 0)
            *out++ = '.';
    }
    return record;
}

// Reads text of exactly four dotted decimal numbers of 0 to 255, without leading zeros, into a
// 32-bit address (host order): the strict form that the system's inet_pton accepts, and that SFML's
// resolver reads as the same address. Anything else answers false.
inline bool parseDotted(const char* text, sf::Uint32& address) {
    sf::Uint32 value = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && *text++ != '.')
            return false;
        if (*text < '0' || *text > '9')
            return false;
        unsigned number = 0;
        int digits = 0;
        for (; *text >= '0' && *text <= '9'; ++text, ++digits) {
            if (digits == 3 || (digits == 1 && number == 0))
                return false;
            number = number * 10 + static_cast<unsigned>(*text - '0');
        }
        if (number > 255)
            return false;
        value = value << 8 | number;
    }
    if (*text != '\0')
        return false;
    address = value;
    return true;
}

// A record whose text (up to its NUL) is dotted; a record without a NUL is not.
inline bool parseDotted(const sfIPAddress& record, sf::Uint32& address) {
    return std::memchr(record.Address, '\0', sizeof record.Address) && parseDotted(record.Address, address);
}

// The record's text ends at its first NUL or at its 16th character, whichever comes first. Dotted
// text is read here; anything else (a name) goes to SFML's resolver.
inline sf::IpAddress convert(const sfIPAddress& record) {
    sf::Uint32 dotted = 0;
    if (parseDotted(record, dotted))
        return sf::IpAddress(dotted);
    const char* end = static_cast<const char*>(std::memchr(record.Address, '\0', sizeof record.Address));
    const std::string text(record.Address, end ? end : record.Address + sizeof record.Address);
    return text.empty() ? sf::IpAddress::None : sf::IpAddress(text);
}

inline sfSocketStatus convert(sf::Socket::Status status) {
    switch (status) {
    case sf::Socket::Done: return sfSocketDone;
    case sf::Socket::NotReady:
    case sf::Socket::Partial: return sfSocketNotReady;
    case sf::Socket::Disconnected: return sfSocketDisconnected;
    case sf::Socket::Error: break;
    }
    return sfSocketError;
}

} // namespace csfml1

static_assert(sizeof(sfIPAddress) == 16);
static_assert(sfSocketDone == 0 && sfSocketNotReady == 1 && sfSocketDisconnected == 2 && sfSocketError == 3);
