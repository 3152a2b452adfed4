#pragma once

#include "orvane/object.hpp"
#include "orvane/system/mutex.hpp"

namespace orvane {

// Holds a mutex for the extent of the declaring block, however the block is left. Both calls go
// through the mutex's virtual operations, so a subclass of Mutex is honoured.
class Lock : public Object {
public:
    explicit Lock(Mutex& mutex);
    ~Lock() override;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    Mutex& mutex_;
};

} // namespace orvane
