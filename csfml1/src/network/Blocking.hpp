#pragma once

#include <SFML/Network/Socket.hpp>

#include <cerrno>

namespace csfml1 {

// A blocking receive or accept that a signal interrupts fails in the system with EINTR, which SFML
// reports as an error although nothing went wrong and nothing was taken (SFML keeps a packet's
// partial state for the next call). Such a call is made again.
template <class Call>
sf::Socket::Status retryInterrupted(Call&& call) {
    for (;;) {
        errno = 0;
        const sf::Socket::Status status = call();
        if (status != sf::Socket::Error || errno != EINTR)
            return status;
    }
}

} // namespace csfml1
