#pragma once

// A peer that speaks to the library over plain BSD sockets, written without the binding.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace loopback {

class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    // The source is left at -1, so just one destructor closes the descriptor.
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept {
        // The old descriptor passes to `other` and stays open until that object is destroyed.
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

inline sockaddr_in address(std::uint16_t port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A listener on an ephemeral port of 127.0.0.1.
inline Fd listenAny(std::uint16_t& port) {
    Fd fd(::socket(AF_INET, SOCK_STREAM, 0));
    // Port 0 lets the kernel choose; getsockname below then reads the choice back into `a`.
    sockaddr_in a = address(0);
    if (::bind(fd.get(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd.get(), 4) != 0)
        throw std::runtime_error("cannot listen");
    socklen_t size = sizeof a;
    ::getsockname(fd.get(), reinterpret_cast<sockaddr*>(&a), &size);
    port = ntohs(a.sin_port);
    return fd;
}

// A port that was free a moment ago.
inline std::uint16_t freePort() {
    std::uint16_t port = 0;
    // The returned listener is a temporary, closed at the end of this statement, which frees the
    // port again.
    listenAny(port);
    return port;
}

inline Fd connectTo(std::uint16_t port) {
    Fd fd(::socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in a = address(port);
    if (::connect(fd.get(), reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
        throw std::runtime_error("cannot connect");
    return fd;
}

inline void sendAll(const Fd& fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a closed connection into an error return instead of a SIGPIPE that
        // would end the process. A send may take only part of the bytes, hence the loop.
        const ssize_t n = ::send(fd.get(), bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0)
            throw std::runtime_error("send failed");
        done += static_cast<std::size_t>(n);
    }
}

// Reads exactly `size` bytes, fewer only when the peer closes.
inline std::vector<std::uint8_t> receive(const Fd& fd, std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::recv(fd.get(), bytes.data() + done, size - done, 0);
        // An error ends the loop just as a close does, keeping what has arrived.
        if (n <= 0)
            break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

// Most significant byte first: 0x01020304 is appended as 01 02 03 04.
inline void putU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v >> 24));
    out.push_back(static_cast<std::uint8_t>(v >> 16));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

// A packet holding one wide string, framed as on the wire.
inline std::vector<std::uint8_t> widePacket(const std::u16string& text) {
    std::vector<std::uint8_t> body;
    // Counts UTF-16 units, so a surrogate pair counts as two; each unit then takes four bytes.
    putU32(body, static_cast<std::uint32_t>(text.size()));
    for (char16_t unit : text)
        putU32(body, unit);
    std::vector<std::uint8_t> framed;
    // The length leaves out its own four bytes: "ab" gives a body of 4 + 2 * 4 = 12, and 16 bytes
    // in all.
    putU32(framed, static_cast<std::uint32_t>(body.size()));
    framed.insert(framed.end(), body.begin(), body.end());
    return framed;
}

} // namespace loopback
