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

namespace orvane {

// One native UDP socket: bound to a port to receive, sending to any address and port.
class SocketUDP : public Object {
public:
    SocketUDP();
    ~SocketUDP() override;
    SocketUDP(const SocketUDP&) = delete;
    SocketUDP& operator=(const SocketUDP&) = delete;

    using Object::equals;

    // The port is remembered before the library is asked, and kept when it refuses.
    virtual bool bind(std::uint16_t port);
    // The remembered port is 0 afterwards, whatever the library answers.
    virtual bool unbind();
    virtual SocketStatus send(std::span<const std::byte> data, const IPAddress& destination, std::uint16_t port);
    // Raises AssertException when `buffer` is null or empty. `sender` receives a new address,
    // the sender's after SocketStatus::Done.
    virtual SocketStatus receive(std::span<std::byte> buffer, std::uint32_t& received,
                                 std::shared_ptr<IPAddress>& sender);
    virtual SocketStatus send(Packet& packet, const IPAddress& destination, std::uint16_t port);
    // `sender` is delivered before `packet.onReceive` runs.
    virtual SocketStatus receive(Packet& packet, std::shared_ptr<IPAddress>& sender);
    virtual bool isValid() const;
    // The port last given to `bind`; 0 when unbound.
    virtual std::uint16_t getPort() const;
    // True when both hold the same native socket.
    virtual bool equals(const SocketUDP& other) const;

    sfSocketUDP* getHandle() const noexcept { return handle_; }

private:
    sfSocketUDP* handle_;
    std::uint16_t port_ = 0;
};

} // namespace orvane
