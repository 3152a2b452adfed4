/*
 * Keeps the caption in the Qt group box itself, converting between UTF-8 and QString on each call.
 */
#include "toolkit/groupbox.hpp"

#include "toolkit/detail/qt.hpp"

#include <QGroupBox>

namespace toolkit {

GroupBox::GroupBox() : Control((detail::qt(), new QGroupBox)) {}

QGroupBox* GroupBox::box() const {
    // The constructor gave the base a QGroupBox, so the static cast holds; null stays null.
    return static_cast<QGroupBox*>(widget());
}

void GroupBox::setText(std::string_view text) {
    if (QGroupBox* b = box())
        b->setTitle(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string GroupBox::text() const {
    QGroupBox* b = box();
    return b ? b->title().toStdString() : std::string();
}

} // namespace toolkit
