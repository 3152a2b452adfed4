#pragma once

// Internal to the runtime: not part of the binding's interface.

#include <cstddef>

namespace orvane::detail {

// Writes all of `data` to `fd`, past every buffer, retrying after signals; gives up silently when
// the descriptor refuses, as there is nowhere left to report that.
void writeFully(int fd, const char* data, std::size_t size) noexcept;

} // namespace orvane::detail
