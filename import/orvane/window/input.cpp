#include "orvane/window/input.hpp"

namespace orvane {

bool Input::isKeyDown(KeyCode key) const {
    return handle_ && ::sfInput_IsKeyDown(handle_, static_cast<sfKeyCode>(key)) != 0;
}

bool Input::isMouseButtonDown(MouseButtons button) const {
    return handle_ && ::sfInput_IsMouseButtonDown(handle_, static_cast<sfMouseButton>(button)) != 0;
}

bool Input::isJoystickButtonDown(std::uint32_t joystick, std::uint32_t button) const {
    return handle_ && ::sfInput_IsJoystickButtonDown(handle_, joystick, button) != 0;
}

std::uint32_t Input::getMouseX() const {
    return handle_ ? static_cast<std::uint32_t>(::sfInput_GetMouseX(handle_)) : 0;
}

std::uint32_t Input::getMouseY() const {
    return handle_ ? static_cast<std::uint32_t>(::sfInput_GetMouseY(handle_)) : 0;
}

float Input::getJoystickAxis(std::uint32_t joystick, JoyAxis axis) const {
    return handle_ ? ::sfInput_GetJoystickAxis(handle_, joystick, static_cast<sfJoyAxis>(axis)) : 0.f;
}

} // namespace orvane
