#pragma once

#include "orvane/object.hpp"

#include <functional>
#include <memory>

namespace orvane {

namespace detail {
struct ThreadCore;
}

// Runs one callback with one user pointer on a thread of its own. `launch` starts it once;
// `wait` blocks until it has ended and raises again, in the waiting thread, the error that ended
// it. A thread still running when the program's main body returns is waited for at shut-down.
//
// Destroying a Thread whose body still runs leaves that body running, and shut-down still waits
// for it. A subclass that overrides `run` waits for it in its own destructor, since the body uses
// the subclass's members.
class Thread : public Object {
public:
    using Callback = std::function<void(void*)>;

    // `callback` receives exactly `userData`; an empty callback makes a body that does nothing.
    Thread(Callback callback, void* userData);
    ~Thread() override;
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // The body, on the system thread: the callback with the user pointer, unless overridden.
    virtual void run();

    // Starts the body unless a run is already under way (or ended by an error). Raises
    // ThreadException "Error creating thread" when the platform cannot start the thread.
    void launch();
    // Returns at once unless a run is under way or ended by an error; then joins the system thread
    // and raises again the error that ended the run, if one did. Raises ThreadException "Unable
    // to join thread" when the platform cannot join it (as when a body waits for itself).
    void wait();

    // Keeps `reference` until the system thread of the current run has been joined, and drops it
    // then, in the joining thread: by `wait`, by the destructor, by a later launch of any Thread,
    // or at shut-down. An object whose body runs on this thread stays alive that way without being
    // destroyed on its own thread. Call it before `launch`.
    void holdUntilJoined(std::shared_ptr<void> reference);

protected:
    // For subclasses that override `run`.
    Thread();

private:
    // Shared with the system thread and the shut-down registry, so that it outlives this object
    // while the body runs.
    std::shared_ptr<detail::ThreadCore> core_;
};

} // namespace orvane
