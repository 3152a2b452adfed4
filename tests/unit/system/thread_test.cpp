/*
 * Exercises Thread from launch to join with real threads. Lambda bodies leave their results in
 * locals captured by reference, and the tests read these after wait has joined, so the accesses
 * are ordered and the locals outlive the run. Counters show how often a body ran, thread ids show
 * where. Two tests go beyond the plain cycle: one swaps the function that starts platform threads,
 * the other tracks which thread lets go of a held reference.
 */
#include "orvane/system/thread.hpp"

#include "orvane/runtime/exception.hpp"
#include "orvane/detail/threadfacility.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <system_error>
#include <thread>

using namespace orvane;
using namespace std::chrono_literals;

namespace {

TEST(ThreadTest, WaitWithoutLaunchReturnsAtOnce) {
    std::atomic<int> runs{0};
    Thread thread([&](void*) { ++runs; }, nullptr);
    thread.wait();
    EXPECT_EQ(runs, 0);
}

TEST(ThreadTest, BoundCallbackGetsExactlyItsUserPointerOnAThreadOfItsOwn) {
    int target = 0;
    for (void* userData : {static_cast<void*>(nullptr), static_cast<void*>(&target)}) {
        // The start value differs from both pointers under test, so even the null case proves that
        // the body stored what it was given. A default ranOn would also differ from this thread's
        // id; it is this value that shows the body ran.
        void* received = reinterpret_cast<void*>(0x1);
        std::thread::id ranOn;
        Thread thread(
            [&](void* data) {
                received = data;
                ranOn = std::this_thread::get_id();
            },
            userData);
        thread.launch();
        thread.wait();
        EXPECT_EQ(received, userData);
        EXPECT_NE(ranOn, std::this_thread::get_id());
    }
}

TEST(ThreadTest, SecondLaunchWhileRunningDoesNothing) {
    std::atomic<int> runs{0};
    std::promise<void> release;
    // The body cannot end before release is set, so the second launch is sure to find the first
    // run still going. A shared future lets a wrongly started second body pass as well, and the
    // count would then be 2.
    std::shared_future<void> released = release.get_future().share();
    Thread thread(
        [&](void*) {
            ++runs;
            released.wait();
        },
        nullptr);
    thread.launch();
    thread.launch();
    release.set_value();
    thread.wait();
    EXPECT_EQ(runs, 1);
}

TEST(ThreadTest, RunThatEndedNormallyCanBeLaunchedAgain) {
    std::atomic<int> runs{0};
    Thread thread([&](void*) { ++runs; }, nullptr);
    thread.launch();
    // The body may end before launch returns; either way the run is over once wait returns.
    thread.wait();
    // A second wait in a row finds nothing left to join and returns.
    thread.wait();
    thread.launch();
    thread.wait();
    EXPECT_EQ(runs, 2);
    for (int i = 0; i < 100; ++i) {
        // In odd rounds nobody waits, so the next launch may meet a run that is still going or one
        // that has ended unjoined.
        thread.launch();
        if (i % 2 == 0)
            thread.wait();
    }
    thread.wait();
    // The two runs above plus at least one for each of the 50 waits at even i make 52. A launch
    // that finds a run still going adds none, so the exact count varies.
    EXPECT_GE(runs, 52);
}

TEST(ThreadTest, WaitJoinsThenRaisesTheErrorThatEndedTheBody) {
    std::atomic<int> runs{0};
    Thread thread(
        [&](void*) {
            ++runs;
            // The delay gives the join a measurable length: a wait that raised before the body
            // ended would come back in under 50 ms.
            std::this_thread::sleep_for(50ms);
            throw AssertException("worker failed", "worker", 12);
        },
        nullptr);
    const auto start = std::chrono::steady_clock::now();
    thread.launch();
    try {
        thread.wait();
        FAIL() << "wait returned";
    } catch (const AssertException& e) {
        EXPECT_GE(std::chrono::steady_clock::now() - start, 50ms);
        EXPECT_EQ(e.message(), "worker failed");
        EXPECT_EQ(e.file(), "worker");
        EXPECT_EQ(e.line(), 12u);
    }
    // A run ended by an error stays so: the error is kept, and launch starts nothing.
    EXPECT_THROW(thread.wait(), AssertException);
    thread.launch();
    EXPECT_THROW(thread.wait(), AssertException);
    EXPECT_EQ(runs, 1);
}

TEST(ThreadTest, WaitingForItselfCannotJoin) {
    std::string message;
    Thread* self = nullptr;
    // The body reaches its own Thread through self, which is captured by reference and must be set
    // before launch. It catches the exception itself, so the run ends normally and the outer wait
    // raises nothing.
    Thread thread(
        [&](void*) {
            try {
                self->wait();
            } catch (const ThreadException& e) {
                message = e.message();
            }
        },
        nullptr);
    self = &thread;
    thread.launch();
    thread.wait();
    EXPECT_EQ(message, "Unable to join thread");
}

class Worker : public Thread {
public:
    Worker() = default;
    // Joins while the Worker part still exists. By the time the base destructor runs, the override
    // and ranOn are gone, and a body still running would use both.
    ~Worker() override { wait(); }
    void run() override { ranOn = std::this_thread::get_id(); }
    std::thread::id ranOn;
};

TEST(ThreadTest, SubclassBodyRunsThroughTheVirtualRun) {
    Worker worker;
    worker.launch();
    worker.wait();
    EXPECT_NE(worker.ranOn, std::thread::id());
    EXPECT_NE(worker.ranOn, std::this_thread::get_id());
}

TEST(ThreadTest, EmptyCallbackMakesABodyThatDoesNothing) {
    Thread thread(Thread::Callback(), nullptr);
    thread.launch();
    thread.wait();
}

// Takes the place of the function that starts a platform thread and fails as the std::thread
// constructor does when the system has no thread to give.
std::thread refuse(std::function<void()>) {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
}

TEST(ThreadTest, PlatformThatCannotStartRaisesErrorCreatingThread) {
    std::atomic<int> runs{0};
    Thread thread([&](void*) { ++runs; }, nullptr);
    // The exchange hands back the function it replaces, which must be restored before the later
    // launch can start anything.
    const auto standard = detail::threadfacility::exchangeStart(&refuse);
    try {
        thread.launch();
        // FAIL would return from the test at this point and leave refuse installed for the tests
        // that follow; ADD_FAILURE records the failure and goes on to the restoring call.
        ADD_FAILURE() << "launch returned";
    } catch (const ThreadException& e) {
        EXPECT_EQ(e.message(), "Error creating thread");
        EXPECT_EQ(e.file(), "");
    }
    detail::threadfacility::exchangeStart(standard);
    // Nothing runs and nothing is left running: wait returns, and a new launch starts the body.
    thread.wait();
    EXPECT_EQ(runs, 0);
    thread.launch();
    thread.wait();
    EXPECT_EQ(runs, 1);
}

// What a run holds for its joiner goes in the joining thread, once the body has ended: by wait,
// by the destructor, and by a later launch of another Thread.
TEST(ThreadTest, HeldReferenceIsDroppedInTheJoiningThreadAfterTheRun) {
    // Reports from its destructor which thread dropped the last reference, and checks that the
    // body was over by then. make_shared builds it in place, so no temporary copy sets off the
    // destructor early.
    struct Marker {
        std::atomic<std::thread::id>* droppedOn;
        std::atomic<bool>* bodyEnded;
        ~Marker() {
            EXPECT_TRUE(bodyEnded->load());
            droppedOn->store(std::this_thread::get_id());
        }
    };
    const struct {
        const char* joiner;
        void (*join)(std::unique_ptr<Thread>&);
    } cases[] = {
        {"wait", [](std::unique_ptr<Thread>& t) { t->wait(); }},
        {"destructor", [](std::unique_ptr<Thread>& t) { t.reset(); }},
        {"another launch",
         [](std::unique_ptr<Thread>&) {
             Thread other([](void*) {}, nullptr);
             other.launch();
             other.wait();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joiner);
        std::atomic<std::thread::id> droppedOn{};
        std::atomic<bool> bodyEnded{false};
        auto thread = std::make_unique<Thread>(
            [&](void*) {
                std::this_thread::sleep_for(20ms);
                bodyEnded = true;
            },
            nullptr);
        // The test keeps no reference of its own, so the marker lives exactly as long as the
        // thread holds on to it.
        thread->holdUntilJoined(std::make_shared<Marker>(&droppedOn, &bodyEnded));
        thread->launch();
        while (!bodyEnded)
            std::this_thread::sleep_for(1ms);
        // The flag is set before the body returns. This pause lets the worker get past its end, so
        // that a drop made by the worker itself would show in the next check.
        std::this_thread::sleep_for(20ms);
        EXPECT_EQ(droppedOn.load(), std::thread::id{}) << "nobody joined yet";
        c.join(thread);
        EXPECT_EQ(droppedOn.load(), std::this_thread::get_id());
        // Ends the Thread in the cases where it still exists; after the destructor case the
        // pointer is already null and this does nothing.
        thread.reset();
    }
}

} // namespace
