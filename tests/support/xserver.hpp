#pragma once

// An X server of the test process's own (Xvfb), so that real input, focus and screenshots meet
// no other test's windows; and small Xlib helpers to look at what the library made.

// gtest before Xlib, whose macros (None, Bool, ...) would otherwise rewrite gtest's names.
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <GL/glx.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace xserver {

// Runs a program found on PATH with the process's environment and waits for it; its exit status.
inline int run(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0)
        return -1;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Real input through the XTEST extension, as a user's keyboard and mouse give it.
template <class... A>
void xdotool(A... args) {
    const int status = run({"xdotool", std::string(args)...});
    ASSERT_EQ(status, 0) << "xdotool failed";
}

// Starts Xvfb on a free display and points DISPLAY at it. The server ends by itself once the
// last client is gone (-terminate): the process holds one connection until it exits, since the
// library's connections, closed in its static destructors, must not find the server gone.
class Environment : public ::testing::Environment {
public:
    void SetUp() override {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        ::fcntl(fds[0], F_SETFD, FD_CLOEXEC);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const std::string fd = std::to_string(fds[1]);
        const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                              "-terminate", nullptr};
        pid_t pid = 0;
        const int spawned = ::posix_spawnp(&pid, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        ASSERT_EQ(spawned, 0) << "cannot start Xvfb";

        // Xvfb writes its display number, then a line feed, once it accepts connections.
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&wait, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb gave no display";
        ::setenv("DISPLAY", (":" + number).c_str(), 1);
        keepAlive() = XOpenDisplay(nullptr); // closed by the process's exit
        ASSERT_NE(keepAlive(), nullptr);
        // GLX on this connection keeps Mesa's driver loaded to the end: unloaded when the library
        // closes its last display, it would take its allocations out of the leak checker's sight.
        int count = 0;
        if (GLXFBConfig* configs = glXGetFBConfigs(keepAlive(), DefaultScreen(keepAlive()), &count))
            XFree(configs);
    }

private:
    static Display*& keepAlive() {
        static Display* display = nullptr;
        return display;
    }
};

// The test's own connection, apart from the library's.
class Connection {
public:
    Connection() : display_(XOpenDisplay(nullptr)) {
        if (!display_)
            throw std::runtime_error("cannot open the X display");
    }
    ~Connection() { XCloseDisplay(display_); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    Display* get() const { return display_; }
    ::Window root() const { return DefaultRootWindow(display_); }

private:
    Display* display_;
};

// Waits until `done` holds or the time is up; the last answer.
template <class F>
bool eventually(F done, std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

inline bool viewable(Display* display, ::Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

inline std::optional<std::string> property(Display* display, ::Window window, const char* name, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1 << 16, False, type, &actual,
                           &format, &count, &after, &data) != Success ||
        actual == None) {
        return std::nullopt;
    }
    std::string out(reinterpret_cast<char*>(data), count * (format / 8));
    XFree(data);
    return out;
}

inline std::optional<std::vector<long>> longs(Display* display, ::Window window, const char* name) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 64, False, AnyPropertyType,
                           &actual, &format, &count, &after, &data) != Success ||
        actual == None || format != 32) {
        return std::nullopt;
    }
    const long* values = reinterpret_cast<const long*>(data); // Xlib hands 32-bit items as longs
    std::vector<long> out(values, values + count);
    XFree(data);
    return out;
}

// The top-level window whose UTF-8 name is `name`, or None.
inline ::Window findByName(Display* display, const std::string& name) {
    ::Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    ::Window found = None;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
        for (unsigned i = 0; i < count && found == None; ++i)
            if (property(display, children[i], "_NET_WM_NAME", utf8) == name)
                found = children[i];
        XFree(children);
    }
    return found;
}

struct Pixel {
    int r, g, b;
};

// What the X server shows of `window` at (x, y): a screenshot of one pixel.
inline Pixel pixelAt(Display* display, ::Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return Pixel{-1, -1, -1};
    const unsigned long value = XGetPixel(image, 0, 0);
    auto channel = [&](unsigned long mask) {
        int shift = 0;
        while (mask && !(mask & 1)) {
            mask >>= 1;
            ++shift;
        }
        return static_cast<int>((value >> shift) & mask);
    };
    const Pixel pixel{channel(image->red_mask), channel(image->green_mask), channel(image->blue_mask)};
    XDestroyImage(image);
    return pixel;
}

} // namespace xserver
