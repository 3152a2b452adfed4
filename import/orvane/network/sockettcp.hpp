#pragma once

#include "orvane/network/ipaddress.hpp"
#include "orvane/network/packet.hpp"
#include "orvane/network/socketstatus.hpp"
#include "orvane/object.hpp"

#include <csfml1/network.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace orvane {

// One native TCP socket: a connection, or a listener once `listen` succeeded.
class SocketTCP : public Object {
public:
    SocketTCP();
    ~SocketTCP() override;
    SocketTCP(const SocketTCP&) = delete;
    SocketTCP& operator=(const SocketTCP&) = delete;

    using Object::equals;

    virtual bool connect(std::uint16_t port, const IPAddress& host);
    // Goes through the address form, so a subclass that overrides that one changes this one too.
    virtual bool connect(std::uint16_t port, std::string_view host);
    virtual bool listen(std::uint16_t port);
    // Hands the next connection to `connected`, whose native socket it replaces whatever the status.
    // A replaced socket that had connected, listened or been accepted into lives on until
    // `connected` is destroyed.
    virtual SocketStatus accept(SocketTCP& connected);
    // As above; `address` receives a new address, the peer's after SocketStatus::Done.
    virtual SocketStatus accept(SocketTCP& connected, std::shared_ptr<IPAddress>& address);
    virtual SocketStatus send(std::span<const std::byte> data);
    // Raises AssertException when `buffer` is null or empty.
    virtual SocketStatus receive(std::span<std::byte> buffer, std::uint32_t& received);
    virtual SocketStatus send(Packet& packet);
    virtual SocketStatus receive(Packet& packet);
    virtual bool isValid() const;
    // True when both hold the same native socket.
    virtual bool equals(const SocketTCP& other) const;

    sfSocketTCP* getHandle() const noexcept { return handle_; }

private:
    SocketStatus acceptInto(SocketTCP& connected, sfIPAddress* address);

    sfSocketTCP* handle_;
    // True while `handle_` is the socket the constructor made and nothing has used it: the only
    // native socket that an accept may release when it replaces it.
    bool untouched_ = true;
    // Native sockets that an accept replaced while they were in use: a connection the program
    // holds lives until this wrapper is destroyed.
    std::vector<sfSocketTCP*> replaced_;
};

} // namespace orvane
