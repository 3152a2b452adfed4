/*
 * Wraps Qt widgets as controls that form a tree, get docked by their parent and report what
 * happens to them. Qt calls the event handlers of ControlWidget, these fill an argument record and
 * call the owner's virtual on-methods, and the base versions raise the public events. created_
 * gates this path: notifications start once createHandles has made the native window and stop when
 * the destructor begins. A control refers to its parent and children without owning them, while Qt
 * owns the widgets below a widget, so widget_ is checked for null before use.
 */
#include "toolkit/control.hpp"

#include "toolkit/detail/guard.hpp"
#include "toolkit/detail/qt.hpp"
#include "toolkit/detail/widgets.hpp"

#include <QEnterEvent>
#include <QPaintEvent>
#include <QWidget>

#include <algorithm>

namespace toolkit {
namespace detail {

ControlWidget::ControlWidget(Control& owner) : owner_(owner) {
    setAttribute(Qt::WA_NativeWindow);
    // The binding draws into the native window with OpenGL; Qt must not paint over it.
    setAttribute(Qt::WA_PaintOnScreen);
    // Stops Qt from clearing the background before a paint event, which would show as flicker
    // between frames.
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

void ControlWidget::paintEvent(QPaintEvent* event) {
    if (!owner_.created_)
        return;
    PaintEventArgs args;
    const QRect r = event->rect();
    args.x = r.x();
    args.y = r.y();
    args.width = r.width();
    args.height = r.height();
    guarded([&] { owner_.onPaint(args); });
}

void ControlWidget::resizeEvent(QResizeEvent*) {
    // Children are placed even before the handles exist; only the notification has to wait for
    // them.
    owner_.layout();
    if (!owner_.created_)
        return;
    EventArgs args;
    guarded([&] { owner_.onResize(args); });
}

void ControlWidget::enterEvent(QEnterEvent* event) {
    if (!owner_.created_)
        return;
    MouseEventArgs args;
    args.x = static_cast<int>(event->position().x());
    args.y = static_cast<int>(event->position().y());
    guarded([&] { owner_.onMouseEnter(args); });
}

void ControlWidget::leaveEvent(QEvent*) {
    if (!owner_.created_)
        return;
    MouseEventArgs args;
    // A leave event carries no position, so the cursor's current one is converted to the control's
    // coordinates. It may lie outside the control.
    const QPoint at = mapFromGlobal(QCursor::pos());
    args.x = at.x();
    args.y = at.y();
    guarded([&] { owner_.onMouseLeave(args); });
}

bool ControlWidget::focusNextPrevChild(bool next) {
    // Returning false keeps Tab and Shift+Tab from moving the focus, so they arrive as ordinary
    // key presses.
    return owner_.getStyle(ControlStyles::WantAllKeys) ? false : QWidget::focusNextPrevChild(next);
}

void FormWidget::resizeEvent(QResizeEvent*) {
    owner_.layout();
}

} // namespace detail

Control::Control() {
    // Comes first because Qt needs its application object before any widget can be constructed.
    detail::qt();
    widget_ = new detail::ControlWidget(*this);
    custom_ = true;
}

Control::Control(QWidget* widget) : widget_(widget) {}

Control::~Control() {
    // What Qt sends while it takes the widget down must not reach the notifications of a derived
    // class that is already gone.
    created_ = false;
    // Both links must be cut: the parent would otherwise lay out a destroyed child, and the
    // children would later try to leave the list of a destroyed parent.
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (Control* child : children_)
        child->parent_ = nullptr;
    // Qt deletes a widget's children with it: a parent that went first took this one along.
    delete widget_.data();
}

QWidget* Control::widget() const noexcept {
    return widget_.data();
}

void Control::setText(std::string_view text) {
    if (widget_)
        widget_->setWindowTitle(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string Control::text() const {
    return widget_ ? widget_->windowTitle().toStdString() : std::string();
}

void Control::setDock(DockStyle dock) {
    dock_ = dock;
    relayoutParent();
}

void Control::setLocation(int left, int top) {
    if (widget_)
        widget_->move(left, top);
}

void Control::setSize(int width, int height) {
    if (!widget_)
        return;
    widget_->resize(std::max(width, 0), std::max(height, 0));
    // Qt holds back the resize event of a hidden widget until it is shown, so the children are
    // placed here without waiting for it. The parent follows, since a docked control's size
    // affects its siblings and is partly set by the parent.
    layout();
    relayoutParent();
}

void Control::setWidth(int width) {
    setSize(width, height());
}

void Control::setHeight(int height) {
    setSize(width(), height);
}

int Control::left() const {
    return widget_ ? widget_->x() : 0;
}

int Control::top() const {
    return widget_ ? widget_->y() : 0;
}

int Control::width() const {
    return widget_ ? widget_->width() : 0;
}

int Control::height() const {
    return widget_ ? widget_->height() : 0;
}

void Control::addControl(Control& child) {
    // Adding a child again to the same parent changes nothing, not even its place in the docking
    // order.
    if (!widget_ || !child.widget_ || child.parent_ == this)
        return;
    if (child.parent_) {
        auto& siblings = child.parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &child), siblings.end());
    }
    child.parent_ = this;
    children_.push_back(&child);
    child.widget_->setParent(widget_);
    // Qt hides a widget when its parent changes, so it has to be shown again.
    child.widget_->show();
    layout();
    // A parent that already has its handles will not create them again for latecomers, so the
    // child gets its own now.
    if (created_)
        child.createHandles();
}

bool Control::focus() {
    if (!widget_)
        return false;
    widget_->setFocus(Qt::OtherFocusReason);
    // Qt reports focus only inside the active window, so this can be false although the request
    // was accepted for later.
    return widget_->hasFocus();
}

bool Control::focused() const {
    return widget_ && widget_->hasFocus();
}

void Control::setStyle(ControlStyles flags, bool on) {
    const auto bits = static_cast<std::uint32_t>(flags);
    auto value = static_cast<std::uint32_t>(styles_);
    // Changes just the given bits and leaves the others: with 6 set, turning 2 off gives 4.
    styles_ = static_cast<ControlStyles>(on ? value | bits : value & ~bits);
    if (!widget_)
        return;
    if (bits & static_cast<std::uint32_t>(ControlStyles::Selectable))
        widget_->setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    if (bits & static_cast<std::uint32_t>(ControlStyles::AllPaintingInWmPaint))
        widget_->setAttribute(Qt::WA_OpaquePaintEvent, on);
}

bool Control::getStyle(ControlStyles flags) const noexcept {
    const auto bits = static_cast<std::uint32_t>(flags);
    // With several flags given, all of them must be set for true; one of two is not enough.
    return (static_cast<std::uint32_t>(styles_) & bits) == bits;
}

NativeHandle Control::handle() const noexcept {
    // internalWinId reads the id without creating a native window, unlike winId, so asking for the
    // handle has no side effect.
    return created_ && widget_ ? static_cast<NativeHandle>(widget_->internalWinId()) : 0;
}

void Control::onHandleCreated(EventArgs& args) {
    handleCreated.raise(*this, args);
}

void Control::onPaint(PaintEventArgs& args) {
    paint.raise(*this, args);
}

void Control::onResize(EventArgs& args) {
    resize.raise(*this, args);
}

void Control::onMouseEnter(MouseEventArgs& args) {
    mouseEnter.raise(*this, args);
}

void Control::onMouseLeave(MouseEventArgs& args) {
    mouseLeave.raise(*this, args);
}

void Control::createHandles() {
    if (!widget_)
        return;
    // A plain Qt widget inside a parent needs no native window of its own and is passed over, but
    // its children are still visited below.
    if (!created_ && (custom_ || !parent_)) {
        (void)widget_->winId();
        detail::syncWithServer();
        // Set before the notifications, so that handle() already returns the window's id inside
        // onHandleCreated.
        created_ = true;
        if (custom_) {
            // The native window comes before the size it is given: the resize follows the creation.
            EventArgs created;
            detail::guarded([&] { onHandleCreated(created); });
            EventArgs resized;
            detail::guarded([&] { onResize(resized); });
        }
    }
    // Walks a copy, because a handler may add controls while this runs and so change children_.
    // Those get their handles from addControl, and a second visit creates nothing twice.
    for (Control* child : std::vector<Control*>(children_))
        child->createHandles();
}

// Hands out the area in the order the children were added. Sizes are set on the widgets directly:
// going through setSize would call the parent's layout again, without end.
void Control::layout() {
    if (!widget_)
        return;
    QRect space(0, 0, widget_->width(), widget_->height());
    for (Control* child : children_) {
        if (!child->widget_)
            continue;
        switch (child->dock_) {
        case DockStyle::Top: {
            // The control keeps its own height when the parent is too small for it, so that it has
            // it again once the parent grows; only what is left for the others shrinks.
            const int h = child->widget_->height();
            child->widget_->setGeometry(space.x(), space.y(), space.width(), h);
            // In an 800 by 600 parent, a control 30 high leaves the space at y 30 with height 570.
            // With only 20 left, min moves the top by 20 and the height ends at 0 instead of going
            // negative.
            space.setTop(space.top() + std::min(h, space.height()));
            break;
        }
        case DockStyle::Fill:
            // Takes what the children before it have left and does not reduce the space, so a
            // control docked to the top has to be added earlier to keep clear of it.
            child->widget_->setGeometry(space);
            break;
        case DockStyle::None:
            break;
        }
    }
}

void Control::relayoutParent() {
    if (parent_)
        parent_->layout();
}

} // namespace toolkit
