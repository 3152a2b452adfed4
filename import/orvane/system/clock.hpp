#pragma once

#include "orvane/object.hpp"

#include <csfml1/system.h>

namespace orvane {

// One native clock, counting seconds from its creation or its last reset.
class Clock : public Object {
public:
    Clock();
    ~Clock() override;
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    virtual float getTime();
    virtual void reset();

    sfClock* getHandle() const noexcept { return handle_; }

private:
    sfClock* handle_;
};

} // namespace orvane
