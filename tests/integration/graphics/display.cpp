// One OpenGL context for the whole run, never destroyed. SFML closes its display connection
// whenever its last GL resource goes, and an X server that resets once its last client leaves may
// then refuse the next connection; closing the display also unloads the GL driver, whose own
// allocations then look like leaks of an unknown module.
#include <SFML/Window/Context.hpp>

#include <gtest/gtest.h>

namespace {

class Display : public ::testing::Environment {
public:
    void SetUp() override {
        static sf::Context* const context = new sf::Context;
        (void)context;
    }
};

const auto* const display = ::testing::AddGlobalTestEnvironment(new Display);

} // namespace
