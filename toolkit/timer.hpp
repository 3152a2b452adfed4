#pragma once

#include "toolkit/event.hpp"

#include <memory>

class QTimer;

namespace toolkit {

// Raises `tick` every interval while started, from the message loop.
class Timer {
public:
    Timer();
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void setInterval(int milliseconds);
    int interval() const;
    void start();
    void stop();
    bool enabled() const;

    Event<Timer, EventArgs> tick;

private:
    std::unique_ptr<QTimer> timer_;
};

} // namespace toolkit
