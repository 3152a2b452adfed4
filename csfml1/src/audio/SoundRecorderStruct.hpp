#pragma once

#include <csfml1/audio.h>

#include <SFML/Audio/SoundRecorder.hpp>

// What every recorder function works on: a plain recorder and a buffer recorder alike.
struct sfSoundRecorder {
    explicit sfSoundRecorder(sf::SoundRecorder& recorder) : Base(recorder) {}
    virtual ~sfSoundRecorder() = default;
    sfSoundRecorder(const sfSoundRecorder&) = delete;
    sfSoundRecorder& operator=(const sfSoundRecorder&) = delete;

    sf::SoundRecorder& Base;
};

// An SFML recorder that hands each captured block to the C process callback.
class CallbackRecorder final : public sf::SoundRecorder {
public:
    CallbackRecorder(sfSoundRecorderProcessCallback onProcess, void* userData)
        : onProcess_(onProcess), userData_(userData) {}
    // SFML's own destructor would stop capturing after this class is gone, while its thread may
    // still call onProcessSamples.
    ~CallbackRecorder() override { stop(); }

private:
    bool onProcessSamples(const sf::Int16* samples, std::size_t samplesCount) override {
        return onProcess_ != nullptr && onProcess_(samples, samplesCount, userData_) != 0;
    }

    sfSoundRecorderProcessCallback onProcess_;
    void* userData_;
};

struct PlainRecorder final : sfSoundRecorder {
    PlainRecorder(sfSoundRecorderProcessCallback onProcess, void* userData)
        : sfSoundRecorder(This), This(onProcess, userData) {}
    CallbackRecorder This;
};
