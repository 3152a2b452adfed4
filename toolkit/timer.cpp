/*
 * Forwards the timeouts of an owned QTimer to the tick event, at first every 100 ms once started.
 */
#include "toolkit/timer.hpp"

#include "toolkit/detail/guard.hpp"
#include "toolkit/detail/qt.hpp"

#include <QTimer>

namespace toolkit {

Timer::Timer() : timer_((detail::qt(), std::make_unique<QTimer>())) {
    timer_->setTimerType(Qt::PreciseTimer);
    timer_->setInterval(100);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        detail::guarded([this] {
            EventArgs args;
            tick.raise(*this, args);
        });
    });
}

// Defined here, where QTimer is a complete type, as unique_ptr needs that to delete it.
Timer::~Timer() = default;

void Timer::setInterval(int milliseconds) {
    timer_->setInterval(milliseconds);
}

int Timer::interval() const {
    return timer_->interval();
}

// Starting a timer that already runs begins its interval anew.
void Timer::start() {
    timer_->start();
}

void Timer::stop() {
    timer_->stop();
}

bool Timer::enabled() const {
    return timer_->isActive();
}

} // namespace toolkit
