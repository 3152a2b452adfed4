#pragma once

#include <SFML/Network/UdpSocket.hpp>

struct sfSocketUDP {
    sf::UdpSocket Socket;
};
