#include "orvane/system/thread.hpp"

#include "orvane/runtime/exception.hpp"
#include "orvane/runtime/runtime.hpp"
#include "orvane/detail/threadfacility.hpp"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace orvane {

namespace detail::threadfacility {
namespace {
std::atomic<Start> currentStart{&startStandard};
}

std::thread startStandard(std::function<void()> body) {
    return std::thread(std::move(body));
}

Start exchangeStart(Start start) noexcept {
    return currentStart.exchange(start ? start : &startStandard);
}
} // namespace detail::threadfacility

namespace {
constexpr const char* creatingFailed = "Error creating thread";
constexpr const char* joiningFailed = "Unable to join thread";
} // namespace

namespace detail {

struct ThreadCore {
    Thread::Callback callback;
    void* userData = nullptr;
    bool callbackIsBound = false;

    // From launch until the body has returned normally; stays set after an error.
    std::atomic<bool> running{false};
    // While the system thread's body has not finished, however it ends; what shut-down waits for.
    std::atomic<bool> alive{false};
    // Written by the system thread before `alive` clears, read after joining it.
    std::exception_ptr error;

    // Guards `system`: joining, and replacing it with a new run's thread.
    std::mutex joinMutex;
    std::thread system;
    // Dropped once `system` has been joined; see Thread::holdUntilJoined.
    std::shared_ptr<void> held;
    std::atomic<bool> holding{false};

    // The body's hold on its Thread object: while the body runs inside the object's `run`, the
    // object's destructor waits; once the object is gone the body never touches it.
    std::mutex ownerMutex;
    std::condition_variable ownerLeft;
    Thread* owner = nullptr;
    bool inOwner = false;
    std::atomic<bool> orphaned{false};

    void runCallback() const {
        if (callbackIsBound)
            callback(userData);
    }

    Thread* enterOwner() {
        const std::lock_guard lock(ownerMutex);
        inOwner = owner != nullptr;
        return owner;
    }

    void leaveOwner() {
        {
            const std::lock_guard lock(ownerMutex);
            inOwner = false;
        }
        ownerLeft.notify_all();
    }

    // Blocks until the system thread has ended and answers the error that ended its run, if any.
    std::exception_ptr joinSystemThread();
    // Joins a run that has ended and drops what it held for its joiner; a run under way, or one
    // about to start, is left alone.
    void reclaimHeld() noexcept;
};

} // namespace detail

using detail::ThreadCore;

namespace {

// The core whose body runs on this thread, if any.
thread_local const ThreadCore* currentCore = nullptr;

// Every launched thread that may still need joining; never destroyed, since shut-down and
// destructors of static objects use it after `main` has returned.
struct Registry {
    std::mutex mutex;
    std::vector<std::shared_ptr<ThreadCore>> cores; // in the order of their first launch
};

Registry& registry() {
    static Registry* instance = new Registry;
    return *instance;
}

void joinQuietly(ThreadCore& core) noexcept {
    try {
        (void)core.joinSystemThread();
    } catch (...) {
        // Nothing waits for this thread any more; only its resources were still to be freed.
    }
}

// Shut-down: waits, one after another, for every binding thread still running, and raises the
// first error that ends one of them. Threads that had already ended are only reclaimed.
void joinRunningThreads() {
    for (;;) {
        std::vector<std::shared_ptr<ThreadCore>> running;
        std::vector<std::shared_ptr<ThreadCore>> ended;
        {
            Registry& r = registry();
            const std::lock_guard lock(r.mutex);
            for (const auto& core : r.cores)
                (core->alive.load() ? running : ended).push_back(core);
        }
        for (const auto& core : ended)
            joinQuietly(*core);
        if (running.empty())
            return;
        for (const auto& core : running)
            if (const std::exception_ptr error = core->joinSystemThread())
                std::rethrow_exception(error);
    }
}

void remember(const std::shared_ptr<ThreadCore>& core) {
    static std::once_flag installed;
    std::call_once(installed, [] { runtime::setThreadJoiner(&joinRunningThreads); });

    std::vector<std::shared_ptr<ThreadCore>> finishedOrphans;
    std::vector<std::shared_ptr<ThreadCore>> heldByEnded;
    {
        Registry& r = registry();
        const std::lock_guard lock(r.mutex);
        // Threads whose objects are gone and whose bodies have ended are reclaimed here. Each core
        // is judged once: one judged twice could end in between, be dropped unjoined, and take
        // a joinable std::thread down with it.
        std::vector<std::shared_ptr<ThreadCore>> kept;
        // Room first, so that nothing can fail halfway through moving the cores.
        kept.reserve(r.cores.size() + 1);
        finishedOrphans.reserve(r.cores.size());
        heldByEnded.reserve(r.cores.size());
        for (auto& c : r.cores)
            (c->orphaned.load() && !c->alive.load() ? finishedOrphans : kept).push_back(std::move(c));
        r.cores = std::move(kept);
        // Ended runs that still hold a reference for their joiner are joined here too, so that an
        // object nobody waits for any more is not kept until shut-down.
        for (const auto& c : r.cores)
            if (c != core && !c->alive.load() && c->holding.load())
                heldByEnded.push_back(c);
        if (std::find(r.cores.begin(), r.cores.end(), core) == r.cores.end())
            r.cores.push_back(core);
    }
    for (const auto& orphan : finishedOrphans)
        joinQuietly(*orphan);
    for (const auto& ended : heldByEnded)
        ended->reclaimHeld();
}

void forget(const std::shared_ptr<ThreadCore>& core) {
    Registry& r = registry();
    const std::lock_guard lock(r.mutex);
    std::erase(r.cores, core);
}

} // namespace

