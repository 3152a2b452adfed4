/*
 * Runs a form on a top-level widget, whose native windows are made before it is shown.
 */
#include "toolkit/form.hpp"

#include "toolkit/detail/qt.hpp"
#include "toolkit/detail/widgets.hpp"

namespace toolkit {

// The comma operator makes the application object first, as Qt allows no widget without one.
Form::Form() : Control((detail::qt(), new detail::FormWidget(*this))) {
    setSize(defaultWidth, defaultHeight);
}

void Form::show() {
    createHandles();
    if (QWidget* w = widget())
        w->show();
}

void Form::close() {
    if (QWidget* w = widget())
        w->close();
}

bool Form::visible() const {
    QWidget* w = widget();
    return w && w->isVisible();
}

} // namespace toolkit
