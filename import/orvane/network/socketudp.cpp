/*
 * Drives one native UDP socket for raw bytes and for packets, and remembers the port beside it.
 * Both receive overloads let the library fill a local address record and then wrap it in a new
 * IPAddress for the caller. The packet overloads also call the packet's hooks, onSend before the
 * native send and onReceive once the sender is in place.
 */
#include "orvane/network/socketudp.hpp"

#include "orvane/detail/convert.hpp"

#include "orvane/detail/blankrecord.hpp"
#include "orvane/runtime/exception.hpp"

#include <algorithm>
#include <limits>

namespace orvane {
namespace {
constexpr const char* socketFile = "..\\..\\import\\orvane\\network\\socketudp";
} // namespace

SocketUDP::SocketUDP() : handle_(::sfSocketUDP_Create()) {}

SocketUDP::~SocketUDP() {
    if (handle_)
        ::sfSocketUDP_Destroy(handle_);
}

bool SocketUDP::bind(std::uint16_t port) {
    // Later calls to getPort read this field and not the socket: after bind(5000) is refused,
    // getPort still answers 5000.
    port_ = port;
    return detail::fromC(::sfSocketUDP_Bind(handle_, port));
}

bool SocketUDP::unbind() {
    port_ = 0;
    return detail::fromC(::sfSocketUDP_Unbind(handle_));
}

SocketStatus SocketUDP::send(std::span<const std::byte> data, const IPAddress& destination, std::uint16_t port) {
    return detail::fromC<SocketStatus>(::sfSocketUDP_Send(handle_, reinterpret_cast<const char*>(data.data()),
                                                        data.size(), destination.toNative(), port));
}

SocketStatus SocketUDP::receive(std::span<std::byte> buffer, std::uint32_t& received,
                                std::shared_ptr<IPAddress>& sender) {
    // Both outputs are reset before the check, so a caller that catches the exception finds 0 and
    // null, not the results of an earlier receive.
    received = 0;
    sender = nullptr;
    enforce(!buffer.empty(), socketFile, "Array is null or empty");
    sfIPAddress record = detail::blankRecord();
    // Never ask for more than the 32-bit count can report.
    const std::size_t most = std::min<std::size_t>(buffer.size(), std::numeric_limits<std::uint32_t>::max());
    // Starts at 0, so a receive in which the library writes no count reports 0 bytes.
    std::size_t got = 0;
    const auto status = detail::fromC<SocketStatus>(
        ::sfSocketUDP_Receive(handle_, reinterpret_cast<char*>(buffer.data()), most, &got, &record));
    // Capped at the size asked for, the count stays within the buffer and fits 32 bits.
    received = static_cast<std::uint32_t>(std::min(got, most));
    // Built only after the native call has filled the record, and built whatever the status, so
    // the caller gets a non-null sender on failure too.
    sender = std::make_shared<IPAddress>(record);
    return status;
}

SocketStatus SocketUDP::send(Packet& packet, const IPAddress& destination, std::uint16_t port) {
    // An override of this hook can still change the packet, since the native send comes after it.
    packet.onSend();
    return detail::fromC<SocketStatus>(
        ::sfSocketUDP_SendPacket(handle_, packet.getHandle(), destination.toNative(), port));
}

SocketStatus SocketUDP::receive(Packet& packet, std::shared_ptr<IPAddress>& sender) {
    sender = nullptr;
    sfIPAddress record = detail::blankRecord();
    const auto status = detail::fromC<SocketStatus>(::sfSocketUDP_ReceivePacket(handle_, packet.getHandle(), &record));
    // Set before the hook runs, so the caller has the sender even if onReceive throws.
    sender = std::make_shared<IPAddress>(record);
    packet.onReceive();
    return status;
}

bool SocketUDP::isValid() const {
    return detail::fromC(::sfSocketUDP_IsValid(handle_));
}

std::uint16_t SocketUDP::getPort() const {
    return port_;
}

bool SocketUDP::equals(const SocketUDP& other) const {
    return handle_ == other.handle_;
}

} // namespace orvane
