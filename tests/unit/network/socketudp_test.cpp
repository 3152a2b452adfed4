/*
 * Tests a UDP socket wrapper against scripted and logged C calls, with the weight on order: what
 * the wrapper sets or clears before it asks the library, and what it delivers afterwards. Answers
 * given as lambdas look at the wrapper's state from inside the call, since that order cannot be
 * seen once the call has returned. Receives hand over a blank address record and turn whatever the
 * library left in it into a new sender address, whatever the status. Sends pass destination and
 * port straight through.
 */
#include "orvane/network/socketudp.hpp"
#include "orvane/runtime/exception.hpp"

#include "address.hpp"
#include "recorder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace orvane;

namespace {

class SocketUDPTest : public rec::Fixture {};

using Names = std::vector<std::string>;

TEST_F(SocketUDPTest, BindRemembersThePortFirstAndKeepsItWhenRefused) {
    SocketUDP socket;
    EXPECT_EQ(socket.getPort(), 0u);
    // 0 stands for a refusal, 1 and 7 for success, since any non-zero sfBool is true. One socket
    // serves all three rounds, as each ends with the port back at 0.
    for (const sfBool answer : {sfBool(0), sfBool(1), sfBool(7)}) {
        rec::answer<&sfSocketUDP_Bind>([&](sfSocketUDP*, unsigned short) {
            EXPECT_EQ(socket.getPort(), 4321u) << "the port is remembered before the library is asked";
            return answer;
        });
        EXPECT_EQ(socket.bind(4321), answer != 0);
        // Holds for the refused bind too: with answer 0, bind returns false and getPort still
        // gives 4321.
        EXPECT_EQ(socket.getPort(), 4321u);
        EXPECT_EQ(rec::last("sfSocketUDP_Bind").arguments, (Names{rec::show(socket.getHandle()), "4321"}));

        rec::answer<&sfSocketUDP_Unbind>([&](sfSocketUDP* self) {
            EXPECT_EQ(self, socket.getHandle());
            EXPECT_EQ(socket.getPort(), 0u) << "the port is forgotten before the library is asked";
            return answer;
        });
        EXPECT_EQ(socket.unbind(), answer != 0);
        // A refused unbind forgets the port all the same, so getPort alone does not tell whether
        // the library still has the socket bound.
        EXPECT_EQ(socket.getPort(), 0u);
    }
}

TEST_F(SocketUDPTest, RawReceiveChecksItsBufferFirst) {
    SocketUDP socket;
    std::array<std::byte, 1> one{};
    // Two kinds of empty: a null pointer, and a valid pointer with length 0. Both must be
    // rejected, so a null test alone would not be enough.
    for (std::span<std::byte> buffer : {std::span<std::byte>(), std::span<std::byte>(one).first(0)}) {
        std::uint32_t received = 99;
        // Starts non-null so that the null expected below proves receive cleared the sender before
        // raising.
        auto sender = std::make_shared<IPAddress>();
        // Removes the socket's creation from the log, so that an empty log means no C call was
        // made for the rejected buffer.
        rec::reset();
        try {
            socket.receive(buffer, received, sender);
            FAIL() << "no error";
        } catch (const AssertException& e) {
            EXPECT_EQ(e.message(), "Array is null or empty");
            EXPECT_EQ(e.file(), "..\\..\\import\\orvane\\network\\socketudp");
        }
        EXPECT_EQ(received, 0u);
        EXPECT_EQ(sender, nullptr);
        EXPECT_TRUE(rec::calls().empty());
    }
}

TEST_F(SocketUDPTest, RawReceiveHandsA0xFFRecordAndDeliversWhatTheLibraryLeft) {
    SocketUDP socket;
    std::array<std::byte, 8> buffer{};
    rec::answer<&sfSocketUDP_Receive>([&](sfSocketUDP* self, char* data, size_t most, size_t* received,
                                          sfIPAddress* address) {
        EXPECT_EQ(self, socket.getHandle());
        EXPECT_EQ(data, reinterpret_cast<char*>(buffer.data()));
        EXPECT_EQ(most, 8u);
        // The null tests come first because the answer reads the record here and writes through
        // both pointers next.
        EXPECT_TRUE(received && address && rec::isBlankRecord(*address));
        *received = 5;
        *address = rec::addressRecord("127.0.0.1");
        return sfSocketDone;
    });
    std::uint32_t received = 0;
    std::shared_ptr<IPAddress> sender;
    EXPECT_EQ(socket.receive(buffer, received, sender), SocketStatus::Done);
    EXPECT_EQ(received, 5u);
    ASSERT_NE(sender, nullptr);
    EXPECT_TRUE(sender->equals(IPAddress(rec::addressRecord("127.0.0.1"))));

    // A failure that leaves the record alone still delivers a new address: the untouched record.
    const auto before = sender;
    rec::returns<&sfSocketUDP_Receive>(sfSocketNotReady);
    EXPECT_EQ(socket.receive(buffer, received, sender), SocketStatus::NotReady);
    // The 5 from the first receive must not survive a failed one that writes no count.
    EXPECT_EQ(received, 0u);
    ASSERT_NE(sender, nullptr);
    // `before` still owns the old address, so its memory cannot be reused and the pointers differ
    // only if receive made a new object.
    EXPECT_NE(sender, before);
    EXPECT_TRUE(rec::isBlankRecord(sender->toNative()));
}

// Records its hooks among the C calls, and whether the sender was already delivered at onReceive.
class RecordingPacket : public Packet {
public:
    explicit RecordingPacket(const std::shared_ptr<IPAddress>& sender) : sender_(sender) {}
    void onSend() override { rec::note("onSend"); }
    // Reads the caller's variable at the moment of the hook, so the logged text tells whether
    // delivery came first.
    void onReceive() override { rec::note(sender_ ? "onReceive with sender" : "onReceive without sender"); }

private:
    // A reference, not a copy: a copied pointer would keep its old value and miss what receive
    // stores. The variable must therefore outlive the packet.
    const std::shared_ptr<IPAddress>& sender_;
};

TEST_F(SocketUDPTest, PacketReceiveDeliversTheSenderThenCallsOnReceiveWhateverTheStatus) {
    SocketUDP socket;
    std::shared_ptr<IPAddress> sender;
    RecordingPacket packet(sender);
    for (const sfSocketStatus answer : {sfSocketDone, sfSocketError, sfSocketDisconnected}) {
        sender = std::make_shared<IPAddress>(rec::addressRecord("9.9.9.9"));
        // Needed in each round, because the log is compared whole and would otherwise include the
        // calls of earlier rounds.
        rec::reset();
        rec::answer<&sfSocketUDP_ReceivePacket>([&](sfSocketUDP* self, sfPacket* p, sfIPAddress* address) {
            EXPECT_EQ(self, socket.getHandle());
            EXPECT_EQ(p, packet.getHandle());
            EXPECT_TRUE(address && rec::isBlankRecord(*address));
            EXPECT_EQ(sender, nullptr) << "the sender is cleared before the library is called";
            // Only the successful answer fills in the record; for the other two it stays blank,
            // and that blank record is what the sender must hold.
            if (answer == sfSocketDone)
                *address = rec::addressRecord("10.1.2.3");
            return answer;
        });
        // The cast works because the wrapper's statuses have the same numeric values as the
        // library's.
        EXPECT_EQ(socket.receive(packet, sender), static_cast<SocketStatus>(answer));
        EXPECT_EQ(rec::functions(), (Names{"sfSocketUDP_ReceivePacket", "onReceive with sender"})) << answer;
        ASSERT_NE(sender, nullptr);
        if (answer == sfSocketDone)
            EXPECT_TRUE(sender->equals(IPAddress(rec::addressRecord("10.1.2.3"))));
        else
            EXPECT_TRUE(rec::isBlankRecord(sender->toNative()));
    }
}

TEST_F(SocketUDPTest, SendsHandTheDestinationRecordAndPort) {
    SocketUDP socket;
    const IPAddress destination(rec::addressRecord("192.168.0.7"));
    // The packet's constructor needs a sender to refer to, but onSend never reads it, so it stays
    // null.
    std::shared_ptr<IPAddress> unused;
    RecordingPacket packet(unused);
    rec::returns<&sfSocketUDP_SendPacket>(sfSocketNotReady);
    EXPECT_EQ(socket.send(packet, destination, 5555), SocketStatus::NotReady);
    const Names names = rec::functions();
    // The hook must come before the C call, so that a packet can still change its contents before
    // they are sent.
    EXPECT_EQ(Names(names.end() - 2, names.end()), (Names{"onSend", "sfSocketUDP_SendPacket"}));
    EXPECT_EQ(rec::last("sfSocketUDP_SendPacket").arguments,
              (Names{rec::show(socket.getHandle()), rec::show(packet.getHandle()), rec::show(destination.toNative()),
                     "5555"}));

    // Raw sends are not checked: an empty array goes to the library as it is.
    std::array<std::byte, 4> data{};
    // Full, zero length with a pointer, and null: the lengths logged are "4", "0" and "0", each
    // with the span's own pointer.
    for (std::span<const std::byte> bytes : {std::span<const std::byte>(data), std::span<const std::byte>(data).first(0),
                                             std::span<const std::byte>()}) {
        rec::returns<&sfSocketUDP_Send>(sfSocketError);
        EXPECT_EQ(socket.send(bytes, destination, 6000), SocketStatus::Error);
        EXPECT_EQ(rec::last("sfSocketUDP_Send").arguments,
                  (Names{rec::show(socket.getHandle()), rec::show(bytes.data()), std::to_string(bytes.size()),
                         rec::show(destination.toNative()), "6000"}));
    }
}

TEST_F(SocketUDPTest, ValidityEqualityAndDestruction) {
    sfSocketUDP* first = nullptr;
    sfSocketUDP* second = nullptr;
    {
        SocketUDP socket;
        SocketUDP other;
        // Copied out because the wrappers are gone by the time their destroy calls are compared.
        first = socket.getHandle();
        second = other.getHandle();
        // 2 is neither true nor false by name; isValid must treat it as true because it is not 0.
        rec::returns<&sfSocketUDP_IsValid>(2);
        EXPECT_TRUE(socket.isValid());
        rec::returns<&sfSocketUDP_IsValid>(0);
        EXPECT_FALSE(socket.isValid());
        EXPECT_EQ(rec::last("sfSocketUDP_IsValid").arguments, Names{rec::show(first)});
        EXPECT_TRUE(socket.equals(socket));
        EXPECT_FALSE(socket.equals(other));
    }
    const auto calls = rec::calls();
    // Guards the index arithmetic below: with fewer than two calls, size() - 2 would wrap round to
    // a huge unsigned number.
    ASSERT_GE(calls.size(), 2u);
    // Locals are destroyed in reverse order of declaration, so `other` goes first and `socket`
    // last.
    EXPECT_EQ(calls[calls.size() - 2].text(), "sfSocketUDP_Destroy(" + rec::show(second) + ")");
    EXPECT_EQ(calls[calls.size() - 1].text(), "sfSocketUDP_Destroy(" + rec::show(first) + ")");

    // Two wrappers of one native socket are equal.
    rec::returns<&sfSocketUDP_Create>(rec::handle<sfSocketUDP>());
    SocketUDP a;
    SocketUDP b;
    EXPECT_TRUE(a.equals(b));
}

} // namespace
