#pragma once

#include "toolkit/control.hpp"

class QGroupBox;

namespace toolkit {

// A frame with a caption around the controls added to it.
class GroupBox : public Control {
public:
    GroupBox();
    void setText(std::string_view text) override;
    std::string text() const override;

private:
    QGroupBox* box() const;
};

} // namespace toolkit
