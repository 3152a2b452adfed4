// The greeting path: bytes from a peer arrive as one framed packet over a real loopback
// connection, and are read as wide strings until the packet holds no more.
#include "loopback.hpp"

#include "orvane/network/packet.hpp"
#include "orvane/network/sockettcp.hpp"
#include "orvane/runtime/exception.hpp"

#include "readall.hpp"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

struct Connection {
    orvane::SocketTCP listener;
    orvane::SocketTCP received;
    loopback::Fd peer;

    Connection() {
        // Another process can take a free port before we listen on it: try a few.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const std::uint16_t port = loopback::freePort();
            if (!listener.listen(port))
                continue;
            peer = loopback::connectTo(port);
            if (listener.accept(received) == orvane::SocketStatus::Done)
                return;
        }
        std::abort();
    }
};

Connection& connection() {
    static Connection* once = new Connection;
    return *once;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Connection& c = connection();
    std::vector<std::uint8_t> framed;
    loopback::putU32(framed, static_cast<std::uint32_t>(size));
    framed.insert(framed.end(), data, data + size);
    loopback::sendAll(c.peer, framed);
    orvane::Packet packet;
    if (c.received.receive(packet) != orvane::SocketStatus::Done)
        std::abort();
    fuzz::readAllWideStrings(packet);
    return 0;
}
