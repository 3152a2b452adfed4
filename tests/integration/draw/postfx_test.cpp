/*
 * Runs small GLSL effects over a 64 x 64 window and compares single pixels of the frame read back.
 * An effect works on what the window holds when it is drawn, so background and sprites come first,
 * then the effect, then the capture. The shaders are chosen so that each pixel's colour reveals
 * one thing: orientation, parameter values, the texture bound, or that a refused effect left the
 * frame alone.
 */
#include "frame.hpp"

#include "orvane/graphics/postfx.hpp"
#include "orvane/graphics/sprite.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

using frame::check;
using orvane::Color;

namespace {

// No test sets `framebuffer`: the frame drawn so far reaches the sampler of that name without a
// call to setTexture.
const char* const invert = R"(#version 120
uniform sampler2D framebuffer;
void main() {
    vec4 c = texture2D(framebuffer, gl_TexCoord[0].xy);
    gl_FragColor = vec4(1.0 - c.rgb, 1.0);
}
)";

const char* const tint = R"(#version 120
uniform sampler2D framebuffer;
uniform vec4 tint;
void main() {
    gl_FragColor = texture2D(framebuffer, gl_TexCoord[0].xy) * tint;
}
)";

// Each uniform feeds a different colour channel, and from its last component, so a value that
// lands in the wrong place changes the pixel.
const char* const forms = R"(#version 120
uniform float a;
uniform vec2 b;
uniform vec3 c;
void main() {
    gl_FragColor = vec4(a, b.y, c.z, 1.0);
}
)";

const char* const sampled = R"(#version 120
uniform sampler2D picture;
void main() {
    gl_FragColor = texture2D(picture, gl_TexCoord[0].xy);
}
)";

class PostFXTest : public ::testing::Test {
protected:
    // Takes ownership of the window that open() allocates; each test gets a new one.
    std::unique_ptr<orvane::RenderWindow> window{frame::open(Color::BLACK)};
};

TEST_F(PostFXTest, AnInvertingEffectTurnsTheFrameIntoItsInverse) {
    orvane::PostFX effect;
    ASSERT_TRUE(effect.loadFromString(invert));
    // Red in the top left quarter only, so that a frame read upside down shows.
    orvane::Sprite sprite(frame::filled(32, 32, Color::RED));
    window->draw(sprite);
    window->draw(effect);
    check(*frame::shown(*window), {{8, 8, Color::CYAN}, {48, 8, Color::WHITE}, {8, 48, Color::WHITE},
                                   {48, 48, Color::WHITE}});
}

TEST_F(PostFXTest, AnEffectFromAFileIsTintedByAFourFloatParameter) {
    // The process id keeps test programs that run at the same time from sharing the file.
    const auto file = std::filesystem::temp_directory_path() / ("orvane-tint-" + std::to_string(::getpid()) + ".sfx");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(file) << tint;
    orvane::PostFX effect;
    const bool loaded = effect.loadFromFile(file.string());
    // Removed before the assertion, which would otherwise leave the file behind when loading
    // fails.
    std::filesystem::remove(file);
    ASSERT_TRUE(loaded);
    effect.setParameter("tint", 1.f, 0.5f, 0.f, 1.f);
    window->setBackgroundColor(Color::WHITE);
    window->draw(effect);
    // White times the tint: 1.0 gives 255, 0.5 gives 127.5 and 0 gives 0. The default tolerance of
    // 2 covers the rounding.
    check(*frame::shown(*window), {{10, 10, Color(255, 128, 0, 255)}, {60, 60, Color(255, 128, 0, 255)}});
}

TEST_F(PostFXTest, TheOneTwoAndThreeFloatFormsReachTheirUniforms) {
    orvane::PostFX effect;
    ASSERT_TRUE(effect.loadFromString(forms));
    effect.setParameter("a", 1.f);
    effect.setParameter("b", 0.f, 0.5f);
    effect.setParameter("c", 0.f, 0.f, 0.25f);
    window->draw(effect);
    // The channels are a = 1, b.y = 0.5 and c.z = 0.25, or 255, about 128 and about 64.
    check(*frame::shown(*window), {{32, 32, Color(255, 128, 64, 255)}});
}

TEST_F(PostFXTest, ATextureSamplesItsImageAndNoImageStillDraws) {
    orvane::PostFX effect;
    ASSERT_TRUE(effect.loadFromString(sampled));
    // Kept in a local because setTexture is handed only a raw pointer; the image has to live
    // through the draw.
    const auto green = frame::filled(4, 4, Color::GREEN);
    effect.setTexture("picture", green.get());
    window->draw(effect);
    check(*frame::shown(*window), {{5, 5, Color::GREEN}, {60, 30, Color::GREEN}});

    // Still drawn: a sampler with no texture reads opaque black over the white frame.
    effect.setTexture("picture", nullptr);
    window->setBackgroundColor(Color::WHITE);
    window->draw(effect);
    check(*frame::shown(*window), {{5, 5, Color::BLACK}, {60, 30, Color::BLACK}});
}

TEST_F(PostFXTest, RefusedEffectsAnswerFalseSayNothingAndDrawNothing) {
    window->setBackgroundColor(Color::BLUE);
    orvane::PostFX effect;
    ::testing::internal::CaptureStdout();
    EXPECT_FALSE(effect.loadFromString("void main() { this is not GLSL }"));
    EXPECT_EQ(effect.getHandle(), nullptr);
    EXPECT_FALSE(effect.loadFromFile("/nonexistent/effect.sfx"));
    EXPECT_FALSE(effect.loadFromString(""));
    EXPECT_FALSE(effect.loadFromString({}));
    EXPECT_EQ(effect.getHandle(), nullptr);
    effect.setParameter("tint", 1.f, 2.f, 3.f, 4.f);
    // With no native effect behind it, both the parameter above and this draw do nothing, so the
    // frame stays blue.
    window->draw(effect);
    const auto image = frame::shown(*window);

    // A name the effect does not declare is dropped.
    orvane::PostFX loaded;
    ASSERT_TRUE(loaded.loadFromString(invert));
    loaded.setParameter("undeclared", 1.f);
    loaded.setParameter("undeclared", 1.f, 2.f, 3.f, 4.f);
    loaded.setTexture("undeclared", nullptr);
    window->draw(loaded);
    // Ends the capture. The pixel checks wait until after it, because gtest writes its own failure
    // reports to stdout.
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, "");
    check(*image, {{32, 32, Color::BLUE}});
    // The inverse of blue: the undeclared names did not stop the effect from drawing.
    check(*frame::shown(*window), {{32, 32, Color(255, 255, 0, 255)}});
}

} // namespace
