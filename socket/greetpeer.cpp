// Connects to greethost on this machine, sends its greeting and prints the answer.
#include "orvane/network/ipaddress.hpp"
#include "orvane/network/packet.hpp"
#include "orvane/network/sockettcp.hpp"
#include "orvane/runtime/console.hpp"
#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/runtime.hpp"

#include <string>

using namespace orvane;

namespace {

// Must equal the port that greethost listens on.
constexpr std::uint16_t port = 9000;
constexpr const char* module = "greetpeer";

// The turns mirror greethost: this side sends first and then receives, while the host receives
// first. If both began by receiving, each would wait for the other.
int greetpeer() {
    SocketTCP socket;
    enforce(socket.connect(port, *IPAddress::localhost()), "socket\\greetpeer",
            "Error while connecting to server. You need to start the server first.");
    printLine(u"Connected to server.");

    Packet packet;
    packet.set(u"Hello from the client !");
    enforce(socket.send(packet) == SocketStatus::Done, module);

    // The same packet serves both directions, so the sent greeting is cleared before the answer is
    // read into it.
    packet.clear();
    enforce(socket.receive(packet) == SocketStatus::Done, module);

    std::u16string received;
    packet.get(received);
    printLine(u"Packet received : " + received);

    waitForLine();
    return 0;
}

} // namespace

ORVANE_MAIN(greetpeer)
