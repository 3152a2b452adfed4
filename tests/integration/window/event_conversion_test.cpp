// The library's translation of SFML's events and codes, over SFML's own records: every word of the
// resulting event is compared, so a field that is swapped, negated or dropped shows.
#include "window/Convert.hpp"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

namespace {

using Words = std::array<std::uint32_t, 5>;

// A negative int wraps modulo 2^32, which gives the bits that a signed field leaves in memory:
// word(-3) is 0xFFFFFFFD.
constexpr std::uint32_t word(int v) { return static_cast<std::uint32_t>(v); }
// A float is compared by its bit pattern, not its value, so the expected words stay plain
// integers: word(-100.f) is 0xC2C80000.
constexpr std::uint32_t word(float v) { return std::bit_cast<std::uint32_t>(v); }

// The whole record is zeroed before the type is set, so a conversion that reads a member of the
// wrong kind meets zeros and not leftover stack bytes. The order matters, as a later memset would
// wipe the type.
sf::Event make(sf::Event::EventType type) {
    sf::Event e;
    std::memset(static_cast<void*>(&e), 0, sizeof e);
    e.type = type;
    return e;
}
// The braces fill SFML's struct by position, so the arguments must keep the order code, alt,
// control, shift. The last member stays false and has no word in the expected rows.
sf::Event key(sf::Event::EventType type, sf::Keyboard::Key code, bool alt, bool control, bool shift) {
    sf::Event e = make(type);
    e.key = {code, alt, control, shift, false};
    return e;
}
sf::Event button(sf::Event::EventType type, sf::Mouse::Button b, int x, int y) {
    sf::Event e = make(type);
    e.mouseButton = {b, x, y};
    return e;
}
sf::Event resized(unsigned width, unsigned height) {
    sf::Event e = make(sf::Event::Resized);
    e.size = {width, height};
    return e;
}
sf::Event text(sf::Uint32 unicode) {
    sf::Event e = make(sf::Event::TextEntered);
    e.text = {unicode};
    return e;
}
// The 11 and 22 are a pointer position that must not come through: the wheel rows expect zeros
// after the delta, so a conversion that copied it would fail.
sf::Event wheel(int delta) {
    sf::Event e = make(sf::Event::MouseWheelMoved);
    e.mouseWheel = {delta, 11, 22};
    return e;
}
sf::Event moved(int x, int y) {
    sf::Event e = make(sf::Event::MouseMoved);
    e.mouseMove = {x, y};
    return e;
}
sf::Event joyButton(sf::Event::EventType type, unsigned id, unsigned b) {
    sf::Event e = make(type);
    e.joystickButton = {id, b};
    return e;
}
sf::Event joyMoved(unsigned id, sf::Joystick::Axis axis, float position) {
    sf::Event e = make(sf::Event::JoystickMoved);
    e.joystickMove = {id, axis, position};
    return e;
}

// One case of the table. The first word of `out` is the number of the event's kind, the next ones
// are its fields in order, and words that the kind does not use must be zero.
struct Row {
    std::string name;
    sf::Event in;
    std::optional<Words> out; // nothing: the event is not reported
};

TEST(EventConversion, EveryKindOfEventFieldByField) {
    using E = sf::Event;
    using K = sf::Keyboard;
    using M = sf::Mouse;
    // No joystick is plugged in: a hat reads as centred.
    const float centred = -1.f;
    // Values within a row differ where a swap could hide: the button at (1, 2) must give 9, 2, 1,
    // 2, which is kind, button, x, y. The first three key rows set one modifier each, so exchanged
    // flags show. The hat row puts in a position of 100 and expects -1, so the position comes from
    // the joystick's present state and not from the event, and SFML's axis 7 comes out as 6.
    const Row rows[] = {
        {"closed", make(E::Closed), Words{0, 0, 0, 0, 0}},
        {"resized", resized(640, 480), Words{1, 640, 480, 0, 0}},
        {"lost focus", make(E::LostFocus), Words{2, 0, 0, 0, 0}},
        {"gained focus", make(E::GainedFocus), Words{3, 0, 0, 0, 0}},
        {"text", text(0x1F600), Words{4, 0x1F600, 0, 0, 0}},
        {"first letter, alt", key(E::KeyPressed, K::A, true, false, false), Words{5, 'a', 1, 0, 0}},
        {"last letter, control", key(E::KeyReleased, K::Z, false, true, false), Words{6, 'z', 0, 1, 0}},
        {"first digit, shift", key(E::KeyPressed, K::Num0, false, false, true), Words{5, '0', 0, 0, 1}},
        {"last digit", key(E::KeyReleased, K::Num9, false, false, false), Words{6, '9', 0, 0, 0}},
        {"first other key", key(E::KeyPressed, K::Escape, true, true, false), Words{5, 256, 1, 1, 0}},
        {"a key inside", key(E::KeyReleased, K::Add, false, true, true), Words{6, 287, 0, 1, 1}},
        {"last key", key(E::KeyPressed, K::Pause, true, true, true), Words{5, 320, 1, 1, 1}},
        {"last key released", key(E::KeyReleased, K::Pause, false, false, false), Words{6, 320, 0, 0, 0}},
        {"unknown key", key(E::KeyPressed, K::Unknown, false, false, false), std::nullopt},
        {"wheel down", wheel(-3), Words{7, word(-3), 0, 0, 0}},
        {"wheel up", wheel(2), Words{7, 2, 0, 0, 0}},
        {"first button", button(E::MouseButtonPressed, M::Left, -5, 7), Words{8, 0, word(-5), 7, 0}},
        {"a button inside", button(E::MouseButtonReleased, M::Middle, 1, 2), Words{9, 2, 1, 2, 0}},
        {"last button pressed", button(E::MouseButtonPressed, M::XButton2, 300, -1), Words{8, 4, 300, word(-1), 0}},
        {"last button released", button(E::MouseButtonReleased, M::XButton2, 9, 8), Words{9, 4, 9, 8, 0}},
        {"no such button", button(E::MouseButtonPressed, M::ButtonCount, 1, 1), std::nullopt},
        {"moved", moved(12, -34), Words{10, 12, word(-34), 0, 0}},
        {"entered", make(E::MouseEntered), Words{11, 0, 0, 0, 0}},
        {"left", make(E::MouseLeft), Words{12, 0, 0, 0, 0}},
        {"joystick button pressed", joyButton(E::JoystickButtonPressed, 3, 31), Words{13, 3, 31, 0, 0}},
        {"joystick button released", joyButton(E::JoystickButtonReleased, 7, 1), Words{14, 7, 1, 0, 0}},
        {"first axis", joyMoved(2, sf::Joystick::X, -100.f), Words{15, 2, 0, word(-100.f), 0}},
        {"last plain axis", joyMoved(5, sf::Joystick::V, 55.5f), Words{15, 5, 5, word(55.5f), 0}},
        {"hat", joyMoved(1, sf::Joystick::PovY, 100.f), Words{15, 1, 6, word(centred), 0}},
        {"scroll repeats the wheel", make(E::MouseWheelScrolled), std::nullopt},
        {"joystick connected", make(E::JoystickConnected), std::nullopt},
        {"touch", make(E::TouchBegan), std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const std::optional<sfEvent> got = csfml1::convert(row.in);
        // Both sides must agree on whether there is an event before either is read. This ends the
        // whole test at the first mismatch, and it keeps `*row.out` below from being read while
        // empty.
        ASSERT_EQ(got.has_value(), row.out.has_value());
        if (!got)
            continue;
        Words words;
        // Copies the first 20 bytes of the event whatever its kind, so words that should be unused
        // are compared as well. The event must be at least that large, or the copy would read past
        // its end.
        std::memcpy(words.data(), &*got, sizeof words);
        EXPECT_EQ(words, *row.out);
    }
}

// The codes that events report and that real-time input asks SFML about, both ways.
TEST(EventConversion, KeysAndButtonsBothWays) {
    using K = sf::Keyboard;
    // The ends of the letter, digit and other-key runs, with a few keys from inside the last run
    // where an offset mistake would show.
    const struct {
        K::Key sfml;
        sfKeyCode ours;
    } keys[] = {
        {K::A, sfKeyA}, {K::Z, sfKeyZ}, {K::Num0, sfKeyNum0}, {K::Num9, sfKeyNum9}, {K::Escape, sfKeyEscape},
        {K::LAlt, sfKeyLAlt}, {K::Left, sfKeyLeft}, {K::Numpad9, sfKeyNumpad9}, {K::F15, sfKeyF15}, {K::Pause, sfKeyPause},
    };
    for (const auto& k : keys) {
        SCOPED_TRACE(k.ours);
        // The argument's type picks the overload: an SFML key gives the library's code, and the
        // library's code gives the SFML key.
        EXPECT_EQ(csfml1::convert(k.sfml), k.ours);
        EXPECT_EQ(csfml1::convert(k.ours), k.sfml);
    }
    // Every code of each run comes back as itself.
    for (int c = sfKeyEscape; c <= sfKeyPause; ++c)
        EXPECT_EQ(csfml1::convert(*csfml1::convert(static_cast<sfKeyCode>(c))), c);
    // The neighbours just outside each run, where an off-by-one range check would let a code
    // through: 47 and 58 around the digits, 96 and 123 around the letters, 255 and 321 around the
    // other keys.
    for (int c : {0, sfKeyNum0 - 1, sfKeyNum9 + 1, sfKeyA - 1, sfKeyZ + 1, sfKeyEscape - 1, sfKeyPause + 1}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(csfml1::convert(static_cast<sfKeyCode>(c)), std::nullopt);
    }
    EXPECT_EQ(csfml1::convert(K::Unknown), std::nullopt);
    // KeyCount is one past SFML's last real key, so it must be refused like Unknown.
    EXPECT_EQ(csfml1::convert(K::KeyCount), std::nullopt);

    const struct {
        sf::Mouse::Button sfml;
        sfMouseButton ours;
    } buttons[] = {{sf::Mouse::Left, sfButtonLeft}, {sf::Mouse::Middle, sfButtonMiddle}, {sf::Mouse::XButton2, sfButtonX2}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.ours);
        EXPECT_EQ(csfml1::convert(b.sfml), b.ours);
        EXPECT_EQ(csfml1::convert(b.ours), b.sfml);
    }
    // The valid codes are 0 to 4, so -1 and 5 are the nearest wrong values on either side. A check
    // of the upper bound alone on a signed value would miss the first.
    EXPECT_EQ(csfml1::convert(static_cast<sfMouseButton>(-1)), std::nullopt);
    EXPECT_EQ(csfml1::convert(static_cast<sfMouseButton>(5)), std::nullopt);
    EXPECT_EQ(csfml1::convert(sf::Mouse::ButtonCount), std::nullopt);
}

} // namespace
