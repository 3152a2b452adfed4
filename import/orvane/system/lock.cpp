/*
 * Locks at construction and unlocks at destruction, so the mutex must outlive the Lock.
 */
#include "orvane/system/lock.hpp"

namespace orvane {

Lock::Lock(Mutex& mutex) : mutex_(mutex) {
    mutex_.lock();
}

Lock::~Lock() {
    mutex_.unlock();
}

} // namespace orvane
