#include "toolkit/detail/qt.hpp"

#include <QApplication>
#include <QGuiApplication>
#include <qguiapplication_platform.h>

#include <X11/Xlib.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace toolkit::detail {

namespace {

QApplication* start() {
    // Qt aborts the process when it finds no display; a program gets an error it can report.
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        const char* name = std::getenv("DISPLAY");
        throw std::runtime_error(name && *name ? "Unable to open the X display \"" + std::string(name) + "\""
                                               : std::string("Unable to open the X display: DISPLAY is not set"));
    }
    XCloseDisplay(display);
    static int argc = 1;
    static char name[] = "orvane";
    static char* argv[] = {name, nullptr};
    return new QApplication(argc, argv);
}

} // namespace

QApplication& qt() {
    static QApplication* application = start(); // deliberately never deleted
    return *application;
}

void syncWithServer() {
    if (auto* x11 = qt().nativeInterface<QNativeInterface::QX11Application>())
        if (Display* display = x11->display())
            XSync(display, False);
}

} // namespace toolkit::detail
