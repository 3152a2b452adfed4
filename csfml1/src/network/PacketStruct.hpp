#pragma once

#include <SFML/Network/Packet.hpp>

#include <cstddef>

// SFML's packet, but read by csfml1 itself: a wide string goes straight from the packet's bytes into
// the caller's buffer, without a string of SFML's in between. The read position and the validity
// are therefore ours, and follow SFML's rules: a read that the remaining bytes cannot hold fails,
// and so does every read after it until the packet is cleared or received into.
class PacketData : public sf::Packet {
public:
    std::size_t readPosition = 0;
    bool valid = true;

    void restart() {
        readPosition = 0;
        valid = true;
    }

protected:
    void onReceive(const void* data, std::size_t size) override {
        sf::Packet::onReceive(data, size);
        restart();
    }
};

struct sfPacket {
    PacketData This;
};
