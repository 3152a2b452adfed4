#pragma once

#include <SFML/Network/UdpSocket.hpp>

namespace csfml1 {

// SFML reports a refused bind on standard error; this interface answers false and prints nothing,
// as its TCP listener does.
class QuietUdpSocket : public sf::UdpSocket {
public:
    bool bindQuietly(unsigned short port);
};

} // namespace csfml1

struct sfSocketUDP {
    csfml1::QuietUdpSocket Socket;
};