std::exception_ptr detail::ThreadCore::joinSystemThread() {
    // Joining itself would deadlock, on the platform or on `joinMutex` held by another joiner.
    if (currentCore == this)
        throw ThreadException(joiningFailed);
    std::shared_ptr<void> release;
    std::exception_ptr ended;
    {
        const std::lock_guard lock(joinMutex);
        const bool ran = system.joinable();
        if (ran) {
            try {
                system.join();
            } catch (const std::system_error&) {
                throw ThreadException(joiningFailed);
            }
        }
        // Only a run that has been joined hands it over: one about to start still needs it.
        if (ran && holding.exchange(false))
            release = std::move(held);
        // Read under the lock: a new launch replaces it under the same lock.
        ended = error;
    }
    // Outside the lock: dropping the last reference may destroy an object that waits for threads.
    release.reset();
    return ended;
}

void detail::ThreadCore::reclaimHeld() noexcept {
    std::shared_ptr<void> release;
    {
        const std::lock_guard lock(joinMutex);
        // `alive` is set under this lock at launch: false here, with a system thread, means that
        // the body is over.
        if (alive.load() || !system.joinable() || !holding.load())
            return;
        try {
            system.join();
        } catch (...) {
            return;
        }
        holding.store(false);
        release = std::move(held);
    }
    release.reset();
}

Thread::Thread(Callback callback, void* userData) : core_(std::make_shared<ThreadCore>()) {
    core_->callbackIsBound = static_cast<bool>(callback);
    core_->callback = std::move(callback);
    core_->userData = userData;
    core_->owner = this;
}

Thread::Thread() : core_(std::make_shared<ThreadCore>()) {
    core_->owner = this;
}

Thread::~Thread() {
    ThreadCore& core = *core_;
    {
        std::unique_lock lock(core.ownerMutex);
        // A body that deletes its own object is not waited for: it would wait for itself.
        if (currentCore != &core)
            core.ownerLeft.wait(lock, [&] { return !core.inOwner; });
        core.owner = nullptr;
        core.orphaned.store(true);
    }
    // A body that still runs stays in the registry, so shut-down still waits for it.
    if (!core.alive.load() && currentCore != &core) {
        joinQuietly(core);
        forget(core_);
    }
}

void Thread::run() {
    const std::shared_ptr<ThreadCore> core = core_;
    // The callback lives in the shared core: from here on the body needs nothing of this object.
    if (currentCore == core.get())
        core->leaveOwner();
    core->runCallback();
}

namespace {

void threadEntry(const std::shared_ptr<ThreadCore>& core) noexcept {
    currentCore = core.get();
    try {
        if (Thread* owner = core->enterOwner())
            owner->run();
        else
            core->runCallback();
        core->leaveOwner();
        core->running.store(false);
    } catch (...) {
        core->leaveOwner();
        // Kept for whoever joins the thread; `running` stays set so that `wait` joins and raises.
        core->error = std::current_exception();
    }
    currentCore = nullptr;
    core->alive.store(false);
}

} // namespace

void Thread::launch() {
    ThreadCore& core = *core_;
    if (core.running.exchange(true))
        return;
    try {
        remember(core_);
        const std::lock_guard lock(core.joinMutex);
        // The previous run ended normally; its system thread is over or about to be.
        if (core.system.joinable())
            core.system.join();
        core.error = nullptr;
        core.alive.store(true);
        try {
            core.system = detail::threadfacility::currentStart.load()([c = core_] { threadEntry(c); });
        } catch (const std::system_error&) {
            throw ThreadException(creatingFailed);
        }
    } catch (...) {
        core.alive.store(false);
        core.running.store(false);
        throw;
    }
}

void Thread::holdUntilJoined(std::shared_ptr<void> reference) {
    ThreadCore& core = *core_;
    std::shared_ptr<void> previous;
    {
        const std::lock_guard lock(core.joinMutex);
        previous = std::exchange(core.held, std::move(reference));
        core.holding.store(core.held != nullptr);
    }
}

void Thread::wait() {
    ThreadCore& core = *core_;
    if (!core.running.load()) {
        // A run that has ended still hands over what it held for its joiner.
        if (core.holding.load())
            core.reclaimHeld();
        return;
    }
    if (const std::exception_ptr error = core.joinSystemThread())
        std::rethrow_exception(error);
}

} // namespace orvane
