// One OpenGL context for the whole run, never destroyed. SFML closes its display connection
// whenever its last GL resource goes, and an X server that resets once its last client leaves may
// then refuse the next connection; closing the display also unloads the GL driver, whose own
// allocations then look like leaks of an unknown module.
#include <SFML/Window/Context.hpp>

#include <gtest/gtest.h>

// Held where the leak checker finds it: an optimised build drops a pointer that nothing reads, and
// the context kept on purpose would then be reported as a leak. Outside any unnamed namespace so
// that the store cannot be proven dead.
sf::Context* keptContext = nullptr;

namespace {

class Display : public ::testing::Environment {
public:
    void SetUp() override {
        if (!keptContext)
            keptContext = new sf::Context;
    }
};

const auto* const display = ::testing::AddGlobalTestEnvironment(new Display);

} // namespace
