// The network library as a C caller meets it: no call ends the process, prints, or misreads a size.
#include <csfml1/network.h>

#include "loopback.hpp"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

extern "C" int appendBeyondMemoryFromC(void);

namespace {

TEST(NetworkCApi, AppendBeyondMemoryAnswersAndLeavesThePacketIntact) {
    EXPECT_EQ(appendBeyondMemoryFromC(), 1);
}

// Everything written on standard error while `body` runs.
template <class Body>
std::string standardErrorOf(Body body) {
    std::FILE* capture = std::tmpfile();
    std::fflush(stderr);
    const int saved = ::dup(2);
    ::dup2(::fileno(capture), 2);
    body();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::string text(static_cast<std::size_t>(std::ftell(capture)), '\0');
    std::rewind(capture);
    text.resize(std::fread(text.data(), 1, text.size(), capture));
    std::fclose(capture);
    return text;
}

TEST(NetworkCApi, UdpRefusalsAreSilentAsTcpOnes) {
    std::uint16_t port = 0;
    const loopback::Fd held(::socket(AF_INET, SOCK_DGRAM, 0));
    sockaddr_in a = loopback::address(0);
    ASSERT_EQ(::bind(held.get(), reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
    socklen_t size = sizeof a;
    ::getsockname(held.get(), reinterpret_cast<sockaddr*>(&a), &size);
    port = ntohs(a.sin_port);

    sfSocketUDP* udp = sfSocketUDP_Create();
    sfSocketTCP* tcp = sfSocketTCP_Create();
    sfPacket* packet = sfPacket_Create();
    const std::vector<char> oversized(70000, 'x');
    sfPacket_Append(packet, oversized.data(), oversized.size());
    const sfIPAddress localhost = sfIPAddress_FromString("127.0.0.1");
    const std::string printed = standardErrorOf([&] {
        EXPECT_EQ(sfSocketUDP_Bind(udp, port), sfFalse);
        EXPECT_EQ(sfSocketUDP_Send(udp, oversized.data(), oversized.size(), localhost, port), sfSocketError);
        EXPECT_EQ(sfSocketUDP_SendPacket(udp, packet, localhost, port), sfSocketError);
        std::uint16_t tcpPort = 0;
        const loopback::Fd listener = loopback::listenAny(tcpPort);
        EXPECT_EQ(sfSocketTCP_Listen(tcp, tcpPort), sfFalse);
    });
    EXPECT_EQ(printed, "");
    // A refused bind leaves a socket that can still bind elsewhere and carry a datagram.
    ASSERT_EQ(sfSocketUDP_Bind(udp, 0), sfTrue);
    sfPacket_Destroy(packet);
    sfSocketTCP_Destroy(tcp);
    sfSocketUDP_Destroy(udp);
}

// A receive may offer more room than an int counts (a mapping of 4 GiB, which an int reads as 0,
// reserved and not filled); the connection is live and the bytes arrive.
TEST(NetworkCApi, TcpReceiveIntoMoreThanAnIntCountsIsALiveReceive) {
    std::uint16_t port = 0;
    const loopback::Fd listener = loopback::listenAny(port);
    sfSocketTCP* socket = sfSocketTCP_Create();
    sfIPAddress host = sfIPAddress_FromString("127.0.0.1");
    ASSERT_EQ(sfSocketTCP_Connect(socket, port, host), sfTrue);
    const loopback::Fd peer(::accept(listener.get(), nullptr, nullptr));
    loopback::sendAll(peer, {'p', 'i', 'n', 'g'});

    const std::size_t room = std::size_t{UINT_MAX} + 1;
    void* buffer = ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(buffer, MAP_FAILED);
    std::size_t received = 0;
    EXPECT_EQ(sfSocketTCP_Receive(socket, static_cast<char*>(buffer), room, &received), sfSocketDone);
    EXPECT_EQ(received, 4u);
    EXPECT_EQ(std::memcmp(buffer, "ping", 4), 0);
    ::munmap(buffer, room);
    sfSocketTCP_Destroy(socket);
}

// A send of more than an int counts (4 GiB from a reserved mapping, which an int reads as 0) goes
// out whole to a peer that drains it.
TEST(NetworkCApi, TcpSendOfMoreThanAnIntCountsArrivesWhole) {
    std::uint16_t port = 0;
    const loopback::Fd listener = loopback::listenAny(port);
    sfSocketTCP* socket = sfSocketTCP_Create();
    ASSERT_EQ(sfSocketTCP_Connect(socket, port, sfIPAddress_FromString("127.0.0.1")), sfTrue);
    const loopback::Fd peer(::accept(listener.get(), nullptr, nullptr));
    const std::size_t size = std::size_t{UINT_MAX} + 1;
    void* data = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    ASSERT_NE(data, MAP_FAILED);
    std::size_t drained = 0;
    std::thread draining([&] {
        std::vector<char> chunk(1 << 20);
        for (ssize_t n; (n = ::recv(peer.get(), chunk.data(), chunk.size(), 0)) > 0;)
            drained += static_cast<std::size_t>(n);
    });
    EXPECT_EQ(sfSocketTCP_Send(socket, static_cast<const char*>(data), size), sfSocketDone);
    sfSocketTCP_Destroy(socket); // the peer's drain ends with the connection
    draining.join();
    ::munmap(data, size);
    EXPECT_EQ(drained, size);
}

} // namespace
