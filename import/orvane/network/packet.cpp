#include "orvane/network/packet.hpp"

#include "orvane/detail/convert.hpp"

#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/text.hpp"

#include <algorithm>
#include <vector>

namespace orvane {
namespace {
constexpr const char* packetFile = "..\\..\\import\\orvane\\network\\packet";
}

Packet::Packet() : handle_(::sfPacket_Create()) {}

Packet::~Packet() {
    ::sfPacket_Destroy(handle_);
}

void Packet::append(std::span<const std::byte> data) {
    if (data.data() == nullptr && data.empty())
        return;
    ::sfPacket_Append(handle_, data.data(), data.size());
}

void Packet::clear() {
    ::sfPacket_Clear(handle_);
}

const char* Packet::getData() const {
    return ::sfPacket_GetData(handle_);
}

std::uint32_t Packet::getDataSize() const {
    return static_cast<std::uint32_t>(::sfPacket_GetDataSize(handle_));
}

bool Packet::canRead() const {
    return detail::fromC(::sfPacket_CanRead(handle_));
}

void Packet::onSend() {}

void Packet::onReceive() {}

void Packet::writeWideString(std::u16string_view text) {
    ::sfPacket_WriteWideString(handle_, CText(text).get());
}

void Packet::readWideString(std::u16string& text) {
    // One unit per byte of the packet is more than any wide string in it can need, NUL included.
    const std::size_t size = ::sfPacket_GetDataSize(handle_);
    std::vector<char16_t> buffer(size, u'\xFFFF');
    ::sfPacket_ReadWideString(handle_, buffer.empty() ? nullptr : buffer.data());
    const auto end = std::find(buffer.begin(), buffer.end(), u'\0');
    if (!buffer.empty() && end == buffer.end())
        throw ArrayBoundsException(packetFile, __LINE__);
    text.assign(buffer.begin(), end);
}

} // namespace orvane
