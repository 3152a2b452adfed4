// A small program over streams and recorders, run as a process by test_audio.py; ORVANE_PROBE
// picks what it does. It writes straight to file descriptor 1 so that nothing waits in a buffer.
#include "orvane/audio/soundbufferrecorder.hpp"
#include "orvane/audio/soundrecorder.hpp"
#include "orvane/audio/soundstream.hpp"
#include "orvane/runtime/runtime.hpp"

#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

std::string_view mode() {
    const char* m = std::getenv("ORVANE_PROBE");
    return m ? m : "";
}

void say(const std::string& text) {
    [[maybe_unused]] const ssize_t written = ::write(1, text.data(), text.size());
}

// A 440 Hz tone of `blocks` blocks of 0.1 s, then the end of data.
class Tone : public orvane::SoundStream {
public:
    explicit Tone(std::size_t blocks) : blocks_(blocks) { initialize(1, 44100); }
    ~Tone() override {
        stop();
        say("stream gone\n");
    }

protected:
    bool onStart() override { return true; }
    bool onGetData(std::vector<std::int16_t>& data) override {
        data.resize(4410);
        for (std::size_t i = 0; i < data.size(); ++i)
            data[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440.0 * static_cast<double>(made_ * 4410 + i) / 44100));
        return ++made_ < blocks_;
    }

private:
    std::size_t blocks_;
    std::size_t made_ = 0;
};

// Answers false at its third block.
class Three : public orvane::SoundRecorder {
public:
    ~Three() override {
        stop();
        say("recorder gone\n");
    }
    bool onProcessSamples(std::vector<std::int16_t>) override {
        if (++blocks_ < 3)
            return true;
        say("blocks 3\n");
        return false;
    }

private:
    int blocks_ = 0;
};

int body() {
    const std::string_view m = mode();
    if (m == "ids") {
        // Each class counts on its own from 1; a buffer recorder takes no id; ids are not reused.
        auto first = std::make_unique<Tone>(1);
        const Tone second(1);
        const std::int32_t firstId = first->getId();
        first.reset();
        const Tone third(1);
        auto recorder = std::make_unique<orvane::SoundRecorder>();
        const orvane::SoundBufferRecorder buffered;
        const orvane::SoundRecorder next;
        say("streams " + std::to_string(firstId) + " " + std::to_string(second.getId()) + " " + std::to_string(third.getId()) + "\n");
        say("recorders " + std::to_string(recorder->getId()) + " " + std::to_string(buffered.getId()) + " " +
            std::to_string(next.getId()) + "\n");
        return 0;
    }
    if (m == "stream-shared") {
        // The last reference goes with main's locals: the stream plays on to its end.
        auto stream = std::make_shared<Tone>(8);
        stream->play();
    } else if (m == "stream-local") {
        Tone stream(100);
        stream.play();
        say("main returns\n");
        return 0;
    } else if (m == "recorder-shared") {
        auto recorder = std::make_shared<Three>();
        recorder->start(44100);
    } else if (m == "recorder-local") {
        Three recorder;
        recorder.start(44100);
        say("main returns\n");
        return 0;
    }
    say("main returns\n");
    return 0;
}

} // namespace

ORVANE_MAIN(body)
