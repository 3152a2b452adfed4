// Listens on port 9000, takes one client's greeting and answers it.
#include "orvane/network/packet.hpp"
#include "orvane/network/sockettcp.hpp"
#include "orvane/runtime/console.hpp"
#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/runtime.hpp"

#include <memory>
#include <string>

using namespace orvane;

namespace {

// Must equal the port that greetpeer connects to.
constexpr std::uint16_t port = 9000;
constexpr const char* module = "greethost";

int greethost() {
    SocketTCP listener;
    // Listening has to succeed before accept() can hand over a connection.
    enforce(listener.listen(port), module);

    SocketTCP client;
    printLine(u"Waiting for client.");
    std::shared_ptr<IPAddress> clientAddress;
    // The listener only takes connections; the conversation runs over client. With any other
    // status the exchange is skipped, and the program still waits for a line and returns 0.
    if (listener.accept(client, clientAddress) == SocketStatus::Done) {
        printLine(u"New client connected.");
        Packet packet;
        printLine(u"Waiting for data");
        enforce(client.receive(packet) == SocketStatus::Done, module);

        std::u16string received;
        packet.get(received);
        printLine(u"Packet received : " + received);

        // Emptied before reuse, so that the reply does not carry the greeting just received.
        packet.clear();
        client.send(packet.set(u"Hello from the server !"));
    }
    waitForLine();
    return 0;
}

} // namespace

ORVANE_MAIN(greethost)
