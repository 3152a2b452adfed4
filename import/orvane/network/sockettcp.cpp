#include "orvane/network/sockettcp.hpp"

#include "orvane/network/blankrecord.hpp"
#include "orvane/runtime/exception.hpp"

#include <algorithm>
#include <limits>

namespace orvane {
namespace {
constexpr const char* socketFile = "..\\..\\import\\orvane\\network\\sockettcp";
} // namespace

SocketTCP::SocketTCP() : handle_(::sfSocketTCP_Create()) {}

SocketTCP::~SocketTCP() {
    if (handle_)
        ::sfSocketTCP_Destroy(handle_);
}

bool SocketTCP::connect(std::uint16_t port, const IPAddress& host) {
    return ::sfSocketTCP_Connect(handle_, port, host.toNative()) != 0;
}

bool SocketTCP::connect(std::uint16_t port, std::string_view host) {
    const IPAddress address(host);
    return connect(port, address);
}

bool SocketTCP::listen(std::uint16_t port) {
    return ::sfSocketTCP_Listen(handle_, port) != 0;
}

SocketStatus SocketTCP::acceptInto(SocketTCP& connected, sfIPAddress* address) {
    sfSocketTCP* accepted = nullptr;
    const auto status = static_cast<SocketStatus>(::sfSocketTCP_Accept(handle_, &accepted, address));
    // The socket that `connected` made for itself is replaced; release it rather than leak it.
    if (connected.handle_ && connected.handle_ != accepted)
        ::sfSocketTCP_Destroy(connected.handle_);
    connected.handle_ = accepted;
    return status;
}

SocketStatus SocketTCP::accept(SocketTCP& connected) {
    return acceptInto(connected, nullptr);
}

SocketStatus SocketTCP::accept(SocketTCP& connected, std::shared_ptr<IPAddress>& address) {
    address = nullptr;
    sfIPAddress record = detail::blankRecord();
    const SocketStatus status = acceptInto(connected, &record);
    address = std::make_shared<IPAddress>(record);
    return status;
}

SocketStatus SocketTCP::send(std::span<const std::byte> data) {
    return static_cast<SocketStatus>(
        ::sfSocketTCP_Send(handle_, reinterpret_cast<const char*>(data.data()), data.size()));
}

SocketStatus SocketTCP::receive(std::span<std::byte> buffer, std::uint32_t& received) {
    received = 0;
    enforce(!buffer.empty(), socketFile, "Array is null or empty");
    // Never ask for more than the 32-bit count can report.
    const std::size_t most = std::min<std::size_t>(buffer.size(), std::numeric_limits<std::uint32_t>::max());
    std::size_t got = 0;
    const auto status =
        static_cast<SocketStatus>(::sfSocketTCP_Receive(handle_, reinterpret_cast<char*>(buffer.data()), most, &got));
    received = static_cast<std::uint32_t>(std::min(got, most));
    return status;
}

SocketStatus SocketTCP::send(Packet& packet) {
    packet.onSend();
    return static_cast<SocketStatus>(::sfSocketTCP_SendPacket(handle_, packet.getHandle()));
}

SocketStatus SocketTCP::receive(Packet& packet) {
    const auto status = static_cast<SocketStatus>(::sfSocketTCP_ReceivePacket(handle_, packet.getHandle()));
    packet.onReceive();
    return status;
}

bool SocketTCP::isValid() const {
    return ::sfSocketTCP_IsValid(handle_) != 0;
}

bool SocketTCP::equals(const SocketTCP& other) const {
    return handle_ == other.handle_;
}

} // namespace orvane
