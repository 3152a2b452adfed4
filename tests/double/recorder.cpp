/*
 * Keeps the log of calls that the double's functions leave behind, and turns their arguments into
 * text. Entries are appended to one list in a single shared state, guarded by a mutex, and the
 * queries work on copies of that list. Resetting empties the log, restarts the handle numbers and
 * runs the registered clear functions, so a test that should not see earlier calls resets first.
 */
#include "recorder.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace rec {
namespace {

struct State {
    std::mutex mutex;
    std::vector<Call> calls;
    std::vector<void (*)()> clears;
    std::uintptr_t next = 0x1000;
};

// Built on first use, so it works even from another file's static initializers.
State& state() {
    static State instance;
    return instance;
}

} // namespace

std::string Call::text() const {
    std::string out = function + "(";
    for (std::size_t i = 0; i < arguments.size(); ++i)
        out += (i ? ", " : "") + arguments[i];
    return out + ")";
}

void reset() {
    State& s = state();
    std::vector<void (*)()> clears;
    {
        const std::lock_guard lock(s.mutex);
        s.calls.clear();
        s.next = 0x1000;
        // The hooks are moved out and run after the lock is released, since std::mutex is not
        // recursive and a hook that logs or registers again would deadlock. Swapping also forgets
        // them, so each must register anew.
        clears.swap(s.clears);
    }
    for (auto clear : clears)
        clear();
}

std::vector<Call> calls() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    return s.calls;
}

std::vector<std::string> functions() {
    std::vector<std::string> names;
    for (const Call& c : calls())
        names.push_back(c.function);
    return names;
}

std::size_t count(std::string_view function) {
    const auto all = calls();
    return static_cast<std::size_t>(
        std::count_if(all.begin(), all.end(), [&](const Call& c) { return c.function == function; }));
}

Call last(std::string_view function) {
    const auto all = calls();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
        if (it->function == function)
            return *it;
    ADD_FAILURE() << "no call of " << function;
    return Call{std::string(function), {}};
}

void note(std::string marker) {
    detail::log(Call{std::move(marker), {}});
}

std::uintptr_t nextHandle() {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // Added before the return, so the first handle after a reset is 0x1010 and the next 0x1020.
    s.next += 0x10;
    return s.next;
}

std::string show(const void* pointer) {
    if (!pointer)
        return "null";
    char out[32];
    std::snprintf(out, sizeof out, "%#jx", static_cast<std::uintmax_t>(reinterpret_cast<std::uintptr_t>(pointer)));
    return out;
}

std::string show(std::nullptr_t) {
    return "null";
}

std::string show(double value) {
    char out[64];
    std::snprintf(out, sizeof out, "%g", value);
    return out;
}

// Appended piece by piece: GCC 12 warns (-Wrestrict, falsely) on a literal + std::string at -O3.
std::string text(const char* value) {
    if (!value)
        return "null";
    std::string out = "\"";
    out += value;
    out += '"';
    return out;
}

std::string text(const char16_t* value) {
    if (!value)
        return "null";
    std::string out = "u\"";
    for (; *value; ++value) {
        if (*value < 0x80) {
            out += static_cast<char>(*value);
        } else {
            out += "\\u";
            // Each 16-bit unit is written in decimal, so a surrogate pair gives two numbers.
            out += std::to_string(*value);
        }
    }
    out += '"';
    return out;
}

namespace detail {

void log(Call call) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.calls.push_back(std::move(call));
}

void onReset(void (*clear)()) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // A function registered twice runs once per reset.
    if (std::find(s.clears.begin(), s.clears.end(), clear) == s.clears.end())
        s.clears.push_back(clear);
}

} // namespace detail
} // namespace rec
