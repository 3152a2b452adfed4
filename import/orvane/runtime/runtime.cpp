/*
 * Carries the program from start-up steps through its body to shut-down. startup runs a step and
 * records its undo; run calls the body, joins the threads and then runs the undo steps. An
 * exception from the body is reported and gives status 1, but shut-down still follows. One from a
 * step, the joiner or an undo step is reported and ends the process at once, without static
 * destructors.
 */
#include "orvane/runtime/runtime.hpp"

#include "orvane/runtime/report.hpp"

#include <unistd.h>

#include <atomic>
#include <mutex>
#include <vector>

namespace orvane::runtime {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<void (*)()> undoSteps; // in the order in which their steps finished
    std::atomic<void (*)()> joiner{nullptr};
};

// Never destroyed: static destructors run after shut-down and must not find it gone.
Registry& registry() {
    static Registry* instance = new Registry;
    return *instance;
}

[[noreturn]] void endNow() noexcept {
    ::_exit(1);
}

} // namespace

bool startup(void (*step)(), void (*undo)()) noexcept {
    try {
        if (step)
            step();
    } catch (...) {
        reportError(std::current_exception());
        endNow();
    }
    // Reached only when the step did not throw, so an undo never runs for a step that failed.
    if (undo) {
        Registry& r = registry();
        const std::lock_guard lock(r.mutex);
        r.undoSteps.push_back(undo);
    }
    return true;
}

void setThreadJoiner(void (*joinAll)()) noexcept {
    registry().joiner.store(joinAll);
}

int run(int (*body)()) noexcept {
    int status = 1;
    try {
        status = body();
    } catch (...) {
        reportError(std::current_exception());
        status = 1;
    }
    Registry& r = registry();
    try {
        // Threads are joined before the undo steps, so they no longer run while those steps take
        // things down. A null joiner means there is nothing to join.
        if (auto joinAll = r.joiner.load())
            joinAll();
    } catch (...) {
        reportError(std::current_exception());
        endNow();
    }
    std::vector<void (*)()> undoSteps;
    {
        const std::lock_guard lock(r.mutex);
        // The list is taken under the lock but run without it, so an undo step that calls startup
        // does not deadlock; an undo recorded that late is not run by the loop below.
        undoSteps.swap(r.undoSteps);
    }
    // Reverse order: if A finished before B, B is undone first, while what A set up is still
    // there.
    for (auto it = undoSteps.rbegin(); it != undoSteps.rend(); ++it) {
        try {
            (*it)();
        } catch (...) {
            reportError(std::current_exception());
            endNow();
        }
    }
    return status;
}

} // namespace orvane::runtime
