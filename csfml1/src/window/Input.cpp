#include "Convert.hpp"
#include "Guard.hpp"
#include "WindowStruct.hpp"

#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

using csfml1::convert;

namespace {

// The window whose state the input reads, while it is open.
const sf::Window* window(const sfInput* input) {
    return input && input->Window && input->Window->isOpen() ? input->Window : nullptr;
}

} // namespace

sfBool sfInput_IsKeyDown(const sfInput* input, sfKeyCode key) {
    return csfml1::guard(sfFalse, [&] {
        const auto k = convert(key);
        return csfml1::toC(window(input) && k && sf::Keyboard::isKeyPressed(*k));
    });
}

sfBool sfInput_IsMouseButtonDown(const sfInput* input, sfMouseButton button) {
    return csfml1::guard(sfFalse, [&] {
        const auto b = convert(button);
        return csfml1::toC(window(input) && b && sf::Mouse::isButtonPressed(*b));
    });
}

sfBool sfInput_IsJoystickButtonDown(const sfInput* input, sfUint32 joystick, sfUint32 button) {
    return csfml1::guard(sfFalse, [&] {
        // SFML indexes its joystick tables without a check.
        if (!window(input) || joystick >= sf::Joystick::Count || button >= sf::Joystick::ButtonCount)
            return sfFalse;
        return csfml1::toC(sf::Joystick::isButtonPressed(joystick, button));
    });
}

int sfInput_GetMouseX(const sfInput* input) {
    return csfml1::guard(0, [&] {
        const sf::Window* w = window(input);
        return w ? sf::Mouse::getPosition(*w).x : 0;
    });
}

int sfInput_GetMouseY(const sfInput* input) {
    return csfml1::guard(0, [&] {
        const sf::Window* w = window(input);
        return w ? sf::Mouse::getPosition(*w).y : 0;
    });
}

float sfInput_GetJoystickAxis(const sfInput* input, sfUint32 joystick, sfJoyAxis axis) {
    return csfml1::guard(0.f, [&] {
        if (!window(input) || joystick >= sf::Joystick::Count || axis < sfJoyAxisX || axis > sfJoyAxisPOV)
            return 0.f;
        if (axis == sfJoyAxisPOV)
            return csfml1::povAngle(joystick);
        return sf::Joystick::getAxisPosition(joystick, static_cast<sf::Joystick::Axis>(axis));
    });
}
