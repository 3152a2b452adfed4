/*
 * Sends datagrams between SocketUDP objects bound to free ports and checks what arrives: the
 * status, the byte count, the contents and the sender's address. Everything runs on one thread,
 * since a sent datagram waits in the receiving socket until it is read; a receive that is to
 * succeed therefore needs its send first. The fixture binds both of its sockets anew for every
 * test, and datagrams are expected in the order they were sent.
 */
#include "orvane/network/socketudp.hpp"

#include "loopback.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

using namespace orvane;

namespace {

// Leaves out the NUL, so that "hello world" is 11 bytes; the span points into the caller's text.
std::span<const std::byte> bytesOf(const char* text) {
    return std::as_bytes(std::span(text, std::strlen(text)));
}

bool allFF(const IPAddress& address) {
    const sfIPAddress r = address.toNative();
    // Compared with a char and not with 0xFF, which a signed char holding that byte would never
    // equal.
    return std::all_of(std::begin(r.Address), std::end(r.Address), [](char c) { return c == '\xFF'; });
}

// A UDP port of every interface that was free a moment ago.
std::uint16_t freeUdpPort() {
    const loopback::Fd fd(::socket(AF_INET, SOCK_DGRAM, 0));
    // The port stays zero, which lets the system choose one; getsockname then tells which. The
    // descriptor closes on return, so the port is only likely to be still free when the caller
    // binds it.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_ANY);
    socklen_t size = sizeof a;
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&a), &size) != 0)
        throw std::runtime_error("cannot bind a UDP socket");
    return ntohs(a.sin_port);
}

// Binds to a free port, trying again should another process take the port in between.
void bindFree(SocketUDP& socket) {
    for (int attempt = 0; attempt < 20; ++attempt)
        if (socket.bind(freeUdpPort()))
            return;
    // A fatal failure here, when called from SetUp, keeps the test body from running with an
    // unbound socket.
    FAIL() << "no free UDP port";
}

class SocketUDPLoopback : public ::testing::Test {
protected:
    void SetUp() override {
        bindFree(from);
        bindFree(to);
    }
    SocketUDP from;
    SocketUDP to;
};

TEST_F(SocketUDPLoopback, RawDatagramsArriveWholeWithTheSendersAddress) {
    // Sent before the receive: the datagram waits in the bound socket, so nothing blocks for long.
    ASSERT_EQ(from.send(bytesOf("hello world"), *IPAddress::localhost(), to.getPort()), SocketStatus::Done);
    // Queued behind the first datagram, it must come out as a second one with no bytes.
    ASSERT_EQ(from.send(std::span<const std::byte>(), IPAddress("127.0.0.1"), to.getPort()), SocketStatus::Done);

    std::array<std::byte, 64> buffer{};
    std::uint32_t received = 0;
    std::shared_ptr<IPAddress> sender;
    ASSERT_EQ(to.receive(buffer, received, sender), SocketStatus::Done);
    EXPECT_EQ(received, 11u);
    EXPECT_EQ(std::memcmp(buffer.data(), "hello world", 11), 0);
    ASSERT_NE(sender, nullptr);
    EXPECT_NE(sender, IPAddress::localhost()) << "a new address, not the shared one";
    EXPECT_TRUE(sender->equals(IPAddress("127.0.0.1")));
    EXPECT_EQ(sender->toString(), std::string("127.0.0.1\0\0\0\0\0\0\0", 16));

    // An empty datagram is a datagram.
    received = 99;
    ASSERT_EQ(to.receive(buffer, received, sender), SocketStatus::Done);
    EXPECT_EQ(received, 0u);
    EXPECT_TRUE(sender->equals(IPAddress("127.0.0.1")));
}

