/*
 * Loads a WAV file through SDL and turns it into a shared clip of mono floats at kSampleRate. The
 * file is decoded, converted in a scratch buffer and copied into the sample vector; each failing
 * SDL step throws AudioClipError.
 */
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <cstring>

namespace Quillon {

AudioClip::AudioClip(std::string name, std::vector<float> samples)
    : _name(std::move(name)), _samples(std::move(samples)) {}

std::shared_ptr<const AudioClip> AudioClip::LoadWav(const std::string& path, std::string name) {
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &format, &buffer, &length) == nullptr) {
        throw AudioClipError(path + ": cannot read the WAV file (" + SDL_GetError() + ")");
    }
    SDL_AudioCVT cvt{};
    if (SDL_BuildAudioCVT(&cvt, format.format, format.channels, format.freq, AUDIO_F32SYS, 1, kSampleRate) <
        0) {
        // Copied before the free, so no later SDL call can replace the message.
        const std::string error = SDL_GetError();
        SDL_FreeWAV(buffer);
        throw AudioClipError(path + ": cannot convert the WAV format (" + error + ")");
    }
    // SDL_ConvertAudio works in place, so the buffer must hold len * len_mult bytes, not just the
    // source length.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) < 0) {
        throw AudioClipError(path + ": cannot convert the WAV samples (" + SDL_GetError() + ")");
    }
    // One second of 16-bit mono at 48000 Hz is 96000 bytes, converted to 192000, giving 48000
    // floats.
    const std::size_t bytes = cvt.needed != 0 ? static_cast<std::size_t>(cvt.len_cvt) : length;
    std::vector<float> samples(bytes / sizeof(float));
    std::memcpy(samples.data(), work.data(), samples.size() * sizeof(float));
    return std::make_shared<const AudioClip>(std::move(name), std::move(samples));
}

} // namespace Quillon
