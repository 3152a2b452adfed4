// Reads the named colours while this translation unit's statics are initialised, before main and
// in no order relative to any other translation unit.
#include "color_startup_probe.hpp"

namespace {

[[gnu::noinline]] orvane::Color readAtRunTime(const orvane::Color* colour) {
    // Through a volatile pointer, so the read happens from memory at start-up, not at compile time.
    const volatile orvane::Color* read = colour;
    return orvane::Color(read->r, read->g, read->b, read->a);
}

const orvane::Color whiteAtStartup = readAtRunTime(&orvane::Color::WHITE);
const orvane::Color cyanAtStartup = readAtRunTime(&orvane::Color::CYAN);
// Fails to compile unless the constant is there before any code runs.
constinit orvane::Color whiteConstant = orvane::Color::WHITE;

} // namespace

namespace colorprobe {
orvane::Color whiteSeenAtStartup() {
    return whiteAtStartup;
}
orvane::Color cyanSeenAtStartup() {
    return cyanAtStartup;
}
orvane::Color whiteConstantInitialised() {
    return whiteConstant;
}
} // namespace colorprobe
