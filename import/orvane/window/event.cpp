/*
 * Builds a blank event, zeroing the whole record before setting its two non-zero-by-intent fields.
 */
#include "orvane/window/event.hpp"

#include <cstring>

namespace orvane {

Event::Event() noexcept {
    std::memset(static_cast<void*>(this), 0, sizeof *this);
    type = EventType::Closed;
    text.unicode = 0xFFFF;
}

} // namespace orvane
