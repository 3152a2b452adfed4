#pragma once

#include "toolkit/control.hpp"

namespace toolkit {

// A top-level window, 300 x 300 pixels unless given a size, that docks its controls.
class Form : public Control {
public:
    static constexpr int defaultWidth = 300;
    static constexpr int defaultHeight = 300;

    Form();

    // Makes the native windows, then shows the form.
    void show();
    void close();
    bool visible() const;
};

} // namespace toolkit
