/*
 * Drives Qt's event loop, either until the last window closes or for one pass over the waiting
 * events.
 */
#include "toolkit/application.hpp"

#include "toolkit/detail/qt.hpp"
#include "toolkit/form.hpp"

#include <QApplication>

namespace toolkit {

void Application::run(Form& mainForm) {
    QApplication& qt = detail::qt();
    qt.setQuitOnLastWindowClosed(true);
    mainForm.show();
    // With no window open, exec would get no closing to end it.
    if (mainForm.visible())
        qt.exec();
}

void Application::doEvents() {
    QApplication::processEvents(QEventLoop::AllEvents);
}

} // namespace toolkit
