#pragma once

// Internal to the binding: how Thread starts its system threads, and the seam its tests use.

#include <functional>
#include <thread>

namespace orvane::detail::threadfacility {

// Starts a system thread running `body` with the platform's default stack size; raises
// std::system_error when the platform cannot.
using Start = std::thread (*)(std::function<void()> body);

// The platform's own way, std::thread.
std::thread startStandard(std::function<void()> body);

// Replaces how Thread starts its system threads and answers the way in use before. The one use is
// a test making the platform fail on demand, which std::thread cannot be asked to do.
Start exchangeStart(Start start) noexcept;

} // namespace orvane::detail::threadfacility
