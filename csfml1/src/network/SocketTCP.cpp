#include "Blocking.hpp"
#include "Convert.hpp"
#include "Guard.hpp"
#include "PacketStruct.hpp"
#include "SocketTCPStruct.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <memory>

using csfml1::convert;
using csfml1::guard;
using csfml1::toC;

bool csfml1::ReusableListener::listenReusable(unsigned short port) {
    close();
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const int yes = 1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    if (::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes) != 0 ||
        ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        ::close(fd);
        return false;
    }
    create(fd); // the listener owns the descriptor from here on
    return true;
}

sfSocketTCP* sfSocketTCP_Create(void) {
    return csfml1::create<sfSocketTCP>();
}

void sfSocketTCP_Destroy(sfSocketTCP* socket) {
    guard([&] { delete socket; });
}

sfBool sfSocketTCP_Connect(sfSocketTCP* socket, unsigned short port, sfIPAddress host) {
    return guard(sfFalse, [&] {
        if (!socket)
            return sfFalse;
        const sf::IpAddress address = convert(host);
        if (address == sf::IpAddress::None)
            return sfFalse;
        return toC(socket->Socket.connect(address, port) == sf::Socket::Done);
    });
}

sfBool sfSocketTCP_Listen(sfSocketTCP* socket, unsigned short port) {
    return guard(sfFalse, [&] {
        if (!socket)
            return sfFalse;
        socket->Listening = socket->Listener.listenReusable(port);
        return toC(socket->Listening);
    });
}

sfSocketStatus sfSocketTCP_Accept(sfSocketTCP* socket, sfSocketTCP** connected, sfIPAddress* address) {
    return guard(sfSocketError, [&] {
        if (!socket || !connected || !socket->Listening)
            return sfSocketError;
        std::unique_ptr<sfSocketTCP> accepted(csfml1::create<sfSocketTCP>());
        if (!accepted)
            return sfSocketError;
        const sf::Socket::Status status =
            csfml1::retryInterrupted([&] { return socket->Listener.accept(accepted->Socket); });
        if (status != sf::Socket::Done)
            return convert(status);
        const sfIPAddress peer = convert(accepted->Socket.getRemoteAddress());
        *connected = accepted.get();
        if (address)
            *address = peer;
        (void)accepted.release(); // the caller owns it now
        return sfSocketDone;
    });
}

sfSocketStatus sfSocketTCP_Send(sfSocketTCP* socket, const char* data, size_t size) {
    return guard(sfSocketError, [&] {
        if (!socket || (!data && size > 0))
            return sfSocketError;
        if (size == 0)
            return sfSocketDone; // nothing to send is not an error (SFML would call it one)
        // SFML hands the size on to send as an int: a larger one turns to 0 or negative and the
        // send spins or fails, so it goes out in pieces an int can count.
        while (size > 0) {
            const std::size_t piece = std::min<std::size_t>(size, INT_MAX);
            const sf::Socket::Status status = socket->Socket.send(data, piece);
            if (status != sf::Socket::Done)
                return convert(status);
            data += piece;
            size -= piece;
        }
        return sfSocketDone;
    });
}

sfSocketStatus sfSocketTCP_Receive(sfSocketTCP* socket, char* data, size_t maxSize, size_t* sizeReceived) {
    return guard(sfSocketError, [&] {
        if (sizeReceived)
            *sizeReceived = 0; // also when SFML fails halfway
        std::size_t received = 0;
        sfSocketStatus status = sfSocketError;
        if (socket && data && maxSize > 0) {
            // SFML hands the size on to recv as an int: a larger one turns negative and reads as
            // a closed connection.
            const std::size_t most = std::min<std::size_t>(maxSize, INT_MAX);
            status = convert(csfml1::retryInterrupted([&] { return socket->Socket.receive(data, most, received); }));
            received = std::min(received, most);
        }
        if (sizeReceived)
            *sizeReceived = received;
        return status;
    });
}

sfSocketStatus sfSocketTCP_SendPacket(sfSocketTCP* socket, sfPacket* packet) {
    return guard(sfSocketError, [&] {
        if (!socket || !packet)
            return sfSocketError;
        return convert(socket->Socket.send(packet->This));
    });
}

sfSocketStatus sfSocketTCP_ReceivePacket(sfSocketTCP* socket, sfPacket* packet) {
    return guard(sfSocketError, [&] {
        if (!socket || !packet)
            return sfSocketError;
        const sfSocketStatus status =
            convert(csfml1::retryInterrupted([&] { return socket->Socket.receive(packet->This); }));
        // SFML empties the packet whatever the outcome; the next read starts at its beginning.
        packet->This.restart();
        return status;
    });
}

sfBool sfSocketTCP_IsValid(const sfSocketTCP* socket) {
    return guard(sfFalse, [&] { return toC(socket != nullptr); });
}
