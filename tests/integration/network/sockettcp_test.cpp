/*
 * Runs SocketTCP against itself and against raw sockets on the loopback interface. One side
 * listens, the other connects, and the tests check the status, the byte count and the buffer of
 * what is exchanged. Raw descriptors stand for the peer where a test must decide who closes, or
 * see from outside whether the wrapper has closed. Scopes and the order of declarations set when
 * connections end, so they are part of what is tested.
 */
#include "orvane/network/sockettcp.hpp"

#include "loopback.hpp"

#include <gtest/gtest.h>

#include <poll.h>

#include <array>
#include <cstring>
#include <thread>

using namespace orvane;

namespace {

// A view of the text without its NUL: "ping" gives 4 bytes, and nothing is copied.
std::span<const std::byte> bytesOf(const char* text) {
    return std::as_bytes(std::span(text, std::strlen(text)));
}

TEST(SocketTCPLoopback, ListenAcceptConnectAndExchange) {
    const std::uint16_t port = loopback::freePort();
    SocketTCP listener;
    ASSERT_TRUE(listener.listen(port));

    SocketTCP client;
    // On its own thread, so that connect and accept can wait for each other; the join comes before
    // `client` is used again here.
    std::thread connecting([&] { EXPECT_TRUE(client.connect(port, *IPAddress::localhost())); });
    SocketTCP connection;
    std::shared_ptr<IPAddress> peer;
    ASSERT_EQ(listener.accept(connection, peer), SocketStatus::Done);
    connecting.join();
    ASSERT_NE(peer, nullptr);
    EXPECT_TRUE(peer->equals(IPAddress("127.0.0.1")));
    EXPECT_TRUE(connection.isValid());

    ASSERT_EQ(client.send(bytesOf("ping")), SocketStatus::Done);
    std::array<std::byte, 16> buffer{};
    std::uint32_t received = 0;
    ASSERT_EQ(connection.receive(buffer, received), SocketStatus::Done);
    EXPECT_EQ(received, 4u);
    EXPECT_EQ(std::memcmp(buffer.data(), "ping", 4), 0);

    // A receive never writes past the buffer it was given.
    ASSERT_EQ(client.send(bytesOf("0123456789")), SocketStatus::Done);
    std::array<std::byte, 6> guarded{};
    guarded.fill(std::byte{0x5A});
    ASSERT_EQ(connection.receive(std::span(guarded).first(4), received), SocketStatus::Done);
    EXPECT_EQ(received, 4u);
    EXPECT_EQ(guarded[4], std::byte{0x5A});

    // Six bytes of the ten, "456789", are still unread in `connection`. The packet goes the other
    // way, so they cannot be taken for its framing.
    Packet packet;
    ASSERT_EQ(connection.send(packet.set(u"Hello from the server !")), SocketStatus::Done);
    Packet answer;
    ASSERT_EQ(client.receive(answer), SocketStatus::Done);
    std::u16string text;
    answer.get(text);
    EXPECT_EQ(text, u"Hello from the server !");

    // An empty send has nothing to fail on.
    EXPECT_EQ(client.send(std::span<const std::byte>()), SocketStatus::Done);
}

TEST(SocketTCPLoopback, ConnectWithNobodyListeningFails) {
    const std::uint16_t port = loopback::freePort();
    SocketTCP socket;
    EXPECT_FALSE(socket.connect(port, "127.0.0.1"));
    EXPECT_FALSE(socket.connect(port, "not an address"));
}

TEST(SocketTCPLoopback, ListenOnAHeldPortFails) {
    std::uint16_t port = 0;
    const loopback::Fd holder = loopback::listenAny(port);
    SocketTCP socket;
    EXPECT_FALSE(socket.listen(port));
}

TEST(SocketTCPLoopback, AServerCanListenAgainRightAfterClosingFirst) {
    const std::uint16_t port = loopback::freePort();
    for (int round = 0; round < 2; ++round) {
        SocketTCP listener;
        ASSERT_TRUE(listener.listen(port)) << "round " << round;
        // Declared before `connection` and so destroyed after it: the accepted end is closed while
        // this one is still open.
        const loopback::Fd client = loopback::connectTo(port);
        SocketTCP connection;
        ASSERT_EQ(listener.accept(connection), SocketStatus::Done);
        // The server's side closes first (the wrappers go out of scope before `client`), so its
        // end of the connection lingers in TIME_WAIT on `port`.
    }
}

// True when the peer closed `fd`'s connection within `ms` milliseconds.
bool closedByPeer(const loopback::Fd& fd, int ms) {
    pollfd p{fd.get(), POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0)
        return false;
    char byte = 0;
    // Zero means the end of the stream. Waiting data gives 1 and an error -1, so both count as not
    // closed.
    return ::recv(fd.get(), &byte, 1, MSG_DONTWAIT) == 0;
}

TEST(SocketTCPLoopback, AcceptIntoAConnectedSocketLeavesItsConnectionOpenUntilTheWrapperGoes) {
    const std::uint16_t port = loopback::freePort();
    SocketTCP listener;
    ASSERT_TRUE(listener.listen(port));
    // Both connects complete in the listener's backlog before any accept, so one thread is enough.
    const loopback::Fd first = loopback::connectTo(port);
    const loopback::Fd second = loopback::connectTo(port);
    {
        SocketTCP connection;
        ASSERT_EQ(listener.accept(connection), SocketStatus::Done);
        ASSERT_EQ(listener.accept(connection), SocketStatus::Done);
        // Waits the full 200 ms when nothing happens; the check of `second` needs no wait of its
        // own after that.
        EXPECT_FALSE(closedByPeer(first, 200)) << "the first connection was closed by the second accept";
        EXPECT_FALSE(closedByPeer(second, 0));
    }
    EXPECT_TRUE(closedByPeer(first, 5000));
    EXPECT_TRUE(closedByPeer(second, 5000));
}

TEST(SocketTCPLoopback, ReceiveAfterThePeerClosedIsDisconnected) {
    std::uint16_t port = 0;
    const loopback::Fd listener = loopback::listenAny(port);
    SocketTCP socket;
    ASSERT_TRUE(socket.connect(port, "127.0.0.1"));
    { const loopback::Fd peer(::accept(listener.get(), nullptr, nullptr)); }
    std::array<std::byte, 4> buffer{};
    // Starts at 7 so that the 0 below can only come from the receive.
    std::uint32_t received = 7;
    EXPECT_EQ(socket.receive(buffer, received), SocketStatus::Disconnected);
    EXPECT_EQ(received, 0u);
}

} // namespace
