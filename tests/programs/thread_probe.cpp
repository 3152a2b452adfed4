// A small program over the thread class, run as a process by test_thread.py; ORVANE_PROBE picks
// what it does. Its workers write straight to file descriptor 1 so that nothing waits in a buffer.
#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/runtime.hpp"
#include "orvane/system/sleep.hpp"
#include "orvane/system/thread.hpp"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

std::string_view mode() {
    const char* m = std::getenv("ORVANE_PROBE");
    return m ? m : "";
}

void say(const char* text) {
    [[maybe_unused]] const ssize_t written = ::write(1, text, std::strlen(text));
}

[[maybe_unused]] const bool early = orvane::runtime::startup([] {}, [] { say("undone\n"); });

void finishLate(void*) {
    orvane::sleep(0.3f);
    say("worker done\n");
}

void failLate(void*) {
    orvane::sleep(0.3f);
    throw orvane::AssertException("Assertion failure", "worker", 7);
}

void failAtOnce(void*) {
    throw orvane::AssertException("Assertion failure", "worker", 3);
}

int body() {
    const std::string_view m = mode();
    // Kept past the body, as a program's static fields would keep them.
    static orvane::Thread first(m == "fails-late" ? &failLate : &finishLate, nullptr);
    if (m == "still-running" || m == "fails-late") {
        first.launch();
    } else if (m == "second-fails") {
        static orvane::Thread second(&failLate, nullptr);
        first.launch();
        second.launch();
    } else if (m == "object-gone" || m == "object-gone-fails") {
        auto* thread = new orvane::Thread(m == "object-gone" ? &finishLate : &failLate, nullptr);
        thread->launch();
        delete thread;
    } else if (m == "deletes-itself") {
        static orvane::Thread* self = nullptr;
        self = new orvane::Thread(
            [](void*) {
                delete self;
                finishLate(nullptr);
            },
            nullptr);
        self->launch();
    } else if (m == "launch-loop") {
        // Objects deleted while their bodies may still run, over and over: each launch reclaims
        // the bodies that ended, and one that ends while that happens must still be joined.
        for (int i = 0; i < 2000; ++i) {
            auto* thread = new orvane::Thread(orvane::Thread::Callback(), nullptr);
            thread->launch();
            delete thread;
        }
    } else if (m == "ended-before") {
        static orvane::Thread early(&failAtOnce, nullptr);
        early.launch();
        orvane::sleep(0.2f);
    }
    say("main returns\n");
    return 0;
}

} // namespace

ORVANE_MAIN(body)
