#pragma once

#include "toolkit/control.hpp"

class QRadioButton;

namespace toolkit {

// One choice among the radio buttons of the same parent: checking it unchecks the others.
class RadioButton : public Control {
public:
    static constexpr int defaultWidth = 75;
    static constexpr int defaultHeight = 23;

    RadioButton();
    void setText(std::string_view text) override;
    std::string text() const override;
    void setChecked(bool checked);
    bool checked() const;

    // The user clicked the button (or chose it from the keyboard).
    Event<Control, EventArgs> click;

private:
    QRadioButton* button() const;
};

} // namespace toolkit
