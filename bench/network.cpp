/*
 * Registers pairs for packets, addresses, wide strings and transfers over loopback. Most go
 * through the macro; those whose names carry a count or a size are registered by functions, called
 * from the initialisers of two constants. Set-up does the work that should not be timed, such as
 * filling packets and connecting sockets, and throws when a checked socket step fails. The
 * transfer bodies send and then receive on one thread, abort on failure, and come with a byte
 * count from which throughput is reported.
 */
#include "pairs.hpp"

#include "loopback.hpp"

#include "orvane/network/ipaddress.hpp"
#include "orvane/network/packet.hpp"
#include "orvane/network/sockettcp.hpp"
#include "orvane/network/socketudp.hpp"

#include <SFML/Network/IpAddress.hpp>
#include <SFML/Network/Packet.hpp>
#include <SFML/Network/TcpListener.hpp>
#include <SFML/Network/TcpSocket.hpp>
#include <SFML/Network/UdpSocket.hpp>

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A view, not a copy: the vector must outlive the span and keep its size meanwhile.
std::span<const std::byte> bytes(const std::vector<char>& data) {
    return std::as_bytes(std::span(data));
}

// Runs through the alphabet over and over, so units(28) ends in "zab". Every character is a single
// UTF-16 unit, which wide() relies on.
std::u16string units(std::size_t count) {
    std::u16string text;
    for (std::size_t i = 0; i < count; ++i)
        text += static_cast<char16_t>(u'a' + i % 26);
    return text;
}

// Widens unit by unit without decoding. That is correct for the text of units(); a surrogate pair
// would become two separate wchar_t values.
std::wstring wide(const std::u16string& text) {
    return std::wstring(text.begin(), text.end());
}

// For set-up steps: turns a failed one into an exception that names it, so no body is handed out
// over sockets that are not ready.
void check(bool ok, const char* what) {
    if (!ok)
        throw std::runtime_error(what);
}

BENCH_PAIR("packet append 16 B + clear", [] {
    auto ours = std::make_shared<orvane::Packet>();
    auto theirs = std::make_shared<sf::Packet>();
    auto data = std::make_shared<std::vector<char>>(16, 'x');
    return std::pair{bench::Side{[=] {
                         ours->append(bytes(*data));
                         // Empties the packet again, so each iteration appends to an empty one and
                         // the packet does not grow with the iteration count.
                         ours->clear();
                     }},
                     bench::Side{[=] {
                         theirs->append(data->data(), data->size());
                         theirs->clear();
                     }}};
});

BENCH_PAIR("packet data and size", [] {
    auto ours = std::make_shared<orvane::Packet>();
    auto theirs = std::make_shared<sf::Packet>();
    const std::vector<char> data(64, 'x');
    // Filled once, before the bodies exist; they only ask for the pointer and the size.
    ours->append(bytes(data));
    theirs->append(data.data(), data.size());
    return std::pair{bench::Side{[=] {
                         bench::keep(ours->getData());
                         bench::keep(ours->getDataSize());
                     }},
                     bench::Side{[=] {
                         bench::keep(theirs->getData());
                         bench::keep(theirs->getDataSize());
                     }}};
});

// The address is built inside the bodies, so that parsing the text is part of what is timed.
BENCH_PAIR("address from text", [] {
    return std::pair{bench::Side{[] { bench::keep(orvane::IPAddress("192.168.1.77").toNative()); }},
                     bench::Side{[] { bench::keep(sf::IpAddress("192.168.1.77").toInteger()); }}};
});

BENCH_PAIR("address isValid", [] {
    auto ours = std::make_shared<orvane::IPAddress>("192.168.1.77");
    auto theirs = std::make_shared<sf::IpAddress>("192.168.1.77");
    // SFML 2 has no validity query; comparing with sf::IpAddress::None is its equivalent.
    return std::pair{bench::Side{[=] { bench::keep(ours->isValid()); }},
                     bench::Side{[=] { bench::keep(*theirs != sf::IpAddress::None); }}};
});

