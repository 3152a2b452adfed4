/*
 * Describes window events in a form that the C library can fill in directly. An `Event` is a type
 * word followed by a union, and the type decides which union member has meaning. The enumerations
 * take their values from the library's constants and are 32 bits wide, so a word the library
 * writes reads as the matching enumerator without translation. The assertions at the end stop the
 * build when sizes or offsets no longer agree with the library's structures.
 */
#pragma once

#include <csfml1/window.h>

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace orvane {

// The library's key numbering: letters are their lower-case character codes (the first, a, is
// 97), digits theirs, the other keys from 256 on.
enum class KeyCode : std::uint32_t {
    A = sfKeyA,
    B = sfKeyB,
    C = sfKeyC,
    D = sfKeyD,
    E = sfKeyE,
    F = sfKeyF,
    G = sfKeyG,
    H = sfKeyH,
    I = sfKeyI,
    J = sfKeyJ,
    K = sfKeyK,
    L = sfKeyL,
    M = sfKeyM,
    N = sfKeyN,
    O = sfKeyO,
    P = sfKeyP,
    Q = sfKeyQ,
    R = sfKeyR,
    S = sfKeyS,
    T = sfKeyT,
    U = sfKeyU,
    V = sfKeyV,
    W = sfKeyW,
    X = sfKeyX,
    Y = sfKeyY,
    Z = sfKeyZ,
    Num0 = sfKeyNum0,
    Num1 = sfKeyNum1,
    Num2 = sfKeyNum2,
    Num3 = sfKeyNum3,
    Num4 = sfKeyNum4,
    Num5 = sfKeyNum5,
    Num6 = sfKeyNum6,
    Num7 = sfKeyNum7,
    Num8 = sfKeyNum8,
    Num9 = sfKeyNum9,
    Escape = sfKeyEscape,
    // Left and right modifiers are separate keys here, while KeyEvent has a single flag for each
    // kind of modifier.
    LControl = sfKeyLControl,
    LShift = sfKeyLShift,
    LAlt = sfKeyLAlt,
    LSystem = sfKeyLSystem,
    RControl = sfKeyRControl,
    RShift = sfKeyRShift,
    RAlt = sfKeyRAlt,
    RSystem = sfKeyRSystem,
    Menu = sfKeyMenu,
    LBracket = sfKeyLBracket,
    RBracket = sfKeyRBracket,
    SemiColon = sfKeySemiColon,
    Comma = sfKeyComma,
    Period = sfKeyPeriod,
    Quote = sfKeyQuote,
    Slash = sfKeySlash,
    BackSlash = sfKeyBackSlash,
    Tilde = sfKeyTilde,
    Equal = sfKeyEqual,
    Dash = sfKeyDash,
    Space = sfKeySpace,
    Return = sfKeyReturn,
    Back = sfKeyBack,
    Tab = sfKeyTab,
    PageUp = sfKeyPageUp,
    PageDown = sfKeyPageDown,
    End = sfKeyEnd,
    Home = sfKeyHome,
    Insert = sfKeyInsert,
    Delete = sfKeyDelete,
    Add = sfKeyAdd,
    Subtract = sfKeySubtract,
    Multiply = sfKeyMultiply,
    Divide = sfKeyDivide,
    Left = sfKeyLeft,
    Right = sfKeyRight,
    Up = sfKeyUp,
    Down = sfKeyDown,
    // The keypad digits are keys of their own, distinct from Num0 to Num9.
    Numpad0 = sfKeyNumpad0,
    Numpad1 = sfKeyNumpad1,
    Numpad2 = sfKeyNumpad2,
    Numpad3 = sfKeyNumpad3,
    Numpad4 = sfKeyNumpad4,
    Numpad5 = sfKeyNumpad5,
    Numpad6 = sfKeyNumpad6,
    Numpad7 = sfKeyNumpad7,
    Numpad8 = sfKeyNumpad8,
    Numpad9 = sfKeyNumpad9,
    F1 = sfKeyF1,
    F2 = sfKeyF2,
    F3 = sfKeyF3,
    F4 = sfKeyF4,
    F5 = sfKeyF5,
    F6 = sfKeyF6,
    F7 = sfKeyF7,
    F8 = sfKeyF8,
    F9 = sfKeyF9,
    F10 = sfKeyF10,
    F11 = sfKeyF11,
    F12 = sfKeyF12,
    F13 = sfKeyF13,
    F14 = sfKeyF14,
    F15 = sfKeyF15,
    Pause = sfKeyPause,
};

// A MouseButtonEvent names one of these; they are plain values, not bits to be combined.
enum class MouseButtons : std::uint32_t {
    Left = sfButtonLeft,
    Right = sfButtonRight,
    Middle = sfButtonMiddle,
    XButton1 = sfButtonX1,
    XButton2 = sfButtonX2,
};

// A JoyMoveEvent reports one axis, so a stick moved diagonally is described by separate events.
enum class JoyAxis : std::uint32_t {
    X = sfJoyAxisX,
    Y = sfJoyAxisY,
    Z = sfJoyAxisZ,
    R = sfJoyAxisR,
    U = sfJoyAxisU,
    V = sfJoyAxisV,
    POV = sfJoyAxisPOV,
};

// One event of a window, laid out as the library's 20-byte record: the type, then the member of
// that kind of event. Read a member only after Window::getEvent answered true, by its type.
struct Event {
    // Selects the union member: Resized goes with `size`, TextEntered with `text`, the key types
    // with `key`, MouseWheelMoved with `mouseWheel`, the mouse button types with `mouseButton`,
    // MouseMoved with `mouseMove`, the joystick button types with `joyButton` and JoyMoved with
    // `joyMove`. The remaining types carry no data.
    enum class EventType : std::uint32_t {
        Closed = sfEvtClosed,
        Resized = sfEvtResized,
        LostFocus = sfEvtLostFocus,
        GainedFocus = sfEvtGainedFocus,
        TextEntered = sfEvtTextEntered,
        KeyPressed = sfEvtKeyPressed,
        KeyReleased = sfEvtKeyReleased,
        MouseWheelMoved = sfEvtMouseWheelMoved,
        MouseButtonPressed = sfEvtMouseButtonPressed,
        MouseButtonReleased = sfEvtMouseButtonReleased,
        MouseMoved = sfEvtMouseMoved,
        MouseEntered = sfEvtMouseEntered,
        MouseLeft = sfEvtMouseLeft,
        JoyButtonPressed = sfEvtJoyButtonPressed,
        JoyButtonReleased = sfEvtJoyButtonReleased,
        JoyMoved = sfEvtJoyMoved,
    };

    // Holds a character code, not a KeyCode: a typed capital A is 65, while the key itself is 97.
    struct TextEvent {
        std::uint32_t unicode;
    };
    // The modifiers are the library's truth values: non-zero while held.
    struct KeyEvent {
        KeyCode code;
        std::int32_t alt;
        std::int32_t control;
        std::int32_t shift;
    };
    struct MouseMoveEvent {
        std::int32_t x;
        std::int32_t y;
    };
    struct MouseButtonEvent {
        MouseButtons button;
        std::int32_t x;
        std::int32_t y;
    };
    // The sign of `delta` gives the direction of the turn.
    struct MouseWheelEvent {
        std::int32_t delta;
    };
    struct JoyMoveEvent {
        std::uint32_t joystickId;
        JoyAxis axis;
        float position;
    };
    struct JoyButtonEvent {
        std::uint32_t joystickId;
        std::uint32_t button;
    };
    struct SizeEvent {
        std::uint32_t width;
        std::uint32_t height;
    };

    // Type Closed, the typed character 0xFFFF (none), every other byte 0.
    Event() noexcept;

    // Must stay the first field, because the library stores the type at offset 0.
    EventType type;
    // The members share their storage from offset 4. KeyEvent is the largest at 16 bytes, which
    // makes the record 20; a larger member would break the size assertion. The constructor's
    // 0xFFFF in `text` therefore also shows through as `key.code` or `mouseMove.x`.
    union {
        TextEvent text;
        KeyEvent key;
        MouseMoveEvent mouseMove;
        MouseButtonEvent mouseButton;
        MouseWheelEvent mouseWheel;
        JoyMoveEvent joyMove;
        JoyButtonEvent joyButton;
        SizeEvent size;
    };
};

// The library writes events straight into this record.
static_assert(sizeof(Event) == sizeof(sfEvent) && alignof(Event) == alignof(sfEvent));
// Standard layout gives `offsetof` a defined meaning, and trivial copyability lets the record be
// filled as raw bytes.
static_assert(std::is_standard_layout_v<Event> && std::is_trivially_copyable_v<Event>);
// The library's key structure starts with its own type word, so its `Code` must fall where the
// union begins.
static_assert(offsetof(Event, key) == offsetof(sfKeyEvent, Code));
// The library's structures include the type word and the ones here leave it out, hence the added 4
// bytes: 16 + 4 = 20 for a key, 12 + 4 = 16 for the other two. These lines compare sizes alone, so
// the order of the fields has to be kept by hand.
static_assert(sizeof(Event::KeyEvent) + sizeof(Event::EventType) == sizeof(sfKeyEvent));
static_assert(sizeof(Event::JoyMoveEvent) + sizeof(Event::EventType) == sizeof(sfJoyMoveEvent));
static_assert(sizeof(Event::MouseButtonEvent) + sizeof(Event::EventType) == sizeof(sfMouseButtonEvent));

} // namespace orvane
