/*
 * Opens the audio output and works out how many samples each frame must supply. The SDL device
 * tops its queue up to a target length, while the null device counts simulated time.
 * OpenSystemAudioDevice tries the real driver, then the dummy one, then the null device, undoing
 * each failed step before the next.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/async/Log.h"
#include "platform/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Quillon {
namespace {

// The queue kept ahead of the speaker: enough to ride over a slow frame, short enough that a shot
// is heard with the muzzle flash.
constexpr double kQueueSeconds = 0.06;

// Owns an open SDL device and the audio initialisation behind it; the destructor releases both,
// device first.
class SdlAudioDevice final : public AudioDevice {
public:
    SdlAudioDevice(SDL_AudioDeviceID device, bool ownsDriver, std::string name)
        : _device(device), _ownsDriver(ownsDriver), _name(std::move(name)) {
        // SDL opens devices paused, so nothing would play without this.
        SDL_PauseAudioDevice(_device, 0);
    }
    ~SdlAudioDevice() override {
        SDL_CloseAudioDevice(_device);
        // The shutdown call must match the one that started audio: SDL_AudioInit for the dummy
        // driver, SDL_InitSubSystem otherwise.
        if (_ownsDriver) {
            SDL_AudioQuit();
        } else {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        }
    }
    const std::string& name() const override { return _name; }
    std::size_t SamplesOwed(double frameSeconds) override {
        const auto queued = static_cast<double>(SDL_GetQueuedAudioSize(_device) / sizeof(float));
        // At 60 fps the 0.06 s floor applies: 2880 samples, so 2000 queued leaves 880 owed. A 0.05
        // s frame raises the target to 0.1 s, or 4800.
        const double target = std::max(kQueueSeconds, 2 * frameSeconds) * AudioClip::kSampleRate;
        return queued >= target ? 0 : static_cast<std::size_t>(target - queued);
    }
    void Submit(const float* samples, std::size_t count) override {
        if (count > 0) {
            SDL_QueueAudio(_device, samples, static_cast<Uint32>(count * sizeof(float)));
        }
    }

private:
    SDL_AudioDeviceID _device;
    bool _ownsDriver;
    std::string _name;
};

SDL_AudioDeviceID OpenOutput() {
    SDL_AudioSpec want{};
    want.freq = AudioClip::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No allowed changes: SDL converts our mono float stream to whatever the hardware takes.
    return SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
}

} // namespace

std::size_t NullAudioDevice::SamplesOwed(double frameSeconds) {
    _owed += std::max(0.0, frameSeconds) * AudioClip::kSampleRate;
    // At 144 fps a frame is worth 333.33 samples, so three frames give 333, 333 and 334. The small
    // bias stops rounding error from holding back a sample that is due, and the clamp below keeps
    // it from leaving a negative remainder.
    const double whole = std::floor(_owed + 1e-6);
    _owed = std::max(0.0, _owed - whole);
    return static_cast<std::size_t>(whole);
}

std::unique_ptr<AudioDevice> OpenSystemAudioDevice() {
    std::string failure;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        if (SDL_AudioDeviceID device = OpenOutput(); device != 0) {
            const char* driver = SDL_GetCurrentAudioDriver();
            return std::make_unique<SdlAudioDevice>(device, false, driver ? driver : "sdl");
        }
        // Read before the subsystem shuts down, while the message still describes the failed open.
        failure = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        failure = SDL_GetError();
    }
    if (SDL_AudioInit("dummy") == 0) {
        if (SDL_AudioDeviceID device = OpenOutput(); device != 0) {
            Log::Warning("Audio: no sound device (" + failure + "), playing to SDL's dummy driver");
            return std::make_unique<SdlAudioDevice>(device, true, "dummy");
        }
        failure += "; dummy: " + std::string(SDL_GetError());
        SDL_AudioQuit();
    } else {
        failure += "; dummy: " + std::string(SDL_GetError());
    }
    Log::Warning("Audio: no sound device (" + failure + "), sound is mixed silently");
    return std::make_unique<NullAudioDevice>();
}

} // namespace Quillon
