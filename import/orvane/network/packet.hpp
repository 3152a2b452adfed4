#pragma once

#include "orvane/object.hpp"

#include <csfml1/network.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// One native packet: data written before a send, read after a receive. Its byte layout is the
// library's; the binding never builds or parses packet bytes.
class Packet : public Object {
public:
    Packet();
    ~Packet() override;
    Packet(const Packet&) = delete;
    Packet& operator=(const Packet&) = delete;

    // A null span appends nothing; an empty span with a data pointer appends 0 bytes.
    virtual void append(std::span<const std::byte> data);
    virtual void clear();
    // The packet's bytes, owned by the native packet.
    virtual const char* getData() const;
    virtual std::uint32_t getDataSize() const;
    virtual bool canRead() const;
    // Called by a socket just before it sends this packet.
    virtual void onSend();
    // Called by a socket just after a receive into this packet returned, whatever the status.
    virtual void onReceive();

    sfPacket* getHandle() const noexcept { return handle_; }

    void writeWideString(std::u16string_view text);
    // Raises ArrayBoundsException when the packet is not empty and holds no wide string to read.
    void readWideString(std::u16string& text);

    Packet& set(std::u16string_view text) {
        writeWideString(text);
        return *this;
    }
    Packet& get(std::u16string& text) {
        readWideString(text);
        return *this;
    }

private:
    sfPacket* handle_;
    // The buffer of the wide-string reads, and how many of its units the last read may have written.
    std::vector<char16_t> buffer_;
    std::size_t written_ = 0;
};

} // namespace orvane
