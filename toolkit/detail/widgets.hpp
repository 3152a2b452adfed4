#pragma once

#include <QWidget>

namespace toolkit {
class Control;
}

namespace toolkit::detail {

// The widget of a custom control: a native child window that Qt never paints, whose events go
// to the control's notifications.
class ControlWidget final : public QWidget {
public:
    explicit ControlWidget(Control& owner);
    QPaintEngine* paintEngine() const override { return nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    Control& owner_;
};

// The widget of a form: a top-level window that docks its controls.
class FormWidget final : public QWidget {
public:
    explicit FormWidget(Control& owner) : owner_(owner) {}

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    Control& owner_;
};

} // namespace toolkit::detail
