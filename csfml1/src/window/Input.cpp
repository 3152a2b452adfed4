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

bool inside(const sf::Window& window, sf::Vector2i place) {
    const sf::Vector2u size = window.getSize();
    return place.x >= 0 && place.y >= 0 && static_cast<unsigned>(place.x) < size.x &&
           static_cast<unsigned>(place.y) < size.y;
}

// The pointer as the window's own motion messages leave it: its place while it is inside the
// window, the last place inside while it is outside, (0, 0) before it ever came in.
sf::Vector2i pointer(const sfInput* input) {
    const sf::Window* w = window(input);
    if (!w || !input->Owner)
        return {0, 0};
    // The messages received since the last look may have seen it inside; they stay queued.
    csfml1::collectEvents(*input->Owner);
    sfInput& state = input->Owner->Input;
    const sf::Vector2i place = sf::Mouse::getPosition(*w);
    if (inside(*w, place))
        state.LastPointer = place;
    return state.LastPointer;
}

} // namespace

void csfml1::notePointer(sfInput& input, sf::Vector2i place) {
    if (input.Window && inside(*input.Window, place))
        input.LastPointer = place;
}

void csfml1::notePointer(sfInput& input, const sf::Event& event) {
    if (event.type == sf::Event::MouseMoved)
        notePointer(input, {event.mouseMove.x, event.mouseMove.y});
    else if (event.type == sf::Event::MouseButtonPressed || event.type == sf::Event::MouseButtonReleased)
        notePointer(input, {event.mouseButton.x, event.mouseButton.y});
}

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
    return csfml1::guard(0, [&] { return pointer(input).x; });
}

int sfInput_GetMouseY(const sfInput* input) {
    return csfml1::guard(0, [&] { return pointer(input).y; });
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
