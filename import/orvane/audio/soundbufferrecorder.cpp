#include "orvane/audio/soundbufferrecorder.hpp"

namespace orvane {
namespace {
// The C library's buffer recorder is a recorder: the recorder functions take it as one.
sfSoundRecorder* asRecorder(sfSoundBufferRecorder* recorder) {
    return reinterpret_cast<sfSoundRecorder*>(recorder);
}
} // namespace

SoundBufferRecorder::SoundBufferRecorder() : SoundBufferRecorder(::sfSoundBufferRecorder_Create()) {}

SoundBufferRecorder::SoundBufferRecorder(sfSoundBufferRecorder* handle)
    : SoundRecorder(asRecorder(handle), OwnStorage{}), bufferHandle_(handle) {}

SoundBufferRecorder::~SoundBufferRecorder() {
    ::sfSoundBufferRecorder_Destroy(bufferHandle_);
    releaseHandle();
}

std::shared_ptr<SoundBuffer> SoundBufferRecorder::getBuffer() {
    return std::make_shared<SoundBuffer>(BorrowedSoundBuffer{::sfSoundBufferRecorder_GetBuffer(bufferHandle_)});
}

} // namespace orvane
