/*
 * Turns SFML events into the interface's events and computes the angle of a joystick's hat. Each
 * event either fills one member of a zeroed sfEvent, its type included, or yields nothing, and
 * then the caller has nothing to queue. Hat movements are the special case: their angle comes from
 * the joystick's present state through povAngle, not from the event's own position.
 */
#include "Convert.hpp"

#include <cmath>
#include <numbers>

namespace csfml1 {

float povAngle(unsigned joystick) {
    const float x = sf::Joystick::getAxisPosition(joystick, sf::Joystick::PovX);
    const float y = sf::Joystick::getAxisPosition(joystick, sf::Joystick::PovY);
    // A centred hat has no direction; -1 cannot be mistaken for an angle, as those start at 0.
    if (x == 0.f && y == 0.f)
        return -1.f;
    // With x as the first argument the angle is 0 along positive y and grows towards positive x: x
    // = 100, y = 0 gives 90.
    const float degrees = std::atan2(x, y) * 180.f / std::numbers::pi_v<float>;
    // atan2 answers between -180 and 180, so the negative half is moved up: x = -100, y = 0 gives
    // -90 and becomes 270.
    return degrees < 0.f ? degrees + 360.f : degrees;
}

std::optional<sfEvent> convert(const sf::Event& event) {
    sfEvent out{}; // every byte that the member does not use stays 0
    switch (event.type) {
    case sf::Event::Closed:
        out.Type = sfEvtClosed;
        return out;
    case sf::Event::Resized:
        out.Size = sfSizeEvent{sfEvtResized, event.size.width, event.size.height};
        return out;
    case sf::Event::LostFocus:
        out.Type = sfEvtLostFocus;
        return out;
    case sf::Event::GainedFocus:
        out.Type = sfEvtGainedFocus;
        return out;
    case sf::Event::TextEntered:
        // The character is a single UTF-32 code point and is passed on as it is.
        out.Text = sfTextEvent{sfEvtTextEntered, event.text.unicode};
        return out;
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased: {
        // A key that has no code here is not reported at all.
        const auto code = convert(event.key.code);
        if (!code)
            return std::nullopt;
        out.Key = sfKeyEvent{event.type == sf::Event::KeyPressed ? sfEvtKeyPressed : sfEvtKeyReleased, *code,
                             event.key.alt ? sfTrue : sfFalse, event.key.control ? sfTrue : sfFalse,
                             event.key.shift ? sfTrue : sfFalse};
        return out;
    }
    case sf::Event::MouseWheelMoved:
        out.MouseWheel = sfMouseWheelEvent{sfEvtMouseWheelMoved, event.mouseWheel.delta};
        return out;
    case sf::Event::MouseButtonPressed:
    case sf::Event::MouseButtonReleased: {
        // Like a key without a code, a button outside the known five drops the whole event.
        const auto button = convert(event.mouseButton.button);
        if (!button)
            return std::nullopt;
        out.MouseButton = sfMouseButtonEvent{
            event.type == sf::Event::MouseButtonPressed ? sfEvtMouseButtonPressed : sfEvtMouseButtonReleased, *button,
            event.mouseButton.x, event.mouseButton.y};
        return out;
    }
    case sf::Event::MouseMoved:
        out.MouseMove = sfMouseMoveEvent{sfEvtMouseMoved, event.mouseMove.x, event.mouseMove.y};
        return out;
    case sf::Event::MouseEntered:
        out.Type = sfEvtMouseEntered;
        return out;
    case sf::Event::MouseLeft:
        out.Type = sfEvtMouseLeft;
        return out;
    case sf::Event::JoystickButtonPressed:
    case sf::Event::JoystickButtonReleased:
        out.JoyButton = sfJoyButtonEvent{
            event.type == sf::Event::JoystickButtonPressed ? sfEvtJoyButtonPressed : sfEvtJoyButtonReleased,
            event.joystickButton.joystickId, event.joystickButton.button};
        return out;
    case sf::Event::JoystickMoved: {
        const unsigned id = event.joystickMove.joystickId;
        const auto axis = event.joystickMove.axis;
        // An SFML event carries only one of the two hat axes, while the angle needs both. So
        // either axis leads to a fresh reading, and a diagonal move can report the same angle
        // twice.
        if (axis == sf::Joystick::PovX || axis == sf::Joystick::PovY)
            out.JoyMove = sfJoyMoveEvent{sfEvtJoyMoved, id, sfJoyAxisPOV, povAngle(id)};
        else
            out.JoyMove = sfJoyMoveEvent{sfEvtJoyMoved, id, static_cast<sfJoyAxis>(axis), event.joystickMove.position};
        return out;
    }
    default:
        // The wheel's scroll event repeats MouseWheelMoved; joystick connection, touch and sensor
        // events have no counterpart here.
        return std::nullopt;
    }
}

} // namespace csfml1
