// A datagram from a stranger, received over real loopback into a packet and read as wide strings
// until the packet holds no more.
#include "loopback.hpp"

#include "orvane/network/packet.hpp"
#include "orvane/network/socketudp.hpp"

#include "readall.hpp"

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

struct Endpoints {
    orvane::SocketUDP receiver;
    loopback::Fd sender{::socket(AF_INET, SOCK_DGRAM, 0)};
    sockaddr_in to{};

    Endpoints() {
        for (int attempt = 0; attempt < 20; ++attempt) {
            const std::uint16_t port = loopback::freePort();
            if (receiver.bind(port)) {
                to = loopback::address(port);
                return;
            }
        }
        std::abort();
    }
};

Endpoints& endpoints() {
    static Endpoints* once = new Endpoints;
    return *once;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A datagram carries at most this much over IPv4.
    if (size > 65507)
        return 0;
    Endpoints& e = endpoints();
    if (::sendto(e.sender.get(), data, size, 0, reinterpret_cast<const sockaddr*>(&e.to), sizeof e.to) !=
        static_cast<ssize_t>(size))
        std::abort();
    orvane::Packet packet;
    std::shared_ptr<orvane::IPAddress> from;
    if (e.receiver.receive(packet, from) != orvane::SocketStatus::Done)
        std::abort();
    fuzz::readAllWideStrings(packet);
    return 0;
}
