#pragma once

#include "SoundBufferStruct.hpp"
#include "SoundRecorderStruct.hpp"

#include <SFML/Audio/SoundBufferRecorder.hpp>

// A recorder that keeps what it captures; the recorder functions accept it as its base.
struct sfSoundBufferRecorder final : sfSoundRecorder {
    sfSoundBufferRecorder() : sfSoundRecorder(This) {}
    // SFML's recorder would stop after its buffer is gone.
    ~sfSoundBufferRecorder() override { This.stop(); }

    sf::SoundBufferRecorder This;
    // A copy of SFML's buffer, refreshed by every request.
    sfSoundBuffer Buffer;
};
