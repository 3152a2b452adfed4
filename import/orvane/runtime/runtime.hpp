#pragma once

namespace orvane::runtime {

// Runs a one-time set-up step, for use in a static initialiser before `main`:
//     static const bool ready = orvane::runtime::startup([] { ... });
// An error that escapes the step is reported and ends the process at once with status 1.
// `undo`, when given, runs at shut-down, after the steps that finished later have been undone.
bool startup(void (*step)(), void (*undo)() = nullptr) noexcept;

// Runs a program's body and then shut-down: running binding threads are joined one after another,
// then the set-up steps are undone in reverse. An error that escapes the body is reported and makes
// the status 1; one that escapes a joined thread or an undo step is reported and ends the process
// at once with status 1. Returns the status for `main` to return.
int run(int (*body)()) noexcept;

// The thread class installs here how it joins every binding thread still running; an error that
// ended one of them leaves the joiner as an exception.
void setThreadJoiner(void (*joinAll)()) noexcept;

} // namespace orvane::runtime

// Defines `int main()` around a program's body.
#define ORVANE_MAIN(body) \
    int main() { return ::orvane::runtime::run(body); }
