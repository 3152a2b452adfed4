/*
 * Wraps a Qt radio button, which holds the text and the checked state, and turns its clicked
 * signal into the click event.
 */
#include "toolkit/radiobutton.hpp"

#include "toolkit/detail/guard.hpp"
#include "toolkit/detail/qt.hpp"

#include <QRadioButton>

namespace toolkit {

RadioButton::RadioButton() : Control((detail::qt(), new QRadioButton)) {
    setSize(defaultWidth, defaultHeight);
    QObject::connect(button(), &QRadioButton::clicked, [this] {
        // An exception from a handler must not unwind through Qt's dispatch, so it ends in the
        // error dialog.
        detail::guarded([this] {
            EventArgs args;
            click.raise(*this, args);
        });
    });
}

QRadioButton* RadioButton::button() const {
    return static_cast<QRadioButton*>(widget());
}

void RadioButton::setText(std::string_view text) {
    if (QRadioButton* b = button())
        b->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string RadioButton::text() const {
    QRadioButton* b = button();
    return b ? b->text().toStdString() : std::string();
}

// Raises no click event, since Qt emits clicked for user actions but not for setChecked.
void RadioButton::setChecked(bool checked) {
    if (QRadioButton* b = button())
        b->setChecked(checked);
}

bool RadioButton::checked() const {
    QRadioButton* b = button();
    return b && b->isChecked();
}

} // namespace toolkit
