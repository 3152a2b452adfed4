// Streams and recorders driven hard from many threads: the C library's part is played by threads
// of the test, which call back as the library does and which the library's stop joins.
#include "orvane/audio/soundrecorder.hpp"
#include "orvane/audio/soundstream.hpp"
#include "orvane/system/alloc.hpp"

#include "threaded.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <mutex>
#include <thread>

using namespace orvane;
using namespace std::chrono_literals;

// The class allocation of this program counts its blocks: these definitions take the place of the
// binding's own, which are the same without the counts.
namespace {
std::atomic<long> allocated{0};
std::atomic<long> released{0};
} // namespace

void* orvane::allocate(std::size_t size) {
    void* block = std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    ++allocated;
    return block;
}

void orvane::deallocate(void* block) noexcept {
    ++released;
    std::free(block);
}

namespace {

// Every block made since `start` has been released, once.
void expectAllReleased(long allocatedBefore, long releasedBefore) {
    const long made = allocated - allocatedBefore;
    EXPECT_GT(made, 0);
    EXPECT_EQ(released - releasedBefore, made);
}

// Block n carries n in its first two samples.
class CountingStream : public SoundStream {
public:
    CountingStream() { initialize(1, 44100); }
    ~CountingStream() override { stop(); }
    std::atomic<int> made{0};

protected:
    bool onStart() override { return true; }
    bool onGetData(std::vector<std::int16_t>& data) override {
        const int n = made++;
        data = {static_cast<std::int16_t>(n & 0xffff), static_cast<std::int16_t>(n >> 16), 0, 0};
        if (n % 3 == 0)
            std::this_thread::sleep_for(200us); // callbacks then wait for the block
        return true;
    }
};

// The native stream: a thread that takes a block whenever it is playing; stop joins it.
struct NativeStream {
    sfSoundStreamGetDataCallback getData = nullptr;
    sfSoundStreamStartCallback start = nullptr;
    void* userData = nullptr;
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<bool> paused{false};
    std::mutex takenMutex;
    std::vector<int> taken;

    NativeStream() {
        rec::answer<&sfSoundStream_Create>([this](sfSoundStreamStartCallback s, sfSoundStreamGetDataCallback d,
                                                  unsigned, unsigned, void* u) {
            start = s;
            getData = d;
            userData = u;
            return rec::handle<sfSoundStream>();
        });
        rec::answer<&sfSoundStream_Play>([this](sfSoundStream*) {
            paused = false;
            if (running)
                return;
            if (!start(userData))
                return;
            running = true;
            thread = std::thread([this] {
                while (running) {
                    if (paused) {
                        std::this_thread::sleep_for(100us);
                        continue;
                    }
                    sfSoundStreamChunk chunk{nullptr, 0};
                    if (getData(&chunk, userData) && chunk.Samples) {
                        const int n = static_cast<std::uint16_t>(chunk.Samples[0]) | (chunk.Samples[1] << 16);
                        const std::lock_guard lock(takenMutex);
                        taken.push_back(n);
                    }
                    std::this_thread::sleep_for(50us);
                }
            });
        });
        rec::answer<&sfSoundStream_Pause>([this](sfSoundStream*) { paused = true; });
        rec::answer<&sfSoundStream_Stop>([this](sfSoundStream*) { halt(); });
        rec::answer<&sfSoundStream_Destroy>([this](sfSoundStream*) { halt(); });
    }
    void halt() {
        running = false;
        if (thread.joinable())
            thread.join();
    }
};

class StressTest : public threaded::Fixture {};

TEST_F(StressTest, StreamPlaysPausesStopsAndDiesWithCallbacksFiringAndLosesNoBlock) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        NativeStream native;
        const long allocatedBefore = allocated, releasedBefore = released;
        {
            auto stream = std::make_unique<CountingStream>();
            for (int step = 0; step < 3; ++step) {
                stream->play();
                std::this_thread::sleep_for(2ms);
                stream->pause();
                std::this_thread::sleep_for(1ms);
                stream->play(); // a second producer beside the first
                std::this_thread::sleep_for(2ms);
                stream->stop();
            }
            stream->play();
            std::this_thread::sleep_for(1ms);
            // Destroyed while the native thread waits inside the data callback (not shared, so
            // nothing keeps it alive).
        }
        native.halt();
        expectAllReleased(allocatedBefore, releasedBefore);
        const std::lock_guard lock(native.takenMutex);
        for (std::size_t i = 0; i < native.taken.size(); ++i)
            ASSERT_EQ(native.taken[i], static_cast<int>(i)) << "each block once, in order";
        rec::reset();
        SetUp();
    }
}

// The native recorder: a thread that captures block after block (block n is {n}); stop joins it.
struct NativeRecorder {
    sfSoundRecorderProcessCallback process = nullptr;
    void* userData = nullptr;
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<int> next{0};

    NativeRecorder() {
        rec::answer<&sfSoundRecorder_Create>([this](sfSoundRecorderProcessCallback p, void* u) {
            process = p;
            userData = u;
            return rec::handle<sfSoundRecorder>();
        });
        rec::answer<&sfSoundRecorder_Start>([this](sfSoundRecorder*, unsigned) {
            running = true;
            thread = std::thread([this] {
                while (running) {
                    const std::int16_t block[] = {static_cast<std::int16_t>(next++)};
                    if (!process(block, 1, userData))
                        break;
                    std::this_thread::sleep_for(100us);
                }
            });
        });
        rec::answer<&sfSoundRecorder_Stop>([this](sfSoundRecorder*) { halt(); });
        rec::answer<&sfSoundRecorder_Destroy>([this](sfSoundRecorder*) { halt(); });
    }
    void halt() {
        running = false;
        if (thread.joinable())
            thread.join();
    }
};

TEST_F(StressTest, RecorderStartsStopsAndDiesWithCallbacksFiringAndDeliversNoBlockTwice) {
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        NativeRecorder native;
        std::mutex mutex;
        std::vector<int> handed;
        const long allocatedBefore = allocated, releasedBefore = released;
        {
            auto recorder = std::make_unique<SoundRecorder>(
                SoundRecorder::BoundCallback([&](std::vector<std::int16_t> samples, void*) {
                    // A slow handler: the capture thread waits for the mutex meanwhile.
                    std::this_thread::sleep_for(300us);
                    const std::lock_guard lock(mutex);
                    handed.push_back(samples.at(0));
                    return true;
                }),
                nullptr);
            for (int step = 0; step < 3; ++step) {
                recorder->start(44100);
                std::this_thread::sleep_for(3ms);
                recorder->stop();
            }
            recorder->start(44100);
            std::this_thread::sleep_for(2ms);
            // Destroyed while the capture thread is inside the callback, waiting for the handler.
        }
        native.halt();
        expectAllReleased(allocatedBefore, releasedBefore);
        const std::lock_guard lock(mutex);
        for (std::size_t i = 1; i < handed.size(); ++i)
            ASSERT_LT(handed[i - 1], handed[i]) << "in capture order, none twice: " << ::testing::PrintToString(handed);
        rec::reset();
        SetUp();
    }
}

} // namespace
