#pragma once

#include "orvane/object.hpp"

#include <csfml1/system.h>

namespace orvane {

// One native mutex. The binding takes it only through a Lock.
class Mutex : public Object {
public:
    Mutex();
    ~Mutex() override;
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;

    // Returns once the calling thread holds the mutex.
    virtual void lock();
    virtual void unlock();

    sfMutex* getHandle() const noexcept { return handle_; }

private:
    sfMutex* handle_;
};

} // namespace orvane
