/*
 * Sends and receives UDP datagrams for the C interface through an SFML socket, turning its
 * statuses and addresses into the interface's own. Arguments are checked before SFML sees them,
 * and each body runs through guard together with a value that stands for failure. Binding gives
 * the socket the port on which datagrams arrive. Packets take the same path as raw bytes, but
 * their read position must be put back after each receive.
 */
#include "Blocking.hpp"
#include "Convert.hpp"
#include "Guard.hpp"
#include "PacketStruct.hpp"
#include "SocketUDPStruct.hpp"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

using csfml1::convert;
using csfml1::guard;
using csfml1::toC;

// Does the work of SFML's bind by hand. The old binding goes first, because create takes a
// descriptor only while the socket holds none; a failed call therefore leaves the socket unbound.
bool csfml1::QuietUdpSocket::bindQuietly(unsigned short port) {
    unbind();
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    // Port and address go in network byte order: port 5000 is 0x1388 and is stored as the bytes 13
    // 88.
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    // Until create has taken it, the descriptor belongs to this function, so a refused bind has to
    // close it here.
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return false;
    }
    create(fd); // the socket owns the descriptor from here on, blocking and allowed to broadcast
    return true;
}

sfSocketUDP* sfSocketUDP_Create(void) {
    return csfml1::create<sfSocketUDP>();
}

void sfSocketUDP_Destroy(sfSocketUDP* socket) {
    guard([&] { delete socket; });
}

sfBool sfSocketUDP_Bind(sfSocketUDP* socket, unsigned short port) {
    return guard(sfFalse, [&] { return toC(socket && socket->Socket.bindQuietly(port)); });
}

// SFML's unbind closes the socket and cannot fail.
sfBool sfSocketUDP_Unbind(sfSocketUDP* socket) {
    return guard(sfFalse, [&] {
        if (!socket)
            return sfFalse;
        socket->Socket.unbind();
        return sfTrue;
    });
}

namespace {

// SFML refuses a datagram over its limit with a message on standard error; it is refused here first.
bool fitsDatagram(std::size_t size) {
    // The limit itself still fits: 65507 bytes pass and 65508 do not, which is 65535 less 20 bytes
    // of IP header and 8 of UDP header.
    return size <= sf::UdpSocket::MaxDatagramSize;
}

} // namespace

sfSocketStatus sfSocketUDP_Send(sfSocketUDP* socket, const char* data, size_t size, sfIPAddress address,
                                unsigned short port) {
    return guard(sfSocketError, [&] {
        // A null pointer is accepted with size 0, since an empty datagram is legal in UDP.
        if (!socket || (!data && size > 0) || !fitsDatagram(size))
            return sfSocketError;
        const sf::IpAddress destination = convert(address);
        if (destination == sf::IpAddress::None)
            return sfSocketError;
        return convert(socket->Socket.send(data, size, destination, port));
    });
}

sfSocketStatus sfSocketUDP_Receive(sfSocketUDP* socket, char* data, size_t maxSize, size_t* sizeReceived,
                                   sfIPAddress* address) {
    return guard(sfSocketError, [&] {
        if (sizeReceived)
            *sizeReceived = 0; // also when SFML fails halfway
        std::size_t received = 0;
        sfSocketStatus status = sfSocketError;
        if (socket && data && maxSize > 0) {
            // SFML hands the size on to recvfrom as an int; no datagram comes near that limit anyway.
            const std::size_t most = std::min<std::size_t>(maxSize, INT_MAX);
            // The sender goes into locals first, so that the caller's address is written only when
            // a datagram has really arrived.
            sf::IpAddress sender;
            unsigned short senderPort = 0;
            status = convert(csfml1::retryInterrupted(
                [&] { return socket->Socket.receive(data, most, received, sender, senderPort); }));
            // A datagram longer than the buffer is cut: of 1500 bytes into a buffer of 1000, the
            // count is 1000 and the rest is lost.
            received = std::min(received, most);
            if (status == sfSocketDone && address)
                *address = convert(sender);
        }
        if (sizeReceived)
            *sizeReceived = received;
        return status;
    });
}

sfSocketStatus sfSocketUDP_SendPacket(sfSocketUDP* socket, sfPacket* packet, sfIPAddress address,
                                      unsigned short port) {
    return guard(sfSocketError, [&] {
        // A packet travels as one datagram, so its whole data must fit the same limit as raw
        // bytes.
        if (!socket || !packet || !fitsDatagram(packet->This.getDataSize()))
            return sfSocketError;
        const sf::IpAddress destination = convert(address);
        if (destination == sf::IpAddress::None)
            return sfSocketError;
        return convert(socket->Socket.send(packet->This, destination, port));
    });
}

sfSocketStatus sfSocketUDP_ReceivePacket(sfSocketUDP* socket, sfPacket* packet, sfIPAddress* address) {
    return guard(sfSocketError, [&] {
        if (!socket || !packet)
            return sfSocketError;
        sf::IpAddress sender;
        unsigned short senderPort = 0;
        const sfSocketStatus status = convert(
            csfml1::retryInterrupted([&] { return socket->Socket.receive(packet->This, sender, senderPort); }));
        // SFML empties the packet whatever the outcome; the next read starts at its beginning.
        packet->This.restart();
        if (status == sfSocketDone && address)
            *address = convert(sender);
        return status;
    });
}

// Only tests for null; a socket that was never bound is valid too.
sfBool sfSocketUDP_IsValid(const sfSocketUDP* socket) {
    return guard(sfFalse, [&] { return toC(socket != nullptr); });
}
