// The packet framing on the wire, checked against a peer that knows nothing of the library.
#include "orvane/network/packet.hpp"
#include "orvane/network/sockettcp.hpp"

#include "loopback.hpp"

#include <gtest/gtest.h>

#include <thread>

using namespace orvane;

namespace {

// A binding socket connected to a raw peer on an ephemeral port.
class PacketWire : public ::testing::Test {
protected:
    void SetUp() override {
        std::uint16_t port = 0;
        const loopback::Fd listener = loopback::listenAny(port);
        ASSERT_TRUE(socket.connect(port, *IPAddress::localhost()));
        peer = loopback::Fd(::accept(listener.get(), nullptr, nullptr));
    }

    SocketTCP socket;
    loopback::Fd peer;
};

TEST_F(PacketWire, SentPacketIsByteCountThenUnitsAsBigEndian32) {

    Packet packet;
    ASSERT_EQ(socket.send(packet.set(u"Hi\u00e9\U0001F600")), SocketStatus::Done);
    const std::vector<std::uint8_t> expected = {
        0, 0, 0, 24,                                   // bytes that follow
        0, 0, 0, 5,                                    // units
        0, 0, 0, 'H', 0, 0, 0, 'i', 0, 0, 0, 0xE9,     // each unit in 32 bits
        0, 0, 0xD8, 0x3D, 0, 0, 0xDE, 0x00,            // a surrogate pair stays two units
    };
    EXPECT_EQ(loopback::receive(peer, expected.size()), expected);
    EXPECT_EQ(loopback::widePacket(u"Hi\u00e9\U0001F600"), expected);
}

TEST_F(PacketWire, PacketFramedByThePeerIsReadBack) {

    // Sent in two pieces, so the library has to join them.
    const auto framed = loopback::widePacket(u"Hello from the server !");
    std::thread sender([&] {
        loopback::sendAll(peer, {framed.begin(), framed.begin() + 7});
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        loopback::sendAll(peer, {framed.begin() + 7, framed.end()});
    });
    Packet packet;
    const SocketStatus status = socket.receive(packet);
    sender.join();
    ASSERT_EQ(status, SocketStatus::Done);
    EXPECT_EQ(packet.getDataSize(), framed.size() - 4);
    std::u16string text;
    packet.get(text);
    EXPECT_EQ(text, u"Hello from the server !");
}

TEST_F(PacketWire, PeerClosingMidPacketIsDisconnected) {
    // Announces 4 GiB, sends a handful of bytes and closes.
    loopback::sendAll(peer, {0xFF, 0xFF, 0xFF, 0xF0, 1, 2, 3});
    peer = loopback::Fd();
    Packet packet;
    EXPECT_EQ(socket.receive(packet), SocketStatus::Disconnected);
}

} // namespace