BENCH_PAIR("wide string 1000 units write + read", [] {
    auto text = std::make_shared<std::u16string>(units(1000));
    auto wtext = std::make_shared<std::wstring>(wide(*text));
    auto ours = std::make_shared<orvane::Packet>();
    auto theirs = std::make_shared<sf::Packet>();
    auto outOurs = std::make_shared<std::u16string>();
    auto outTheirs = std::make_shared<std::wstring>();
    return std::pair{bench::Side{[=] {
                         // Clearing first leaves the packet with just the string written next, so
                         // the read gets that one and not an older one.
                         ours->clear();
                         ours->writeWideString(*text);
                         ours->readWideString(*outOurs);
                     }},
                     bench::Side{[=] {
                         theirs->clear();
                         *theirs << *wtext;
                         *theirs >> *outTheirs;
                     }}};
});

// One read of a short string out of a packet of `count` of them: the cost of a read should not
// grow with what else the packet holds. An exhausted packet is filled again from a copy.
void shortStrings(std::size_t count) {
    const std::string name = "wide string 10 units read, of " + std::to_string(count);
    // A static from BENCH_PAIR in this function would be built on the first call only, and the
    // second count would go unregistered. Here each call adds a Register of its own.
    static std::vector<std::unique_ptr<bench::Register>> kept;
    // The count is captured by value because this lambda runs long after the function has
    // returned.
    kept.push_back(std::make_unique<bench::Register>(name, [count] {
        sf::Packet source;
        const std::wstring ten = wide(units(10));
        for (std::size_t i = 0; i < count; ++i)
            source << ten;
        // Copied out because the source packet ends with the set-up. Both sides read these same
        // bytes: SFML writes a 4-byte length and 4 bytes per character, so 44 bytes a string and
        // 44000 for a count of 1000.
        auto raw = std::make_shared<std::vector<char>>(static_cast<const char*>(source.getData()),
                                                       static_cast<const char*>(source.getData()) +
                                                           source.getDataSize());
        struct Ours {
            orvane::Packet packet;
            std::u16string out;
            // Strings still unread in the packet; 0 makes the first call fill it.
            std::size_t left = 0;
        };
        struct Theirs {
            sf::Packet packet;
            std::wstring out;
            std::size_t left = 0;
        };
        auto ours = std::make_shared<Ours>();
        auto theirs = std::make_shared<Theirs>();
        return std::pair{bench::Side{[=] {
                             // With a count of 1000, calls 1, 1001, 2001 and so on refill, which
                             // spreads the cost of the copy over 1000 reads. Without the clear,
                             // the bytes already read would stay in the packet and it would grow
                             // at each refill.
                             if (ours->left == 0) {
                                 ours->packet.clear();
                                 ours->packet.append(bytes(*raw));
                                 ours->left = count;
                             }
                             ours->packet.readWideString(ours->out);
                             --ours->left;
                         }},
                         bench::Side{[=] {
                             if (theirs->left == 0) {
                                 theirs->packet.clear();
                                 theirs->packet.append(raw->data(), raw->size());
                                 theirs->left = count;
                             }
                             // The counter keeps reads within what was written; an sf::Packet read
                             // past its end turns invalid, and later reads would extract nothing.
                             theirs->packet >> theirs->out;
                             --theirs->left;
                         }}};
    }));
}

// The comma operator runs both calls in order and yields true; the constant exists only to have
// them run during static initialisation.
const bool registered = (shortStrings(1000), shortStrings(10000), true);