TEST_F(SocketUDPLoopback, ADatagramLargerThanTheBufferIsCutAtIt) {
    ASSERT_EQ(from.send(bytesOf("0123456789"), *IPAddress::localhost(), to.getPort()), SocketStatus::Done);
    ASSERT_EQ(from.send(bytesOf("next"), *IPAddress::localhost(), to.getPort()), SocketStatus::Done);

    // Only the first 4 of the 6 bytes are offered; the last two keep 0x5A unless the receive
    // writes too far.
    std::array<std::byte, 6> guarded{};
    guarded.fill(std::byte{0x5A});
    std::uint32_t received = 0;
    std::shared_ptr<IPAddress> sender;
    ASSERT_EQ(to.receive(std::span(guarded).first(4), received, sender), SocketStatus::Done);
    EXPECT_EQ(received, 4u);
    EXPECT_EQ(std::memcmp(guarded.data(), "0123", 4), 0);
    EXPECT_EQ(guarded[4], std::byte{0x5A});
    EXPECT_EQ(guarded[5], std::byte{0x5A});

    // The cut-off rest is gone, not delivered as the next datagram.
    std::array<std::byte, 16> buffer{};
    ASSERT_EQ(to.receive(buffer, received, sender), SocketStatus::Done);
    EXPECT_EQ(received, 4u);
    EXPECT_EQ(std::memcmp(buffer.data(), "next", 4), 0);
}

TEST_F(SocketUDPLoopback, APacketCarriesAWideStringAcross) {
    Packet packet;
    ASSERT_EQ(from.send(packet.set(u"Hello from the client !"), *IPAddress::localhost(), to.getPort()),
              SocketStatus::Done);
    Packet answer;
    std::shared_ptr<IPAddress> sender;
    ASSERT_EQ(to.receive(answer, sender), SocketStatus::Done);
    ASSERT_NE(sender, nullptr);
    EXPECT_TRUE(sender->equals(IPAddress("127.0.0.1")));
    std::u16string text;
    answer.get(text);
    EXPECT_EQ(text, u"Hello from the client !");

    // A packet travels as one datagram of exactly its bytes, with no framing around them.
    ASSERT_EQ(from.send(packet, *IPAddress::localhost(), to.getPort()), SocketStatus::Done);
    // Room enough for the whole packet: a 4-byte count and 23 units of 4 bytes make 96 bytes.
    std::array<std::byte, 256> buffer{};
    std::uint32_t received = 0;
    ASSERT_EQ(to.receive(buffer, received, sender), SocketStatus::Done);
    ASSERT_EQ(received, packet.getDataSize());
    EXPECT_EQ(std::memcmp(buffer.data(), packet.getData(), received), 0);
}

TEST_F(SocketUDPLoopback, BindOnAHeldPortFailsAndUnbindFreesIt) {
    // Kept here because getPort answers 0 once `to` is unbound.
    const std::uint16_t port = to.getPort();
    SocketUDP other;
    EXPECT_FALSE(other.bind(port));
    // A failed bind still records the port it was asked for, so getPort does not tell whether a
    // socket is bound.
    EXPECT_EQ(other.getPort(), port);

    EXPECT_TRUE(to.unbind());
    EXPECT_EQ(to.getPort(), 0u);
    EXPECT_TRUE(other.bind(port)) << "the port is free again";
    EXPECT_EQ(other.getPort(), port);

    // The unbound socket no longer receives: it fails at once, leaving the sender record untouched.
    ASSERT_EQ(from.send(bytesOf("gone"), *IPAddress::localhost(), port), SocketStatus::Done);
    std::array<std::byte, 8> buffer{};
    std::uint32_t received = 99;
    // Starts null, yet the failed receive must still hand back an address, its bytes all 0xFF.
    std::shared_ptr<IPAddress> sender;
    EXPECT_EQ(to.receive(buffer, received, sender), SocketStatus::Error);
    EXPECT_EQ(received, 0u);
    ASSERT_NE(sender, nullptr);
    EXPECT_TRUE(allFF(*sender));
    Packet packet;
    EXPECT_EQ(to.receive(packet, sender), SocketStatus::Error);
    ASSERT_NE(sender, nullptr);
    EXPECT_TRUE(allFF(*sender));

    // The datagram went to the socket that holds the port now.
    ASSERT_EQ(other.receive(buffer, received, sender), SocketStatus::Done);
    EXPECT_EQ(received, 4u);
}

TEST_F(SocketUDPLoopback, SendingToAnUnusableAddressFails) {
    EXPECT_EQ(from.send(bytesOf("x"), IPAddress("not an address"), to.getPort()), SocketStatus::Error);
    Packet packet;
    EXPECT_EQ(from.send(packet.set(u"x"), IPAddress("not an address"), to.getPort()), SocketStatus::Error);
    // A refused send leaves the socket itself valid.
    EXPECT_TRUE(from.isValid());
}

} // namespace
