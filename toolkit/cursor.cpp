/*
 * Keeps the count of hides in step with the blank cursors pushed on Qt's override stack.
 */
#include "toolkit/cursor.hpp"

#include "toolkit/detail/qt.hpp"

#include <QApplication>
#include <QCursor>

namespace toolkit {
namespace {

int hidden = 0;

} // namespace

void Cursor::hide() {
    detail::qt();
    ++hidden;
    QApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
}

void Cursor::show() {
    // An unmatched show must not pop an override cursor set elsewhere.
    if (hidden == 0)
        return;
    --hidden;
    QApplication::restoreOverrideCursor();
}

bool Cursor::visible() {
    return hidden == 0;
}

} // namespace toolkit
