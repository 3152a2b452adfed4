#pragma once

#include <csfml1/audio.h>

#include <SFML/Audio/SoundStream.hpp>

// An SFML stream whose data comes from the C data callback; the start callback is asked by
// sfSoundStream_Play, since SFML has no hook of its own for it.
class CallbackStream final : public sf::SoundStream {
public:
    CallbackStream(sfSoundStreamStartCallback onStart, sfSoundStreamGetDataCallback onGetData,
                   unsigned int channelsCount, unsigned int sampleRate, void* userData);
    // SFML's own destructor would stop the stream after this class is gone, while its thread may
    // still call onGetData.
    ~CallbackStream() override;

    // The start callback's answer; true without one.
    bool askStart() const;

private:
    bool onGetData(Chunk& data) override;
    void onSeek(sf::Time) override {}

    sfSoundStreamStartCallback onStart_;
    sfSoundStreamGetDataCallback onGetData_;
    void* userData_;
};

struct sfSoundStream {
    sfSoundStream(sfSoundStreamStartCallback onStart, sfSoundStreamGetDataCallback onGetData,
                  unsigned int channelsCount, unsigned int sampleRate, void* userData)
        : This(onStart, onGetData, channelsCount, sampleRate, userData) {}
    CallbackStream This;
};
