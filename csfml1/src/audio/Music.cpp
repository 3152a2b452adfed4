/*
 * Wraps SFML's streamed music for C callers, from opening to playback, queries and settings. Both
 * creation functions run a chain of checks inside createIf, which deletes the half-built object
 * and gives null when a check fails or something throws. The other functions, apart from
 * destruction, go through with: a null music makes an action do nothing and a query return the
 * fallback passed beside it, which is also the answer if SFML throws.
 */
#include "Convert.hpp"
#include "MusicStruct.hpp"
#include "SoundFileCheck.hpp"

using csfml1::with;

namespace {

// SFML opens a file whose channel count OpenAL cannot play (3, 5) as a music of 0 channels that
// never plays: refused here.
bool playable(const sf::Music& music) {
    return music.getChannelCount() != 0;
}

} // namespace

sfMusic* sfMusic_CreateFromFile(const char* filename) {
    if (!filename)
        return nullptr;
    return csfml1::createIf<sfMusic>([&](sfMusic& m) {
        // The order matters: && stops at the first refusal, so SFML opens only a file the check
        // accepted, and the channel count is read only after opening has set it.
        return csfml1::soundFileAcceptable(filename, csfml1::SoundUse::Music) && m.Music.openFromFile(filename) &&
               playable(m.Music);
    });
}

sfMusic* sfMusic_CreateFromMemory(const void* data, size_t sizeInBytes) {
    if (!data || sizeInBytes == 0)
        return nullptr;
    return csfml1::createIf<sfMusic>([&](sfMusic& m) {
        // A copy: the caller's block may go while the music still reads it.
        const char* bytes = static_cast<const char*>(data);
        m.Data.assign(bytes, bytes + sizeInBytes);
        // Both the check and SFML get the copy. SFML streams from this memory while playing, so
        // Data must not be changed or resized after this call.
        return csfml1::soundFileAcceptable(m.Data.data(), m.Data.size(), csfml1::SoundUse::Music) &&
               m.Music.openFromMemory(m.Data.data(), m.Data.size()) && playable(m.Music);
    });
}

void sfMusic_Destroy(sfMusic* music) {
    csfml1::guard([&] { delete music; });
}

void sfMusic_Play(sfMusic* music) {
    with(music, [](sfMusic& m) { m.Music.play(); });
}

void sfMusic_Stop(sfMusic* music) {
    with(music, [](sfMusic& m) { m.Music.stop(); });
}

void sfMusic_Pause(sfMusic* music) {
    with(music, [](sfMusic& m) { m.Music.pause(); });
}

unsigned int sfMusic_GetChannelsCount(const sfMusic* music) {
    return with(music, 0u, [](const sfMusic& m) { return m.Music.getChannelCount(); });
}

unsigned int sfMusic_GetSampleRate(const sfMusic* music) {
    return with(music, 0u, [](const sfMusic& m) { return m.Music.getSampleRate(); });
}

float sfMusic_GetDuration(const sfMusic* music) {
    // The fallback's type sets the result type of with: a plain 0 would make it int and cut 2.75
    // seconds to 2.
    return with(music, 0.f, [](const sfMusic& m) { return m.Music.getDuration().asSeconds(); });
}

sfSoundStatus sfMusic_GetStatus(const sfMusic* music) {
    // A null music can't be told from a stopped one here.
    return with(music, sfStopped, [](const sfMusic& m) { return csfml1::convert(m.Music.getStatus()); });
}

sfBool sfMusic_GetLoop(const sfMusic* music) {
    return with(music, sfFalse, [](const sfMusic& m) { return csfml1::toC(m.Music.getLoop()); });
}

float sfMusic_GetPitch(const sfMusic* music) {
    return with(music, 0.f, [](const sfMusic& m) { return m.Music.getPitch(); });
}

float sfMusic_GetVolume(const sfMusic* music) {
    return with(music, 0.f, [](const sfMusic& m) { return m.Music.getVolume(); });
}

void sfMusic_GetPosition(const sfMusic* music, float* x, float* y, float* z) {
    // With a null music the caller's coordinates keep their old values.
    with(music, [&](const sfMusic& m) { csfml1::convert(m.Music.getPosition(), x, y, z); });
}

float sfMusic_GetMinDistance(const sfMusic* music) {
    return with(music, 0.f, [](const sfMusic& m) { return m.Music.getMinDistance(); });
}

float sfMusic_GetAttenuation(const sfMusic* music) {
    return with(music, 0.f, [](const sfMusic& m) { return m.Music.getAttenuation(); });
}

void sfMusic_SetLoop(sfMusic* music, sfBool loop) {
    // Any value but sfFalse turns looping on, not just sfTrue.
    with(music, [&](sfMusic& m) { m.Music.setLoop(loop != sfFalse); });
}

void sfMusic_SetPitch(sfMusic* music, float pitch) {
    with(music, [&](sfMusic& m) { m.Music.setPitch(pitch); });
}

void sfMusic_SetVolume(sfMusic* music, float volume) {
    with(music, [&](sfMusic& m) { m.Music.setVolume(volume); });
}

void sfMusic_SetPosition(sfMusic* music, float x, float y, float z) {
    with(music, [&](sfMusic& m) { m.Music.setPosition(x, y, z); });
}

void sfMusic_SetMinDistance(sfMusic* music, float minDistance) {
    with(music, [&](sfMusic& m) { m.Music.setMinDistance(minDistance); });
}

void sfMusic_SetAttenuation(sfMusic* music, float attenuation) {
    with(music, [&](sfMusic& m) { m.Music.setAttenuation(attenuation); });
}
