/*
 * Declares a form that owns an OpenGL view, a group box and two radio buttons, and the view
 * itself, which keeps its own window, input, timer, two angles and steering method. The view takes
 * its events through overridden control handlers and a timer tick, and its steering method through
 * one setter. Read access goes through const accessors that give out values, references or a plain
 * pointer, so none of the latter two may outlive the object that gave it.
 */
#pragma once

#include "orvane/window/input.hpp"
#include "orvane/window/window.hpp"
#include "toolkit/control.hpp"
#include "toolkit/form.hpp"
#include "toolkit/groupbox.hpp"
#include "toolkit/radiobutton.hpp"
#include "toolkit/timer.hpp"

#include <cstdint>
#include <memory>

namespace glform {

// Every value other than Keyboard steers by mouse.
enum class ControlMethod : std::int32_t { Mouse = 0, Keyboard = 1 };

// The OpenGL view: a binding window on the control's own native window draws a turning cube.
class GLControl : public toolkit::Control {
public:
    GLControl();

    virtual void setControlMethod(ControlMethod method);
    virtual void onTick(toolkit::Timer& sender, toolkit::EventArgs& args);

    // What a look from outside needs (the tests).
    float angleX() const noexcept { return angleX_; }
    float angleY() const noexcept { return angleY_; }
    ControlMethod controlMethod() const noexcept { return controlMethod_; }
    const toolkit::Timer& timer() const noexcept { return timer_; }
    // Null while window_ is empty; the view keeps ownership, so a caller must not delete the
    // result.
    orvane::Window* window() const noexcept { return window_.get(); }

protected:
    void onHandleCreated(toolkit::EventArgs& args) override;
    void onResize(toolkit::EventArgs& args) override;
    void onMouseEnter(toolkit::MouseEventArgs& args) override;
    void onMouseLeave(toolkit::MouseEventArgs& args) override;
    void onPaint(toolkit::PaintEventArgs& args) override;

private:
    void render();
    void updateFromKeyboard();
    void updateFromMouse();

    std::unique_ptr<orvane::Window> window_;
    std::shared_ptr<orvane::Input> input_;
    // Declared after window_ and input_, so it is destroyed while both still exist.
    toolkit::Timer timer_;
    float angleX_ = 0.f;
    float angleY_ = 0.f;
    ControlMethod controlMethod_ = ControlMethod::Mouse;
};

class MyForm : public toolkit::Form {
public:
    MyForm();

    // Dereferences without a test, as do the three accessors below, so the member must be filled
    // first.
    GLControl& glControl() const noexcept { return *glControl_; }
    toolkit::RadioButton& mouseButton() const noexcept { return *mouseButton_; }
    toolkit::RadioButton& keyboardButton() const noexcept { return *keyboardButton_; }
    toolkit::GroupBox& inputGroup() const noexcept { return *inputGroup_; }

private:
    void onInputChoice(toolkit::Control& sender, toolkit::EventArgs& args);

    // Members are destroyed in reverse order: both buttons, then the group box, then this view.
    std::unique_ptr<GLControl> glControl_;
    std::unique_ptr<toolkit::GroupBox> inputGroup_;
    std::unique_ptr<toolkit::RadioButton> mouseButton_;
    std::unique_ptr<toolkit::RadioButton> keyboardButton_;
};

} // namespace glform
