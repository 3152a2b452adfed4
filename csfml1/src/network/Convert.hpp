#pragma once

#include <csfml1/network.h>

#include <SFML/Network/IpAddress.hpp>
#include <SFML/Network/Socket.hpp>

#include <algorithm>
#include <cstring>
#include <string>

namespace csfml1 {

inline sfIPAddress convert(const sf::IpAddress& address) {
    sfIPAddress record{};
    const std::string text = address == sf::IpAddress::None ? std::string() : address.toString();
    std::memcpy(record.Address, text.data(), std::min(text.size(), sizeof record.Address - 1));
    return record;
}

// The record's text ends at its first NUL or at its 16th character, whichever comes first.
inline sf::IpAddress convert(const sfIPAddress& record) {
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
