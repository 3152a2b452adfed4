/*
 * Forwards locking and unlocking to a native mutex that lives exactly as long as its object.
 */
#include "orvane/system/mutex.hpp"

namespace orvane {

Mutex::Mutex() : handle_(::sfMutex_Create()) {}

Mutex::~Mutex() {
    ::sfMutex_Destroy(handle_);
}

void Mutex::lock() {
    ::sfMutex_Lock(handle_);
}

void Mutex::unlock() {
    ::sfMutex_Unlock(handle_);
}

} // namespace orvane
