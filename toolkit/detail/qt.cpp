#include "toolkit/detail/qt.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <X11/Xlib.h>

namespace toolkit::detail {

QApplication& qt() {
    static int argc = 1;
    static char name[] = "orvane";
    static char* argv[] = {name, nullptr};
    static QApplication* application = new QApplication(argc, argv); // deliberately never deleted
    return *application;
}

void syncWithServer() {
    if (auto* x11 = qt().nativeInterface<QNativeInterface::QX11Application>())
        if (Display* display = x11->display())
            XSync(display, False);
}

} // namespace toolkit::detail
