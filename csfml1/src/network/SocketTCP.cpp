#include "Blocking.hpp"
#include "Convert.hpp"
#include "PacketStruct.hpp"
#include "SocketTCPStruct.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using csfml1::convert;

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
    return new sfSocketTCP;
}

void sfSocketTCP_Destroy(sfSocketTCP* socket) {
    delete socket;
}

sfBool sfSocketTCP_Connect(sfSocketTCP* socket, unsigned short port, sfIPAddress host) {
    if (!socket)
        return sfFalse;
    const sf::IpAddress address = convert(host);
    if (address == sf::IpAddress::None)
        return sfFalse;
    return socket->Socket.connect(address, port) == sf::Socket::Done ? sfTrue : sfFalse;
}

sfBool sfSocketTCP_Listen(sfSocketTCP* socket, unsigned short port) {
    if (!socket)
        return sfFalse;
    socket->Listening = socket->Listener.listenReusable(port);
    return socket->Listening ? sfTrue : sfFalse;
}

sfSocketStatus sfSocketTCP_Accept(sfSocketTCP* socket, sfSocketTCP** connected, sfIPAddress* address) {
    if (!socket || !connected || !socket->Listening)
        return sfSocketError;
    auto* accepted = new sfSocketTCP;
    const sf::Socket::Status status =
        csfml1::retryInterrupted([&] { return socket->Listener.accept(accepted->Socket); });
    if (status != sf::Socket::Done) {
        delete accepted;
        return convert(status);
    }
    *connected = accepted;
    if (address)
        *address = convert(accepted->Socket.getRemoteAddress());
    return sfSocketDone;
}

sfSocketStatus sfSocketTCP_Send(sfSocketTCP* socket, const char* data, size_t size) {
    if (!socket || (!data && size > 0))
        return sfSocketError;
    if (size == 0)
        return sfSocketDone; // nothing to send is not an error (SFML would call it one)
    return convert(socket->Socket.send(data, size));
}

sfSocketStatus sfSocketTCP_Receive(sfSocketTCP* socket, char* data, size_t maxSize, size_t* sizeReceived) {
    std::size_t received = 0;
    sfSocketStatus status = sfSocketError;
    if (socket && data && maxSize > 0)
        status = convert(csfml1::retryInterrupted([&] { return socket->Socket.receive(data, maxSize, received); }));
    if (sizeReceived)
        *sizeReceived = received;
    return status;
}

sfSocketStatus sfSocketTCP_SendPacket(sfSocketTCP* socket, sfPacket* packet) {
    if (!socket || !packet)
        return sfSocketError;
    return convert(socket->Socket.send(packet->This));
}

sfSocketStatus sfSocketTCP_ReceivePacket(sfSocketTCP* socket, sfPacket* packet) {
    if (!socket || !packet)
        return sfSocketError;
    return convert(csfml1::retryInterrupted([&] { return socket->Socket.receive(packet->This); }));
}

sfBool sfSocketTCP_IsValid(const sfSocketTCP* socket) {
    return socket ? sfTrue : sfFalse;
}
