#pragma once

#include <SFML/Window/Context.hpp>

namespace fuzz {

// One GL context for the whole run keeps the GL driver loaded: unloading it would show
// LeakSanitizer the driver's own allocations as leaks.
inline void keepGlLoaded() {
    static sf::Context* const context = new sf::Context;
    (void)context;
}

} // namespace fuzz
