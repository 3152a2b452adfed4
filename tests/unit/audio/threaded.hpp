#pragma once

// For tests whose objects run threads over the double: mutexes that lock, sleeps that pass (a
// twentieth of the time asked, so polling loops keep their order but the tests stay quick), and
// the log without the calls that polling makes.

#include "recorder.hpp"

#include <csfml1/system.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace threaded {

class Fixture : public rec::Fixture {
protected:
    void SetUp() override {
        rec::Fixture::SetUp();
        rec::answer<&sfMutex_Create>([] { return reinterpret_cast<sfMutex*>(new std::mutex); });
        rec::answer<&sfMutex_Destroy>([](sfMutex* m) { delete reinterpret_cast<std::mutex*>(m); });
        rec::answer<&sfMutex_Lock>([](sfMutex* m) { reinterpret_cast<std::mutex*>(m)->lock(); });
        rec::answer<&sfMutex_Unlock>([](sfMutex* m) { reinterpret_cast<std::mutex*>(m)->unlock(); });
        rec::answer<&sfSleep>([](float seconds) {
            std::this_thread::sleep_for(std::chrono::duration<float>(seconds / 20.f));
        });
    }
};

// The log without mutex and sleep calls.
inline std::vector<std::string> calls() {
    std::vector<std::string> out;
    for (const auto& name : rec::functions())
        if (name.rfind("sfMutex_", 0) != 0 && name != "sfSleep")
            out.push_back(name);
    return out;
}

// Waits up to a generous limit for `done`, for a loaded machine.
inline bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace threaded
