#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Quillon {

class AudioSource;

// Sums every voice into one mono stream: each voice resamples its clip by its source's pitch
// (linear interpolation), scaled by the source's volume (0 when muted) and the listener volume;
// the sum is soft-clipped. The loop mixes once per frame on the main thread (see AudioDevice).
class AudioMixer {
public:
    static constexpr int kSampleRate = AudioClip::kSampleRate;

    static AudioMixer& instance();

    // Stops every voice, puts the clock at 0, the listener at full volume and the null device in.
    void Reset();
    void device(std::unique_ptr<AudioDevice> device);
    AudioDevice& device() const { return *_device; }

    // Mixes what the device owes for a frame of `seconds` and hands it over.
    void Frame(double seconds);
    // Mixes exactly `count` samples into `out`, advancing the clock.
    void Mix(float* out, std::size_t count);

    // The next sample to be mixed, and the same in seconds (the audio clock).
    std::int64_t sampleTime() const { return _sampleTime; }
    double dspTime() const { return static_cast<double>(_sampleTime) / kSampleRate; }

    float listenerVolume() const { return _listenerVolume; }
    void listenerVolume(float value);

    // Voices sounding or scheduled.
    std::size_t voiceCount() const { return _voices.size(); }

    // While on, every mixed sample is kept too (tests, tools).
    void StartRecording();
    std::vector<float> StopRecording();
    // Told of every voice started, with its source and clip.
    using VoiceObserver = std::function<void(const AudioSource& source, const AudioClip& clip)>;
    void voiceObserver(VoiceObserver observer) { _observer = std::move(observer); }

    // --- for AudioSource ---
    // The main voice is the source's clip (it loops with the source); others are one-shots.
    void StartVoice(AudioSource& source, AudioClipPtr clip, std::int64_t startSample, bool main,
                    float volumeScale);
    void StopVoices(const AudioSource& source, bool mainOnly);
    bool HasVoice(const AudioSource& source) const;
    // Seconds into the main voice's clip (0 without one), and moving it.
    double MainPosition(const AudioSource& source) const;
    void MainPosition(const AudioSource& source, double seconds);

private:
    struct Voice {
        AudioSource* source;
        AudioClipPtr clip;
        double position; // in clip samples
        std::int64_t startSample;
        float volumeScale;
        bool main;
    };

    // Mixes one voice into `out`; false once it has finished.
    bool MixVoice(Voice& voice, float* out, std::size_t count) const;

    std::unique_ptr<AudioDevice> _device = std::make_unique<NullAudioDevice>();
    std::vector<Voice> _voices;
    std::vector<float> _buffer;
    std::vector<float> _recording;
    bool _recordingOn = false;
    VoiceObserver _observer;
    std::int64_t _sampleTime = 0;
    float _listenerVolume = 1.0f;
};

} // namespace Quillon
