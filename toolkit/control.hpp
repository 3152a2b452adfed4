#pragma once

#include "toolkit/event.hpp"

#include <QPointer>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class QWidget;

namespace toolkit {

// How a control behaves, switched on and off one flag at a time.
enum class ControlStyles : std::uint32_t {
    None = 0,
    // The control can take the keyboard focus.
    Selectable = 1u << 0,
    // All painting happens in the paint notification: the background is not erased first.
    AllPaintingInWmPaint = 1u << 1,
    // Every key reaches the control, also those that would move the focus to another one.
    WantAllKeys = 1u << 2,
};

constexpr ControlStyles operator|(ControlStyles a, ControlStyles b) noexcept {
    return static_cast<ControlStyles>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

// Where a control sits in its parent: docked controls are placed in the order they were added,
// each taking its part of the space that the ones before it left.
enum class DockStyle { None, Top, Fill };

// The native window that a control lends out: its X11 window id.
using NativeHandle = std::uintptr_t;

namespace detail {
class ControlWidget;
class FormWidget;
} // namespace detail

// A control on a form. Made with the default constructor it is a custom control: a native window
// of its own that draws nothing itself, whose notifications a derived class overrides. Each
// notification raises the event of the same name. Paint, resize and mouse notifications come only
// once the native window exists, and the first resize after it.
class Control {
public:
    Control();
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The caption: a form's title, a box's or a button's text.
    virtual void setText(std::string_view text);
    virtual std::string text() const;

    void setDock(DockStyle dock);
    DockStyle dock() const noexcept { return dock_; }
    void setLocation(int left, int top);
    void setSize(int width, int height);
    void setWidth(int width);
    void setHeight(int height);
    int left() const;
    int top() const;
    int width() const;
    int height() const;

    // Makes `child` a control of this one, shown with it.
    void addControl(Control& child);

    // Gives this control the keyboard focus; whether it has it.
    bool focus();
    bool focused() const;

    void setStyle(ControlStyles flags, bool on);
    bool getStyle(ControlStyles flags) const noexcept;

    bool isHandleCreated() const noexcept { return created_; }
    // The native window, 0 until it exists.
    NativeHandle handle() const noexcept;

    Event<Control, EventArgs> handleCreated;
    Event<Control, PaintEventArgs> paint;
    Event<Control, EventArgs> resize;
    Event<Control, MouseEventArgs> mouseEnter;
    Event<Control, MouseEventArgs> mouseLeave;

protected:
    // A control over one of Qt's own widgets, which this object owns.
    explicit Control(QWidget* widget);

    virtual void onHandleCreated(EventArgs& args);
    virtual void onPaint(PaintEventArgs& args);
    virtual void onResize(EventArgs& args);
    virtual void onMouseEnter(MouseEventArgs& args);
    virtual void onMouseLeave(MouseEventArgs& args);

    QWidget* widget() const noexcept;

    // Makes the native windows of this control and of its custom descendants, parents first.
    void createHandles();

private:
    friend class detail::ControlWidget;
    friend class detail::FormWidget;

    void layout();
    void relayoutParent();

    QPointer<QWidget> widget_;
    Control* parent_ = nullptr;
    std::vector<Control*> children_;
    DockStyle dock_ = DockStyle::None;
    ControlStyles styles_ = ControlStyles::None;
    bool custom_ = false;
    bool created_ = false;
};

} // namespace toolkit
