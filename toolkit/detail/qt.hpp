#pragma once

class QApplication;

namespace toolkit::detail {

// Qt's application object, made on first use and kept until the process ends: the controls of a
// program outlive the message loop, and their widgets need it to the last. Raises
// std::runtime_error when there is no X display to open.
QApplication& qt();

// Waits until the X server has carried out every request Qt made so far, so that another
// connection (the binding's) finds a window Qt has just created.
void syncWithServer();

} // namespace toolkit::detail
