/*
 * Translates video modes, settings, styles, keys and buttons between the C interface and SFML, and
 * declares the translation of events. Keys and buttons come back as optionals, empty when the
 * other side has no counterpart, so callers must test them before use. The conversions are plain
 * offsets and casts, which hold only while both numberings run in step. The assertions at the end
 * check this at compile time, along with the sizes and values that callers of the interface rely
 * on.
 */
#pragma once

#include <csfml1/window.h>

#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

#include <optional>

namespace csfml1 {

inline sf::VideoMode convert(const sfVideoMode& mode) {
    return sf::VideoMode(mode.Width, mode.Height, mode.BitsPerPixel);
}

// Only these three values are passed on; whatever else a context can be asked for stays at SFML's
// default.
inline sf::ContextSettings convert(const sfWindowSettings& settings) {
    return sf::ContextSettings(settings.DepthBits, settings.StencilBits, settings.AntialiasingLevel);
}

// Used for the settings of an open window, which may differ from those requested, as SFML falls
// back to what the system offers.
inline sfWindowSettings convert(const sf::ContextSettings& settings) {
    return sfWindowSettings{settings.depthBits, settings.stencilBits, settings.antialiasingLevel};
}

// Both numberings of the style bits agree; bits that neither knows are dropped.
inline sf::Uint32 convertStyle(sfUint32 style) {
    // For example 21 (binary 10101) becomes 5, titlebar and close, because bit 16 is in neither
    // numbering.
    return style & (sfTitlebar | sfResize | sfClose | sfFullscreen);
}

// SFML's keys run in the same order as ours, in three runs: letters, digits, then the rest.
inline std::optional<sfKeyCode> convert(sf::Keyboard::Key key) {
    // The distance from the start of the run carries over: C is 2 after A, so it becomes 97 + 2 =
    // 99.
    if (key >= sf::Keyboard::A && key <= sf::Keyboard::Z)
        return static_cast<sfKeyCode>(sfKeyA + (key - sf::Keyboard::A));
    if (key >= sf::Keyboard::Num0 && key <= sf::Keyboard::Num9)
        return static_cast<sfKeyCode>(sfKeyNum0 + (key - sf::Keyboard::Num0));
    // This run starts at 256 on our side, so Space, 21 places after Escape, becomes 277.
    if (key >= sf::Keyboard::Escape && key <= sf::Keyboard::Pause)
        return static_cast<sfKeyCode>(sfKeyEscape + (key - sf::Keyboard::Escape));
    // SFML's Unknown key ends up here, as it lies outside all three runs.
    return std::nullopt;
}

// The way back, with the same offsets: 99 gives C. The codes have gaps between the runs, such as
// 58 to 96 and 123 to 255, and a C caller can pass any number, so each run is checked at both
// ends.
inline std::optional<sf::Keyboard::Key> convert(sfKeyCode key) {
    if (key >= sfKeyA && key <= sfKeyZ)
        return static_cast<sf::Keyboard::Key>(sf::Keyboard::A + (key - sfKeyA));
    if (key >= sfKeyNum0 && key <= sfKeyNum9)
        return static_cast<sf::Keyboard::Key>(sf::Keyboard::Num0 + (key - sfKeyNum0));
    if (key >= sfKeyEscape && key <= sfKeyPause)
        return static_cast<sf::Keyboard::Key>(sf::Keyboard::Escape + (key - sfKeyEscape));
    return std::nullopt;
}

// The range is checked before the cast because SFML gets the result as a valid button; inside it
// both numberings are equal.
inline std::optional<sf::Mouse::Button> convert(sfMouseButton button) {
    if (button < sfButtonLeft || button > sfButtonX2)
        return std::nullopt;
    return static_cast<sf::Mouse::Button>(button);
}

inline std::optional<sfMouseButton> convert(sf::Mouse::Button button) {
    if (button < sf::Mouse::Left || button > sf::Mouse::XButton2)
        return std::nullopt;
    return static_cast<sfMouseButton>(button);
}

// Where the hat points, from SFML's two hat axes (x to the right, y down as SFML reports it).
CSFML1_API float povAngle(unsigned joystick);

// SFML's event as ours; nothing for the kinds of event that this interface does not have. Seen by
// the tests of the translation.
CSFML1_API std::optional<sfEvent> convert(const sf::Event& event);

} // namespace csfml1

