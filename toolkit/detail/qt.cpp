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
    // One toolkit pixel is one pixel of the native windows, as the binding's window counts them
    // (its viewport, its pointer) and as the fixed sizes of a form's layout need: Qt must not
    // scale for a high-density screen, neither the widgets nor their text.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_FONT_DPI", "96");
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
