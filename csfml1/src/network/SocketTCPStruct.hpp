#pragma once

#include <SFML/Network/TcpListener.hpp>
#include <SFML/Network/TcpSocket.hpp>

namespace csfml1 {

// SFML binds a listener without SO_REUSEADDR; a server of this interface must be able to listen
// again on its port while the previous run's connections sit in TIME_WAIT.
class ReusableListener : public sf::TcpListener {
public:
    bool listenReusable(unsigned short port);
};

} // namespace csfml1

// A TCP socket of this interface is either a connection or, once it listens, a listener.
struct sfSocketTCP {
    sf::TcpSocket Socket;
    csfml1::ReusableListener Listener;
    bool Listening = false;
};
