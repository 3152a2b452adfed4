#pragma once

#include "orvane/object.hpp"
#include "orvane/window/event.hpp"

#include <csfml1/window.h>

#include <cstdint>

namespace orvane {

class Window;

// The real-time keyboard, mouse and joystick state of one native window. The native input
// object is borrowed from that window; once the window lets it go, every query answers false or
// 0 without asking the library.
class Input : public Object {
public:
    // Made by the windows only.
    explicit Input(sfInput* handle) noexcept : handle_(handle) {}
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    virtual bool isKeyDown(KeyCode key) const;
    virtual bool isMouseButtonDown(MouseButtons button) const;
    virtual bool isJoystickButtonDown(std::uint32_t joystick, std::uint32_t button) const;
    // The pointer's place in window pixels.
    virtual std::uint32_t getMouseX() const;
    virtual std::uint32_t getMouseY() const;
    virtual float getJoystickAxis(std::uint32_t joystick, JoyAxis axis) const;

    sfInput* getHandle() const noexcept { return handle_; }

private:
    friend class Window;
    // The native window is going: a kept Input must not reach its freed input object.
    void detach() noexcept { handle_ = nullptr; }

    sfInput* handle_;
};

} // namespace orvane
