#pragma once

#include "orvane/object.hpp"
#include "orvane/window/event.hpp"
#include "orvane/window/input.hpp"
#include "orvane/window/videomode.hpp"
#include "orvane/window/windowhandle.hpp"
#include "orvane/window/windowsettings.hpp"
#include "orvane/window/windowstyle.hpp"

#include <csfml1/window.h>

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane {

// A native window with an OpenGL context, its events and its real-time input. It owns the
// native window, also one made on an adopted native window, and hands out one Input per native
// window. Without a native window (the library refused one) every operation calls nothing and
// answers false, 0 or zeros.
class Window : public Object {
public:
    // Adopts an existing native window and draws into it.
    Window(WindowHandle native, const WindowSettings& settings);
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Both destroy the native window held, if any, before they ask for the new one.
    virtual void create(const VideoMode& mode, std::string_view title, Style style, const WindowSettings& settings);
    virtual void create(WindowHandle native, const WindowSettings& settings);
    virtual void close();
    virtual bool isOpened() const;
    virtual std::uint32_t getWidth() const;
    virtual std::uint32_t getHeight() const;
    virtual WindowSettings getSettings() const;
    // True when the oldest pending event was written into `event`; false leaves it as it was.
    virtual bool getEvent(Event& event);
    virtual void useVerticalSync(bool enabled);
    virtual void showMouseCursor(bool show);
    virtual void setCursorPosition(std::uint32_t left, std::uint32_t top);
    virtual void setPosition(std::int32_t left, std::int32_t top);
    virtual void show(bool state);
    virtual void enableKeyRepeat(bool enabled);
    virtual bool setActive(bool active);
    virtual void display();
    // The same object for as long as the native window lasts; valid only that long.
    virtual std::shared_ptr<Input> getInput();
    virtual void setFramerateLimit(std::uint32_t limit);
    virtual float getFrameTime() const;
    virtual void setJoystickThreshold(float threshold);

    sfWindow* getHandle() const noexcept { return handle_; }

protected:
    // For a derived window that fills the fields itself.
    Window() noexcept = default;

    // Lets the Input of the current native window go; a program that kept it gets false and 0.
    void dropInput() noexcept;

    sfWindow* handle_ = nullptr;
    std::shared_ptr<Input> input_;
    // Set by a derived window that has released the native window itself.
    bool handleReleased_ = false;

private:
    void release() noexcept;
};

} // namespace orvane
