/*
 * Drives a TCP socket wrapper while a recorder answers the C library's functions and logs their
 * calls. Tests set an answer with rec::answer or rec::returns, call the wrapper, then compare the
 * status, the native handle and the logged arguments. An answer given as a lambda runs inside the
 * wrapper's call, so it can check what the library is handed at that moment. The log is shared by
 * a whole test, so rec::reset marks the point from which calls count.
 */
#include "orvane/network/sockettcp.hpp"
#include "orvane/runtime/exception.hpp"

#include "address.hpp"
#include "recorder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace orvane;

namespace {

class SocketTCPTest : public rec::Fixture {};

using Names = std::vector<std::string>;

TEST_F(SocketTCPTest, AcceptWithoutAddressAsksForNone) {
    SocketTCP listener;
    SocketTCP connected;
    // Read before the accept, because accept replaces the handle and the old one is needed to
    // recognise the destroy call.
    sfSocketTCP* const made = connected.getHandle();
    sfSocketTCP* const accepted = rec::handle<sfSocketTCP>();
    rec::answer<&sfSocketTCP_Accept>([&](sfSocketTCP* self, sfSocketTCP** out, sfIPAddress* address) {
        EXPECT_EQ(self, listener.getHandle());
        EXPECT_EQ(*out, nullptr) << "the variable starts with no socket";
        EXPECT_EQ(address, nullptr);
        *out = accepted;
        return sfSocketDone;
    });
    EXPECT_EQ(listener.accept(connected), SocketStatus::Done);
    EXPECT_EQ(connected.getHandle(), accepted);
    // The socket that `connected` made for itself is released, not leaked.
    EXPECT_EQ(rec::last("sfSocketTCP_Destroy").arguments, Names{rec::show(made)});
}

// Only the unused socket a wrapper made for itself is released by an accept; a connection or a
// listener it held stays open until the wrapper itself goes.
TEST_F(SocketTCPTest, AcceptIntoASocketInUseKeepsItsOldSocketUntilTheWrapperGoes) {
    // Lambdas without captures convert to plain function pointers, so each way of putting a
    // wrapper to use fits in one table.
    const struct {
        const char* use;
        void (*prepare)(SocketTCP&);
    } cases[] = {
        {"connected", [](SocketTCP& s) { s.connect(9, "127.0.0.1"); }},
        {"listening", [](SocketTCP& s) { s.listen(9); }},
        {"accepted into", [](SocketTCP& s) { SocketTCP().accept(s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.use);
        rec::reset();
        SocketTCP listener;
        std::vector<sfSocketTCP*> held;
        {
            SocketTCP connected;
            // The handle is requested inside the lambda, once per accept, so the two accepts below
            // do not share one made in advance.
            rec::answer<&sfSocketTCP_Accept>([](sfSocketTCP*, sfSocketTCP** out, sfIPAddress*) {
                *out = rec::handle<sfSocketTCP>();
                return sfSocketDone;
            });
            rec::returns<&sfSocketTCP_Connect>(sfTrue);
            rec::returns<&sfSocketTCP_Listen>(sfTrue);
            c.prepare(connected);
            // Counted after the preparation, because "accepted into" has already destroyed two
            // sockets by now: the temporary listener's and the one `connected` made for itself.
            const std::size_t destroyedBefore = rec::count("sfSocketTCP_Destroy");
            // Taken before each accept overwrites it; with the two handles that follow, `held`
            // ends with three entries.
            held.push_back(connected.getHandle());
            ASSERT_EQ(listener.accept(connected), SocketStatus::Done);
            held.push_back(connected.getHandle());
            ASSERT_EQ(listener.accept(connected), SocketStatus::Done);
            held.push_back(connected.getHandle());
            EXPECT_EQ(rec::count("sfSocketTCP_Destroy"), destroyedBefore) << "no connection is closed under the program";
            // Empties the log just before the inner block ends, so the destroy calls found below
            // come from the destructor of `connected`. `listener` lives on in the outer block and
            // adds none.
            rec::reset();
        }
        Names destroyed;
        for (const auto& call : rec::calls())
            if (call.function == "sfSocketTCP_Destroy")
                destroyed.push_back(call.arguments.at(0));
        Names expected;
        for (sfSocketTCP* socket : held)
            expected.push_back(rec::show(socket));
        // Both lists are sorted because the order in which the wrapper destroys its sockets is not
        // part of the rule; a missing or repeated destroy still shows.
        std::sort(destroyed.begin(), destroyed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(destroyed, expected) << "each socket it ever held is destroyed once, with the wrapper";
    }
}

TEST_F(SocketTCPTest, AcceptWithAddressHandsA0xFFRecordAndDeliversWhatTheLibraryLeft) {
    SocketTCP listener;
    SocketTCP connected;
    sfSocketTCP* const accepted = rec::handle<sfSocketTCP>();
    rec::answer<&sfSocketTCP_Accept>([&](sfSocketTCP*, sfSocketTCP** out, sfIPAddress* address) {
        // The record must arrive blank, so that whatever differs afterwards was written by the
        // library. The null test comes first because isBlankRecord needs a record to read.
        EXPECT_TRUE(address && rec::isBlankRecord(*address));
        *out = accepted;
        *address = rec::addressRecord("127.0.0.1");
        return sfSocketDone;
    });
    // Starts with an address of its own, so the comparison below shows that accept delivers the
    // peer over an existing value.
    auto peer = std::make_shared<IPAddress>();
    EXPECT_EQ(listener.accept(connected, peer), SocketStatus::Done);
    ASSERT_NE(peer, nullptr);
    EXPECT_TRUE(peer->equals(IPAddress(rec::addressRecord("127.0.0.1"))));
    EXPECT_EQ(connected.getHandle(), accepted);
}

TEST_F(SocketTCPTest, FailedAcceptThatTouchesNothingLeavesNoSocketAndA0xFFAddress) {
    SocketTCP listener;
    std::shared_ptr<IPAddress> peer;
    {
        SocketTCP connected;
        // This answer writes neither the socket variable nor the address, which leaves both as
        // accept prepared them.
        rec::returns<&sfSocketTCP_Accept>(sfSocketError);
        EXPECT_EQ(listener.accept(connected, peer), SocketStatus::Error);
        // Accept stores the variable even on failure. It started as null and was not written, so
        // the wrapper now has no native socket.
        EXPECT_EQ(connected.getHandle(), nullptr);
        ASSERT_NE(peer, nullptr);
        // The caller gets an address object on failure too, holding the blank record, so a
        // non-null peer does not mean that a connection arrived.
        EXPECT_TRUE(rec::isBlankRecord(peer->toNative()));
        EXPECT_EQ(rec::count("sfSocketTCP_Destroy"), 1u); // the one it made itself
    }
    EXPECT_EQ(rec::count("sfSocketTCP_Destroy"), 1u) << "a socket without a native socket destroys nothing";
    // Statuses come back unchanged.
    SocketTCP other;
    rec::returns<&sfSocketTCP_Accept>(sfSocketNotReady);
    EXPECT_EQ(listener.accept(other), SocketStatus::NotReady);
}

// Writes its hooks into the same log as the C calls, so a single list shows their order.
class RecordingPacket : public Packet {
public:
    void onSend() override { rec::note("onSend"); }
    void onReceive() override { rec::note("onReceive"); }
};

TEST_F(SocketTCPTest, PacketHooksSurroundTheLibrarysTransfer) {
    SocketTCP socket;
    RecordingPacket packet;
    rec::answer<&sfSocketTCP_SendPacket>([&](sfSocketTCP*, sfPacket* p) {
        EXPECT_EQ(p, packet.getHandle());
        return sfSocketDone;
    });
    // A status other than Done is chosen to show that onReceive runs even when the receive did not
    // succeed.
    rec::returns<&sfSocketTCP_ReceivePacket>(sfSocketDisconnected);
    EXPECT_EQ(socket.send(packet), SocketStatus::Done);
    EXPECT_EQ(socket.receive(packet), SocketStatus::Disconnected);
    const Names names = rec::functions();
    // Compares the last four entries only, so calls logged while the socket and the packet were
    // built do not matter.
    const Names tail(names.end() - 4, names.end());
    EXPECT_EQ(tail, (Names{"onSend", "sfSocketTCP_SendPacket", "sfSocketTCP_ReceivePacket", "onReceive"}));
}

TEST_F(SocketTCPTest, RawReceiveChecksItsBufferFirst) {
    SocketTCP socket;
    for (std::span<std::byte> buffer : {std::span<std::byte>(), std::span<std::byte>(static_cast<std::byte*>(nullptr), 0)}) {
        // Any non-zero start would do: the 0 expected below then proves that receive clears the
        // count before it raises.
        std::uint32_t received = 99;
        // Drops what building the socket logged, so an empty log afterwards means the library was
        // never reached.
        rec::reset();
        try {
            socket.receive(buffer, received);
            FAIL() << "no error";
        } catch (const AssertException& e) {
            EXPECT_EQ(e.message(), "Array is null or empty");
            EXPECT_EQ(e.file(), "..\\..\\import\\orvane\\network\\sockettcp");
        }
        EXPECT_EQ(received, 0u);
        EXPECT_TRUE(rec::calls().empty());
    }
}

TEST_F(SocketTCPTest, RawTransfersPassPointerAndLength) {
    SocketTCP socket;
    std::array<std::byte, 8> buffer{};
    // The library counts in size_t while the wrapper delivers 32 bits, so the wrapper has to pass
    // a variable of its own and copy the 5 back.
    rec::answer<&sfSocketTCP_Receive>([&](sfSocketTCP*, char* data, size_t most, size_t* received) {
        EXPECT_EQ(data, reinterpret_cast<char*>(buffer.data()));
        EXPECT_EQ(most, 8u);
        *received = 5;
        return sfSocketDone;
    });
    std::uint32_t received = 0;
    EXPECT_EQ(socket.receive(buffer, received), SocketStatus::Done);
    EXPECT_EQ(received, 5u);

    // A length of 0 keeps the buffer's pointer. Sending does not reject it as receiving does: the
    // pointer and "0" reach the library.
    EXPECT_EQ(socket.send(std::span(buffer).first(0)), SocketStatus::Done);
    EXPECT_EQ(rec::last("sfSocketTCP_Send").arguments,
              (Names{rec::show(socket.getHandle()), rec::show(buffer.data()), "0"}));
}

// Overriding one connect overload would hide the others in this class, so the using-declaration is
// needed for the text form to stay callable.
class RedirectingSocket : public SocketTCP {
public:
    using SocketTCP::connect;
    bool connect(std::uint16_t port, const IPAddress& host) override {
        rec::note("address form");
        return SocketTCP::connect(port, host);
    }
};

TEST_F(SocketTCPTest, TextConnectGoesThroughTheAddressForm) {
    RedirectingSocket socket;
    // An sfBool is an integer, and 3 shows that any non-zero answer counts as true, not just 1.
    rec::returns<&sfSocketTCP_Connect>(3);
    EXPECT_TRUE(socket.connect(9000, "127.0.0.1"));
    // A copy of the call, kept because the second connect below becomes the new last one.
    const auto byText = rec::last("sfSocketTCP_Connect");
    EXPECT_EQ(rec::functions().back(), "sfSocketTCP_Connect");
    EXPECT_EQ(rec::count("address form"), 1u);

    rec::returns<&sfSocketTCP_Connect>(0);
    // The qualified name skips the override and calls the base directly. Same socket, port and
    // host must give the same arguments as the text form did.
    EXPECT_FALSE(socket.SocketTCP::connect(9000, *IPAddress::localhost()));
    EXPECT_EQ(rec::last("sfSocketTCP_Connect").arguments, byText.arguments);
    EXPECT_EQ(byText.arguments.at(1), "9000");
}

TEST_F(SocketTCPTest, ListenValidityAndEquality) {
    SocketTCP socket;
    SocketTCP other;
    rec::returns<&sfSocketTCP_Listen>(0);
    EXPECT_FALSE(socket.listen(9000));
    EXPECT_EQ(rec::last("sfSocketTCP_Listen").arguments, (Names{rec::show(socket.getHandle()), "9000"}));
    rec::returns<&sfSocketTCP_IsValid>(1);
    EXPECT_TRUE(socket.isValid());
    EXPECT_TRUE(socket.equals(socket));
    // Each wrapper made its own native socket, so the handles differ.
    EXPECT_FALSE(socket.equals(other));

    // Two wrappers of one native socket are equal.
    sfSocketTCP* const shared = rec::handle<sfSocketTCP>();
    // Every accept gives out the same handle, which is how two separate wrappers come to hold one
    // socket.
    rec::answer<&sfSocketTCP_Accept>([&](sfSocketTCP*, sfSocketTCP** out, sfIPAddress*) {
        *out = shared;
        return sfSocketDone;
    });
    SocketTCP a;
    SocketTCP b;
    socket.accept(a);
    socket.accept(b);
    EXPECT_TRUE(a.equals(b));
}

} // namespace
