#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace Quillon {

// Where mixed samples go. The mixer asks how many samples a frame owes, mixes them on the main
// thread and hands them over (a push model: no audio-thread callback, so nothing is shared).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual const std::string& name() const = 0;
    // The samples to mix for a frame that lasted `frameSeconds`.
    virtual std::size_t SamplesOwed(double frameSeconds) = 0;
    virtual void Submit(const float* samples, std::size_t count) = 0;
};

// Headless output: exactly one frame's worth of samples per frame (frame length × rate, the
// fraction carried to the next frame), thrown away. The audio clock is then a pure function of the
// simulated frames.
class NullAudioDevice final : public AudioDevice {
public:
    const std::string& name() const override { return _name; }
    std::size_t SamplesOwed(double frameSeconds) override;
    void Submit(const float*, std::size_t) override {}

private:
    std::string _name = "null";
    double _owed = 0;
};

// The system's output through SDL. Opening tries SDL's chosen driver, then its "dummy" driver
// (machines without a sound card), then gives the null device; a fallback writes one log line.
std::unique_ptr<AudioDevice> OpenSystemAudioDevice();

} // namespace Quillon
