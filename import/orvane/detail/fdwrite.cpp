/*
 * Loops over write until the kernel has taken all the bytes, since one call may accept only some.
 */
#include "orvane/detail/fdwrite.hpp"

#include <unistd.h>

#include <cerrno>

namespace orvane::detail {

void writeFully(int fd, const char* data, std::size_t size) noexcept {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        // Zero ends the loop too, which might otherwise spin.
        if (written <= 0)
            return;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

} // namespace orvane::detail
