/*
 * Pins down the memory layout and the numeric values that let event records pass between the
 * library and its callers without conversion. The static assertions fix the enum values at compile
 * time, and the event tests copy raw bytes in and out of Event to fix the place of its members.
 * The last test covers the plain settings records.
 */
#include "orvane/window/event.hpp"
#include "orvane/window/videomode.hpp"
#include "orvane/window/windowsettings.hpp"
#include "orvane/window/windowstyle.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

using namespace orvane;

namespace {

// The values that programs and the library exchange unchanged.
static_assert(static_cast<std::uint32_t>(Event::EventType::Closed) == 0);
static_assert(static_cast<std::uint32_t>(Event::EventType::KeyPressed) == 5);
static_assert(static_cast<std::uint32_t>(Event::EventType::MouseButtonPressed) == 8);
static_assert(static_cast<std::uint32_t>(KeyCode::A) == 97);
static_assert(static_cast<std::uint32_t>(KeyCode::Add) == 287);
static_assert(static_cast<std::uint32_t>(KeyCode::Subtract) == 288);
static_assert(static_cast<std::uint32_t>(KeyCode::Left) == 291);
static_assert(static_cast<std::uint32_t>(KeyCode::Right) == 292);
static_assert(static_cast<std::uint32_t>(KeyCode::Up) == 293);
static_assert(static_cast<std::uint32_t>(KeyCode::Down) == 294);
static_assert(static_cast<std::uint32_t>(MouseButtons::Left) == 0);
// Styles combine as bit flags, and the result goes to the library as this number.
static_assert(static_cast<std::uint32_t>(Style::Resize | Style::Close) == 6);

// Views the record as raw words. It relies on Event filling exactly five 32-bit words, which is
// the size of the array that the copy writes to.
std::array<std::uint32_t, 5> words(const Event& event) {
    std::array<std::uint32_t, 5> out;
    std::memcpy(out.data(), &event, sizeof event);
    return out;
}

TEST(EventTest, DefaultIsClosedWithNoCharacterAndZeros) {
    const Event event;
    // Word 0 is the type, with 0 for Closed. Word 1 is shared by the members of the union, so the
    // 0xFFFF seen here is also text.unicode.
    EXPECT_EQ(words(event), (std::array<std::uint32_t, 5>{0, 0xFFFF, 0, 0, 0}));
    EXPECT_EQ(event.type, Event::EventType::Closed);
    EXPECT_EQ(event.text.unicode, 0xFFFFu);
}

TEST(EventTest, MembersSitWhereTheLibraryWritesThem) {
    sfEvent native{};
    // The modifier between alt and shift is false, so a shift read from one place too early would
    // come out as 0.
    native.Key = sfKeyEvent{sfEvtKeyPressed, sfKeyAdd, sfTrue, sfFalse, sfTrue};
    Event event;
    std::memcpy(static_cast<void*>(&event), &native, sizeof event);
    EXPECT_EQ(event.type, Event::EventType::KeyPressed);
    EXPECT_EQ(event.key.code, KeyCode::Add);
    EXPECT_EQ(event.key.alt, 1);
    EXPECT_EQ(event.key.shift, 1);

    // The same storage now holds another member of the union. The negative x shows that
    // coordinates keep their sign, and the unequal pair shows that x and y are not swapped.
    native.MouseButton = sfMouseButtonEvent{sfEvtMouseButtonPressed, sfButtonLeft, -3, 40};
    std::memcpy(static_cast<void*>(&event), &native, sizeof event);
    EXPECT_EQ(event.type, Event::EventType::MouseButtonPressed);
    EXPECT_EQ(event.mouseButton.button, MouseButtons::Left);
    EXPECT_EQ(event.mouseButton.x, -3);
    EXPECT_EQ(event.mouseButton.y, 40);
}

// The values within a record differ from one another, so two fields set in the wrong order would
// be noticed.
TEST(RecordsTest, FactoriesSetTheFieldsInOrderAndDefaultsAreZero) {
    const VideoMode mode(800, 600, 32);
    EXPECT_EQ(mode.width, 800u);
    EXPECT_EQ(mode.height, 600u);
    EXPECT_EQ(mode.bitsPerPixel, 32u);
    const VideoMode none;
    EXPECT_EQ(none.width + none.height + none.bitsPerPixel, 0u);

    const WindowSettings settings(24, 8, 0);
    EXPECT_EQ(settings.depthBits, 24u);
    EXPECT_EQ(settings.stencilBits, 8u);
    EXPECT_EQ(settings.antialiasingLevel, 0u);
    EXPECT_EQ(WindowSettings(), WindowSettings(0, 0, 0));
}

} // namespace
