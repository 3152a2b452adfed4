// A small program over the runtime, run as a process by test_runtime.py; ORVANE_PROBE picks
// what it does.
#include "orvane/runtime/console.hpp"
#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/runtime.hpp"

#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// An unset variable gives a null pointer, from which a string_view must not be built, so it
// becomes the empty mode that matches no case.
std::string_view mode() {
    const char* m = std::getenv("ORVANE_PROBE");
    return m ? m : "";
}

// The variable exists only for its initialiser, which registers the callback before `body` runs.
[[maybe_unused]] const bool early = orvane::runtime::startup([] {
    if (mode() == "startup-throws")
        throw orvane::AssertException("Assertion failure", "probe", 1);
});

int body() {
    const std::string_view m = mode();
    orvane::printLine(u"first {0} %s");
    orvane::printLine(u"second \u00e9");
    if (m == "main-throws")
        orvane::enforce(false, "probe");
    // A low surrogate on its own is not valid UTF-16.
    if (m == "bad-text")
        orvane::printLine(u"\xDC00");
    // Writes 40,000 characters plus line ends, far more than the other modes.
    if (m == "many-lines")
        for (int i = 0; i < 1000; ++i)
            orvane::printLine(u"0123456789012345678901234567890123456789");
    if (m == "wait") {
        orvane::waitForLine();
        orvane::printLine(u"after first wait");
        orvane::waitForLine();
        orvane::printLine(u"after second wait");
    }
    return 0;
}

} // namespace

ORVANE_MAIN(body)
