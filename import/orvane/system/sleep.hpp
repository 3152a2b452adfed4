#pragma once

namespace orvane {

// Suspends the calling thread for that many seconds.
void sleep(float seconds);

} // namespace orvane
