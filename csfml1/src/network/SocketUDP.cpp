#include "Blocking.hpp"
#include "Convert.hpp"
#include "PacketStruct.hpp"
#include "SocketUDPStruct.hpp"

#include <algorithm>
#include <climits>

using csfml1::convert;

sfSocketUDP* sfSocketUDP_Create(void) {
    return new sfSocketUDP;
}

void sfSocketUDP_Destroy(sfSocketUDP* socket) {
    delete socket;
}

sfBool sfSocketUDP_Bind(sfSocketUDP* socket, unsigned short port) {
    if (!socket)
        return sfFalse;
    return socket->Socket.bind(port) == sf::Socket::Done ? sfTrue : sfFalse;
}

// SFML's unbind closes the socket and cannot fail.
sfBool sfSocketUDP_Unbind(sfSocketUDP* socket) {
    if (!socket)
        return sfFalse;
    socket->Socket.unbind();
    return sfTrue;
}

sfSocketStatus sfSocketUDP_Send(sfSocketUDP* socket, const char* data, size_t size, sfIPAddress address,
                                unsigned short port) {
    if (!socket || (!data && size > 0))
        return sfSocketError;
    const sf::IpAddress destination = convert(address);
    if (destination == sf::IpAddress::None)
        return sfSocketError;
    return convert(socket->Socket.send(data, size, destination, port));
}

sfSocketStatus sfSocketUDP_Receive(sfSocketUDP* socket, char* data, size_t maxSize, size_t* sizeReceived,
                                   sfIPAddress* address) {
    std::size_t received = 0;
    sfSocketStatus status = sfSocketError;
    if (socket && data && maxSize > 0) {
        // SFML hands the size on to recvfrom as an int; no datagram comes near that limit anyway.
        const std::size_t most = std::min<std::size_t>(maxSize, INT_MAX);
        sf::IpAddress sender;
        unsigned short senderPort = 0;
        status = convert(
            csfml1::retryInterrupted([&] { return socket->Socket.receive(data, most, received, sender, senderPort); }));
        received = std::min(received, most);
        if (status == sfSocketDone && address)
            *address = convert(sender);
    }
    if (sizeReceived)
        *sizeReceived = received;
    return status;
}

sfSocketStatus sfSocketUDP_SendPacket(sfSocketUDP* socket, sfPacket* packet, sfIPAddress address,
                                      unsigned short port) {
    if (!socket || !packet)
        return sfSocketError;
    const sf::IpAddress destination = convert(address);
    if (destination == sf::IpAddress::None)
        return sfSocketError;
    return convert(socket->Socket.send(packet->This, destination, port));
}

sfSocketStatus sfSocketUDP_ReceivePacket(sfSocketUDP* socket, sfPacket* packet, sfIPAddress* address) {
    if (!socket || !packet)
        return sfSocketError;
    sf::IpAddress sender;
    unsigned short senderPort = 0;
    const sfSocketStatus status = convert(
        csfml1::retryInterrupted([&] { return socket->Socket.receive(packet->This, sender, senderPort); }));
    if (status == sfSocketDone && address)
        *address = convert(sender);
    return status;
}

sfBool sfSocketUDP_IsValid(const sfSocketUDP* socket) {
    return socket ? sfTrue : sfFalse;
}
