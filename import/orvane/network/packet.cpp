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
    // The library is handed one unit per byte of the packet, every unit 0xFFFF: more than any wide
    // string in it can need, NUL included. The buffer is kept from read to read and only the units
    // that the last read wrote are set back, so a read costs what its string costs, not what the
    // whole packet holds. The library writes nothing past the first NUL.
    const std::size_t size = ::sfPacket_GetDataSize(handle_);
    std::fill_n(buffer_.begin(), std::min(written_, buffer_.size()), u'\xFFFF');
    buffer_.resize(size, u'\xFFFF');
    written_ = buffer_.size();
    ::sfPacket_ReadWideString(handle_, buffer_.empty() ? nullptr : buffer_.data());
    const auto end = std::find(buffer_.begin(), buffer_.end(), u'\0');
    if (!buffer_.empty() && end == buffer_.end())
        throw ArrayBoundsException(packetFile, __LINE__);
    written_ = static_cast<std::size_t>(end - buffer_.begin()) + 1;
    text.assign(buffer_.begin(), end);
}

} // namespace orvane
