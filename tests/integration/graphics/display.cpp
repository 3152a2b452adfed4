// One OpenGL context for the whole run. SFML closes its display connection whenever its last GL
// resource goes, and an X server that resets once its last client leaves may then refuse the next
// connection; keeping one context alive keeps one connection open.
#include <SFML/Window/Context.hpp>

#include <gtest/gtest.h>

#include <memory>

namespace {

class Display : public ::testing::Environment {
public:
    void SetUp() override { context_ = std::make_unique<sf::Context>(); }
    void TearDown() override { context_.reset(); }

private:
    std::unique_ptr<sf::Context> context_;
};

const auto* const display = ::testing::AddGlobalTestEnvironment(new Display);

} // namespace
