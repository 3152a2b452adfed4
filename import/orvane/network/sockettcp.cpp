/*
 * Drives one native TCP socket and turns the library's answers into bool or SocketStatus.
 * Connecting, listening and being accepted into mark the handle as used, and acceptInto relies on
 * that mark: it swaps the native socket inside `connected` and either destroys the old one or
 * parks it in replaced_. The destructor frees the parked sockets and then the current one. Packet
 * transfers run the packet's hooks, onSend before the native call and onReceive after it.
 */
#include "orvane/network/sockettcp.hpp"

#include "orvane/detail/blankrecord.hpp"
#include "orvane/detail/convert.hpp"
#include "orvane/runtime/exception.hpp"

#include <algorithm>
#include <limits>

namespace orvane {
namespace {
constexpr const char* socketFile = "..\\..\\import\\orvane\\network\\sockettcp";
} // namespace

SocketTCP::SocketTCP() : handle_(::sfSocketTCP_Create()) {}

SocketTCP::~SocketTCP() {
    for (sfSocketTCP* socket : replaced_)
        ::sfSocketTCP_Destroy(socket);
    // The handle is null when the last accept into this object yielded no socket.
    if (handle_)
        ::sfSocketTCP_Destroy(handle_);
}

bool SocketTCP::connect(std::uint16_t port, const IPAddress& host) {
    // Cleared before the call, so even a failed connect counts as use and a later accept parks
    // this socket instead of destroying it.
    untouched_ = false;
    return detail::fromC(::sfSocketTCP_Connect(handle_, port, host.toNative()));
}

bool SocketTCP::connect(std::uint16_t port, std::string_view host) {
    const IPAddress address(host);
    return connect(port, address);
}

bool SocketTCP::listen(std::uint16_t port) {
    untouched_ = false;
    return detail::fromC(::sfSocketTCP_Listen(handle_, port));
}

// Both accept overloads end here. `accepted` starts as null, so unless the library stores a socket
// there, `connected` is left with a null handle and its former socket is destroyed or parked.
SocketStatus SocketTCP::acceptInto(SocketTCP& connected, sfIPAddress* address) {
    sfSocketTCP* accepted = nullptr;
    const auto status = detail::fromC<SocketStatus>(::sfSocketTCP_Accept(handle_, &accepted, address));
    // A handle equal to `accepted` must be left alone, or `connected` would go on to hold a socket
    // that was just destroyed or is due to be destroyed twice.
    if (connected.handle_ && connected.handle_ != accepted) {
        // The socket that `connected` made for itself and never used is released rather than
        // leaked; one in use is kept until `connected` goes.
        if (connected.untouched_)
            ::sfSocketTCP_Destroy(connected.handle_);
        else
            connected.replaced_.push_back(connected.handle_);
    }
    connected.handle_ = accepted;
    // An accepted socket counts as used from the start, so a second accept into the same object
    // parks it.
    connected.untouched_ = false;
    return status;
}

SocketStatus SocketTCP::accept(SocketTCP& connected) {
    return acceptInto(connected, nullptr);
}

SocketStatus SocketTCP::accept(SocketTCP& connected, std::shared_ptr<IPAddress>& address) {
    // Cleared first, so an exception on the way leaves null here, not the address of an earlier
    // peer.
    address = nullptr;
    sfIPAddress record = detail::blankRecord();
    const SocketStatus status = acceptInto(connected, &record);
    address = std::make_shared<IPAddress>(record);
    return status;
}

SocketStatus SocketTCP::send(std::span<const std::byte> data) {
    return detail::fromC<SocketStatus>(
        ::sfSocketTCP_Send(handle_, reinterpret_cast<const char*>(data.data()), data.size()));
}

SocketStatus SocketTCP::receive(std::span<std::byte> buffer, std::uint32_t& received) {
    received = 0;
    enforce(!buffer.empty(), socketFile, "Array is null or empty");
    // Never ask for more than the 32-bit count can report.
    const std::size_t most = std::min<std::size_t>(buffer.size(), std::numeric_limits<std::uint32_t>::max());
    std::size_t got = 0;
    const auto status =
        detail::fromC<SocketStatus>(::sfSocketTCP_Receive(handle_, reinterpret_cast<char*>(buffer.data()), most, &got));
    // The count is held to the size asked for, which is at most 4294967295, so the cast to 32 bits
    // loses nothing.
    received = static_cast<std::uint32_t>(std::min(got, most));
    return status;
}

SocketStatus SocketTCP::send(Packet& packet) {
    // Runs before the native call, so whatever an override writes into the packet is part of what
    // is sent.
    packet.onSend();
    return detail::fromC<SocketStatus>(::sfSocketTCP_SendPacket(handle_, packet.getHandle()));
}

SocketStatus SocketTCP::receive(Packet& packet) {
    const auto status = detail::fromC<SocketStatus>(::sfSocketTCP_ReceivePacket(handle_, packet.getHandle()));
    packet.onReceive();
    return status;
}

bool SocketTCP::isValid() const {
    return detail::fromC(::sfSocketTCP_IsValid(handle_));
}

bool SocketTCP::equals(const SocketTCP& other) const {
    return handle_ == other.handle_;
}

} // namespace orvane
