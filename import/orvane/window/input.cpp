/*
 * Each query tests the borrowed handle first, then converts enum arguments to the library's types
 * and asks the native input object. After detach() the test fails and the short circuit keeps the
 * freed object from being touched.
 */
#include "orvane/window/input.hpp"

#include "orvane/detail/convert.hpp"

namespace orvane {

bool Input::isKeyDown(KeyCode key) const {
    return handle_ && detail::fromC(::sfInput_IsKeyDown(handle_, detail::toC<sfKeyCode>(key)));
}

bool Input::isMouseButtonDown(MouseButtons button) const {
    return handle_ && detail::fromC(::sfInput_IsMouseButtonDown(handle_, detail::toC<sfMouseButton>(button)));
}

bool Input::isJoystickButtonDown(std::uint32_t joystick, std::uint32_t button) const {
    return handle_ && detail::fromC(::sfInput_IsJoystickButtonDown(handle_, joystick, button));
}

std::uint32_t Input::getMouseX() const {
    // The cast to unsigned wraps: a coordinate of -1 would come back as 4294967295.
    return handle_ ? static_cast<std::uint32_t>(::sfInput_GetMouseX(handle_)) : 0;
}

std::uint32_t Input::getMouseY() const {
    return handle_ ? static_cast<std::uint32_t>(::sfInput_GetMouseY(handle_)) : 0;
}

float Input::getJoystickAxis(std::uint32_t joystick, JoyAxis axis) const {
    return handle_ ? ::sfInput_GetJoystickAxis(handle_, joystick, detail::toC<sfJoyAxis>(axis)) : 0.f;
}

} // namespace orvane
