// A signal that reaches a thread blocked in a receive or an accept interrupts the system call;
// the call must go on waiting, not fail.
#include "orvane/network/packet.hpp"
#include "orvane/network/sockettcp.hpp"
#include "orvane/network/socketudp.hpp"

#include "loopback.hpp"

#include <gtest/gtest.h>

#include <pthread.h>
#include <signal.h>

#include <array>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

using namespace orvane;

namespace {

// While alive, SIGUSR1 has a handler installed without SA_RESTART, so it interrupts system calls.
class InterruptingSignal {
public:
    InterruptingSignal() {
        struct sigaction action {};
        // The handler does nothing but has to exist: under the default action SIGUSR1 would end
        // the process, and an ignored signal would not interrupt the system call.
        action.sa_handler = [](int) {};
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        // The earlier disposition is kept in previous_, and the destructor puts it back.
        sigaction(SIGUSR1, &action, &previous_);
    }
    ~InterruptingSignal() { sigaction(SIGUSR1, &previous_, nullptr); }

private:
    struct sigaction previous_ {};
};

// Runs `blocking` on this thread; meanwhile another thread signals it twice while it waits, then
// runs `release`, which lets the blocking call complete.
void interruptWhile(const std::function<void()>& blocking, const std::function<void()>& release) {
    // Declared before the thread starts and destroyed after the join, so the handler is in place
    // for both signals.
    const InterruptingSignal signal;
    // Taken here because inside the lambda pthread_self() would name the helper thread, and the
    // signals would miss the blocked call.
    const pthread_t blocked = pthread_self();
    std::thread other([&] {
        for (int i = 0; i < 2; ++i) {
            // Each pause gives the blocking call time to enter, or re-enter, its wait. The signals
            // go out at about 100 and 200 ms and the release at about 300 ms, so a call that gives
            // up on a signal returns before its data exists.
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            pthread_kill(blocked, SIGUSR1);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        release();
    });
    blocking();
    other.join();
}

// A listening socket with room for both ends of one connection. The constructor only listens; each
// test connects and accepts in the order it needs.
struct Connected {
    SocketTCP listener;
    SocketTCP accepted;
    loopback::Fd peer;
    std::uint16_t port = 0;

    Connected() {
        // The port is recorded only once listen succeeds on it. After 20 refusals it stays 0,
        // which the tests assert against before going on.
        for (int attempt = 0; attempt < 20 && port == 0; ++attempt)
            if (const std::uint16_t p = loopback::freePort(); listener.listen(p))
                port = p;
    }
};

TEST(InterruptedCall, TcpPacketReceiveWaitsForThePacket) {
    Connected c;
    ASSERT_NE(c.port, 0);
    c.peer = loopback::connectTo(c.port);
    ASSERT_EQ(c.listener.accept(c.accepted), SocketStatus::Done);

    Packet packet;
    // Starts as Error, so Done can only come from the receive itself.
    SocketStatus status = SocketStatus::Error;
    interruptWhile([&] { status = c.accepted.receive(packet); },
                   [&] { loopback::sendAll(c.peer, loopback::widePacket(u"after the signal")); });
    ASSERT_EQ(status, SocketStatus::Done);
    std::u16string text;
    packet.readWideString(text);
    EXPECT_EQ(text, u"after the signal");
}

TEST(InterruptedCall, TcpRawReceiveWaitsForTheBytes) {
    Connected c;
    ASSERT_NE(c.port, 0);
    c.peer = loopback::connectTo(c.port);
    ASSERT_EQ(c.listener.accept(c.accepted), SocketStatus::Done);

    std::array<std::byte, 8> buffer{};
    std::uint32_t received = 0;
    SocketStatus status = SocketStatus::Error;
    interruptWhile([&] { status = c.accepted.receive(buffer, received); },
                   [&] { loopback::sendAll(c.peer, {'a', 'b', 'c'}); });
    EXPECT_EQ(status, SocketStatus::Done);
    // Three bytes complete the receive though the buffer holds eight: it waits for some data, not
    // for a full buffer.
    EXPECT_EQ(received, 3u);
}

TEST(InterruptedCall, AcceptWaitsForTheClient) {
    Connected c;
    ASSERT_NE(c.port, 0);
    SocketStatus status = SocketStatus::Error;
    // Unlike the receive tests, the client connects only in the release step, so the accept has
    // nothing pending while the signals arrive.
    interruptWhile([&] { status = c.listener.accept(c.accepted); }, [&] { c.peer = loopback::connectTo(c.port); });
    EXPECT_EQ(status, SocketStatus::Done);
}

TEST(InterruptedCall, UdpPacketReceiveWaitsForTheDatagram) {
    SocketUDP receiver;
    std::uint16_t port = 0;
    for (int attempt = 0; attempt < 20 && port == 0; ++attempt)
        if (const std::uint16_t p = loopback::freePort(); receiver.bind(p))
            port = p;
    ASSERT_NE(port, 0);
    SocketUDP sender;
    Packet outgoing;
    outgoing.writeWideString(u"datagram");

    Packet packet;
    std::shared_ptr<IPAddress> from;
    SocketStatus status = SocketStatus::Error;
    interruptWhile([&] { status = receiver.receive(packet, from); },
                   [&] { sender.send(outgoing, IPAddress("127.0.0.1"), port); });
    ASSERT_EQ(status, SocketStatus::Done);
    std::u16string text;
    packet.readWideString(text);
    EXPECT_EQ(text, u"datagram");
}

} // namespace
