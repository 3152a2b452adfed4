#pragma once

#include <SFML/Network/Packet.hpp>

struct sfPacket {
    sf::Packet This;
};