// A connected pair over loopback in each world; a packet sent is received on the same thread
// (it fits in the kernel's buffers, so nothing blocks).
void tcpPackets(std::size_t size) {
    // 64 gives "64 B" and 65536 gives "64 KiB". The division drops any remainder, so sizes from
    // 1024 up should be multiples of 1024 to be named exactly.
    const std::string name = "tcp packet " + (size < 1024 ? std::to_string(size) + " B" : std::to_string(size / 1024) + " KiB");
    static std::vector<std::unique_ptr<bench::Register>> kept;
    kept.push_back(std::make_unique<bench::Register>(name, [size] {
        struct Ours {
            orvane::SocketTCP listener, client, server;
            orvane::Packet out, in;
        };
        struct Theirs {
            sf::TcpListener listener;
            sf::TcpSocket client, server;
            sf::Packet out, in;
        };
        const std::vector<char> data(size, 'x');
        auto ours = std::make_shared<Ours>();
        const std::uint16_t portA = loopback::freePort();
        check(ours->listener.listen(portA), "listen");
        // Listening must come first. The kernel completes the connection from the listener's
        // queue, so connect can return before accept is called and one thread does both.
        check(ours->client.connect(portA, "127.0.0.1"), "connect");
        check(ours->listener.accept(ours->server) == orvane::SocketStatus::Done, "accept");
        ours->out.append(bytes(data));

        auto theirs = std::make_shared<Theirs>();
        const std::uint16_t portB = loopback::freePort();
        check(theirs->listener.listen(portB) == sf::Socket::Done, "listen");
        check(theirs->client.connect("127.0.0.1", portB) == sf::Socket::Done, "connect");
        check(theirs->listener.accept(theirs->server) == sf::Socket::Done, "accept");
        theirs->out.append(data.data(), data.size());

        // The payload of one packet, counted once although it is both sent and received. The cast
        // is needed because braces refuse the narrowing from std::size_t to the signed field.
        const auto moved = static_cast<std::int64_t>(size);
        return std::pair{bench::Side{[=] {
                                         // A failed send skips the receive, which could otherwise
                                         // wait for data that never comes. Aborting keeps a failed
                                         // transfer out of the timings.
                                         if (ours->client.send(ours->out) != orvane::SocketStatus::Done ||
                                             ours->server.receive(ours->in) != orvane::SocketStatus::Done)
                                             std::abort();
                                     },
                                     moved},
                         bench::Side{[=] {
                                         if (theirs->client.send(theirs->out) != sf::Socket::Done ||
                                             theirs->server.receive(theirs->in) != sf::Socket::Done)
                                             std::abort();
                                     },
                                     moved}};
    }));
}

const bool registeredTcp = (tcpPackets(64), tcpPackets(64 * 1024), true);

BENCH_PAIR("udp datagram 64 B", [] {
    // Only the receiving socket is bound, to a known port; the system picks the sender's port when
    // it first sends. The 256-byte buffer leaves ample room for the 64-byte datagram.
    struct Ours {
        orvane::SocketUDP from, to;
        std::uint16_t port = 0;
        std::vector<std::byte> buffer = std::vector<std::byte>(256);
        std::shared_ptr<orvane::IPAddress> sender;
    };
    struct Theirs {
        sf::UdpSocket from, to;
        std::uint16_t port = 0;
        std::vector<char> buffer = std::vector<char>(256);
    };
    auto ours = std::make_shared<Ours>();
    ours->port = loopback::freePort();
    check(ours->to.bind(ours->port), "bind");
    auto theirs = std::make_shared<Theirs>();
    theirs->port = loopback::freePort();
    check(theirs->to.bind(theirs->port) == sf::Socket::Done, "bind");
    auto data = std::make_shared<std::vector<char>>(64, 'x');
    // Made once here, so that parsing the address is not timed with the transfer.
    auto local = std::make_shared<orvane::IPAddress>("127.0.0.1");
    return std::pair{bench::Side{[=] {
                                     std::uint32_t got = 0;
                                     // The datagram waits in the receiver's queue until it is
                                     // read. Each iteration takes out the one it put in, so the
                                     // queue does not build up.
                                     if (ours->from.send(bytes(*data), *local, ours->port) !=
                                             orvane::SocketStatus::Done ||
                                         ours->to.receive(ours->buffer, got, ours->sender) !=
                                             orvane::SocketStatus::Done)
                                         std::abort();
                                 },
                                 64},
                     bench::Side{[=] {
                                     std::size_t got = 0;
                                     sf::IpAddress sender;
                                     // Receives the sender's port; the destination is
                                     // theirs->port.
                                     unsigned short port = 0;
                                     if (theirs->from.send(data->data(), data->size(), sf::IpAddress::LocalHost,
                                                           theirs->port) != sf::Socket::Done ||
                                         theirs->to.receive(theirs->buffer.data(), theirs->buffer.size(), got,
                                                            sender, port) != sf::Socket::Done)
                                         std::abort();
                                 },
                                 64}};
});

} // namespace