// The numbering of the interface, value by value.
static_assert(sizeof(sfEvent) == 20 && sizeof(sfVideoMode) == 12 && sizeof(sfWindowSettings) == 12);
// A compiler may choose the size of an enumeration, and another size would shift the fields behind
// it in the events.
static_assert(sizeof(sfEventType) == 4 && sizeof(sfKeyCode) == 4 && sizeof(sfMouseButton) == 4 && sizeof(sfJoyAxis) == 4);
static_assert(sfEvtClosed == 0 && sfEvtResized == 1 && sfEvtLostFocus == 2 && sfEvtGainedFocus == 3);
static_assert(sfEvtTextEntered == 4 && sfEvtKeyPressed == 5 && sfEvtKeyReleased == 6 && sfEvtMouseWheelMoved == 7);
static_assert(sfEvtMouseButtonPressed == 8 && sfEvtMouseButtonReleased == 9 && sfEvtMouseMoved == 10);
static_assert(sfEvtMouseEntered == 11 && sfEvtMouseLeft == 12 && sfEvtJoyButtonPressed == 13);
static_assert(sfEvtJoyButtonReleased == 14 && sfEvtJoyMoved == 15);
// Letters and digits have the ASCII codes of 'a' to 'z' and '0' to '9'.
static_assert(sfKeyA == 97 && sfKeyZ == 122 && sfKeyNum0 == 48 && sfKeyNum9 == 57);
// The other keys begin at 256, above every value of a single byte, so they cannot collide with a
// character code.
static_assert(sfKeyEscape == 256 && sfKeyLControl == 257 && sfKeyLShift == 258 && sfKeyLAlt == 259);
static_assert(sfKeyLSystem == 260 && sfKeyRControl == 261 && sfKeyRShift == 262 && sfKeyRAlt == 263);
static_assert(sfKeyRSystem == 264 && sfKeyMenu == 265 && sfKeyLBracket == 266 && sfKeyRBracket == 267);
static_assert(sfKeySemiColon == 268 && sfKeyComma == 269 && sfKeyPeriod == 270 && sfKeyQuote == 271);
static_assert(sfKeySlash == 272 && sfKeyBackSlash == 273 && sfKeyTilde == 274 && sfKeyEqual == 275);
static_assert(sfKeyDash == 276 && sfKeySpace == 277 && sfKeyReturn == 278 && sfKeyBack == 279);
static_assert(sfKeyTab == 280 && sfKeyPageUp == 281 && sfKeyPageDown == 282 && sfKeyEnd == 283);
static_assert(sfKeyHome == 284 && sfKeyInsert == 285 && sfKeyDelete == 286);
static_assert(sfKeyAdd == 287 && sfKeySubtract == 288 && sfKeyMultiply == 289 && sfKeyDivide == 290);
static_assert(sfKeyLeft == 291 && sfKeyRight == 292 && sfKeyUp == 293 && sfKeyDown == 294);
// The ends fix the length of each run: 295 + 9 = 304 for the numpad and 305 + 14 = 319 for the
// function keys, with Pause right after.
static_assert(sfKeyNumpad0 == 295 && sfKeyNumpad9 == 304 && sfKeyF1 == 305 && sfKeyF15 == 319 && sfKeyPause == 320);
static_assert(sfButtonLeft == 0 && sfButtonRight == 1 && sfButtonMiddle == 2 && sfButtonX1 == 3 && sfButtonX2 == 4);
static_assert(sfJoyAxisX == 0 && sfJoyAxisY == 1 && sfJoyAxisZ == 2 && sfJoyAxisR == 3);
static_assert(sfJoyAxisU == 4 && sfJoyAxisV == 5 && sfJoyAxisPOV == 6);
// Each style is a bit of its own, so they can be combined: titlebar and close make 1 + 4 = 5.
static_assert(sfNone == 0 && sfTitlebar == 1 && sfResize == 2 && sfClose == 4 && sfFullscreen == 8);

// SFML's numberings that the conversions above rely on (compared as plain numbers).
static_assert(+sf::Style::None == +sfNone && +sf::Style::Titlebar == +sfTitlebar && +sf::Style::Resize == +sfResize);
static_assert(+sf::Style::Close == +sfClose && +sf::Style::Fullscreen == +sfFullscreen);
// Equal distances between the ends are what the offset conversions need; the letters span 25 on
// both sides.
static_assert(sf::Keyboard::Z - sf::Keyboard::A == sfKeyZ - sfKeyA);
static_assert(sf::Keyboard::Num9 - sf::Keyboard::Num0 == sfKeyNum9 - sfKeyNum0);
static_assert(sf::Keyboard::Pause - sf::Keyboard::Escape == sfKeyPause - sfKeyEscape);
// Marks inside the long run, since a shift in its middle could cancel out before Pause. Add, for
// one, must be 31 places after Escape on both sides.
static_assert(sf::Keyboard::Add - sf::Keyboard::Escape == sfKeyAdd - sfKeyEscape);
static_assert(sf::Keyboard::Down - sf::Keyboard::Escape == sfKeyDown - sfKeyEscape);
static_assert(sf::Keyboard::Numpad0 - sf::Keyboard::Escape == sfKeyNumpad0 - sfKeyEscape);
static_assert(sf::Keyboard::F1 - sf::Keyboard::Escape == sfKeyF1 - sfKeyEscape);
static_assert(+sf::Mouse::Left == +sfButtonLeft && +sf::Mouse::Right == +sfButtonRight && +sf::Mouse::Middle == +sfButtonMiddle);
static_assert(+sf::Mouse::XButton1 == +sfButtonX1 && +sf::Mouse::XButton2 == +sfButtonX2);
// These six axes are cast directly. The POV axis is missing here because it stands for two SFML
// axes and is worked out by povAngle.
static_assert(+sf::Joystick::X == +sfJoyAxisX && +sf::Joystick::Y == +sfJoyAxisY && +sf::Joystick::Z == +sfJoyAxisZ);
static_assert(+sf::Joystick::R == +sfJoyAxisR && +sf::Joystick::U == +sfJoyAxisU && +sf::Joystick::V == +sfJoyAxisV);
