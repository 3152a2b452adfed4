/*
 * Plays sounds for C callers through the sf::Sound held in each sfSound. Apart from creation and
 * destruction, a function hands `with` the handle and a small lambda that touches the sf::Sound;
 * getters that return a value also pass the value to answer when there is no reading. The samples
 * live in a separate sfSoundBuffer, which a sound refers to and does not own.
 */
#include "Convert.hpp"
#include "SoundBufferStruct.hpp"
#include "SoundStruct.hpp"

using csfml1::with;

sfSound* sfSound_Create(void) {
    return csfml1::create<sfSound>();
}

// A null sound needs no test here, as delete ignores null.
void sfSound_Destroy(sfSound* sound) {
    csfml1::guard([&] { delete sound; });
}

void sfSound_Play(sfSound* sound) {
    with(sound, [](sfSound& s) { s.Sound.play(); });
}

void sfSound_Pause(sfSound* sound) {
    with(sound, [](sfSound& s) { s.Sound.pause(); });
}

void sfSound_Stop(sfSound* sound) {
    with(sound, [](sfSound& s) { s.Sound.stop(); });
}

// SFML keeps a pointer to the buffer and copies no samples, so many sounds can share one buffer,
// and the buffer has to outlast its use by the sound.
void sfSound_SetBuffer(sfSound* sound, const sfSoundBuffer* buffer) {
    with(sound, [&](sfSound& s) {
        // Null detaches the sound from its buffer; SFML stops the sound before it lets go.
        if (buffer)
            s.Sound.setBuffer(buffer->Buffer);
        else
            s.Sound.resetBuffer();
    });
}

void sfSound_SetLoop(sfSound* sound, sfBool loop) {
    // Whatever differs from sfFalse turns looping on, not sfTrue alone.
    with(sound, [&](sfSound& s) { s.Sound.setLoop(loop != sfFalse); });
}

void sfSound_SetPitch(sfSound* sound, float pitch) {
    with(sound, [&](sfSound& s) { s.Sound.setPitch(pitch); });
}

void sfSound_SetVolume(sfSound* sound, float volume) {
    with(sound, [&](sfSound& s) { s.Sound.setVolume(volume); });
}

void sfSound_SetPosition(sfSound* sound, float x, float y, float z) {
    with(sound, [&](sfSound& s) { s.Sound.setPosition(x, y, z); });
}

void sfSound_SetMinDistance(sfSound* sound, float minDistance) {
    with(sound, [&](sfSound& s) { s.Sound.setMinDistance(minDistance); });
}

void sfSound_SetAttenuation(sfSound* sound, float attenuation) {
    with(sound, [&](sfSound& s) { s.Sound.setAttenuation(attenuation); });
}

sfBool sfSound_GetLoop(const sfSound* sound) {
    return with(sound, sfFalse, [](const sfSound& s) { return csfml1::toC(s.Sound.getLoop()); });
}

float sfSound_GetPitch(const sfSound* sound) {
    return with(sound, 0.f, [](const sfSound& s) { return s.Sound.getPitch(); });
}

float sfSound_GetVolume(const sfSound* sound) {
    return with(sound, 0.f, [](const sfSound& s) { return s.Sound.getVolume(); });
}

void sfSound_GetPosition(const sfSound* sound, float* x, float* y, float* z) {
    with(sound, [&](const sfSound& s) { csfml1::convert(s.Sound.getPosition(), x, y, z); });
}

float sfSound_GetMinDistance(const sfSound* sound) {
    return with(sound, 0.f, [](const sfSound& s) { return s.Sound.getMinDistance(); });
}

float sfSound_GetAttenuation(const sfSound* sound) {
    return with(sound, 0.f, [](const sfSound& s) { return s.Sound.getAttenuation(); });
}

sfSoundStatus sfSound_GetStatus(const sfSound* sound) {
    return with(sound, sfStopped, [](const sfSound& s) { return csfml1::convert(s.Sound.getStatus()); });
}

// SFML's time becomes seconds as a float: 1500 ms reads as 1.5.
float sfSound_GetPlayingOffset(const sfSound* sound) {
    return with(sound, 0.f, [](const sfSound& s) { return s.Sound.getPlayingOffset().asSeconds(); });
}
