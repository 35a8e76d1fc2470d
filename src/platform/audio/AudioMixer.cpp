/*
 * Renders the playing voices into mono float blocks at the pace the output device sets. Frame asks
 * the device how many samples it owes, Mix sums that many from the voice list, bends the peaks and
 * advances the sample clock, and the block goes back to the device. AudioSource starts, stops and
 * moves voices in the same list between mixes. Voices point back at their source without owning
 * it, so a source has to stop its voices before it dies.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

namespace Quillon {
namespace {

// Below the knee the mix passes unchanged; above it, it bends smoothly towards ±1 instead of
// clipping hard when many voices sound at once.
constexpr float kSoftClipKnee = 0.75f;

float SoftClip(float x) {
    const float magnitude = std::abs(x);
    if (magnitude <= kSoftClipKnee) {
        return x;
    }
    constexpr float room = 1.0f - kSoftClipKnee;
    // The curve meets the straight part with slope 1, so there is no kink at the knee. An input of
    // 1.0 gives 0.75 + 0.25 * tanh(1), about 0.94.
    const float bent = kSoftClipKnee + room * std::tanh((magnitude - kSoftClipKnee) / room);
    return std::copysign(bent, x);
}

} // namespace

AudioMixer& AudioMixer::instance() {
    static AudioMixer mixer;
    return mixer;
}

void AudioMixer::Reset() {
    _voices.clear();
    _sampleTime = 0;
    _listenerVolume = 1.0f;
    _recording.clear();
    _recordingOn = false;
    _observer = {};
    _device = std::make_unique<NullAudioDevice>();
}

void AudioMixer::device(std::unique_ptr<AudioDevice> device) {
    // Null is replaced by the null device, so Frame and the device getter can dereference _device
    // without a check.
    _device = device ? std::move(device) : std::make_unique<NullAudioDevice>();
}

void AudioMixer::listenerVolume(float value) {
    // NaN is tested first because clamp would hand it back unchanged and it would then spread to
    // every voice.
    _listenerVolume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

void AudioMixer::Frame(double seconds) {
    const std::size_t count = _device->SamplesOwed(seconds);
    if (count == 0) {
        return;
    }
    _buffer.resize(count);
    Mix(_buffer.data(), count);
    _device->Submit(_buffer.data(), count);
}

void AudioMixer::Mix(float* out, std::size_t count) {
    std::fill(out, out + count, 0.0f);
    // Mixing and pruning share one pass: a voice that reports its end has already added its last
    // samples to the block.
    std::erase_if(_voices, [&](Voice& voice) { return !MixVoice(voice, out, count); });
    for (std::size_t i = 0; i < count; ++i) {
        out[i] = SoftClip(out[i]);
    }
    // The clock moves only after the voices are mixed, since MixVoice reads it as the block's
    // first sample.
    _sampleTime += static_cast<std::int64_t>(count);
    if (_recordingOn) {
        _recording.insert(_recording.end(), out, out + count);
    }
}

bool AudioMixer::MixVoice(Voice& voice, float* out, std::size_t count) const {
    const std::vector<float>& samples = voice.clip->samples();
    const auto length = static_cast<double>(samples.size());
    if (samples.empty()) {
        return false;
    }
    const std::int64_t end = _sampleTime + static_cast<std::int64_t>(count);
    // With the clock at 1000 and 512 samples to mix, a voice starting at 1512 waits, while one
    // starting at 1200 enters at i = 200.
    if (voice.startSample >= end) {
        return true; // scheduled for a later block
    }
    const AudioSource& source = *voice.source;
    // Gain is read once per block, so a volume or mute change is heard from the next block on. A
    // muted voice still advances and ends on time.
    const float gain =
        source.mute() ? 0.0f : std::clamp(source.volume(), 0.0f, 1.0f) * voice.volumeScale * _listenerVolume;
    // Designer data may say 0; a voice must always move on.
    const double step = std::max(AudioSource::kMinPitch, source.pitch());
    const bool loop = voice.main && source.loop();
    std::size_t i =
        voice.startSample > _sampleTime ? static_cast<std::size_t>(voice.startSample - _sampleTime) : 0;
    for (; i < count; ++i) {
        const auto index = static_cast<std::size_t>(voice.position);
        const double fraction = voice.position - static_cast<double>(index);
        const float a = samples[index];
        // Past the last sample a loop blends into its first sample, and anything else fades to 0.
        const float b = index + 1 < samples.size() ? samples[index + 1] : (loop ? samples[0] : 0.0f);
        out[i] += gain * static_cast<float>(a + (b - a) * fraction);
        voice.position += step;
        if (voice.position >= length) {
            if (!loop) {
                return false;
            }
            // The overshoot is kept so the loop stays in time: 4.5 in a clip of 4 samples becomes
            // 0.5. The remainder also copes with a step longer than the clip.
            voice.position = std::fmod(voice.position, length);
        }
    }
    return true;
}

void AudioMixer::StartRecording() {
    _recording.clear();
    _recordingOn = true;
}

std::vector<float> AudioMixer::StopRecording() {
    _recordingOn = false;
    return std::exchange(_recording, {});
}

void AudioMixer::StartVoice(AudioSource& source, AudioClipPtr clip, std::int64_t startSample, bool main,
                            float volumeScale) {
    if (!clip) {
        // Returning here leaves a main voice that is already sounding untouched.
        return;
    }
    if (main) {
        // Keeps at most one main voice per source, which MainPosition relies on.
        StopVoices(source, true);
    }
    // Taken before the pointer is moved into the voice, which then keeps the clip alive for the
    // observer.
    const AudioClip& started = *clip;
    _voices.push_back(
        Voice{&source, std::move(clip), 0.0, std::max(startSample, _sampleTime), volumeScale, main});
    if (_observer) {
        _observer(source, started);
    }
}

void AudioMixer::StopVoices(const AudioSource& source, bool mainOnly) {
    std::erase_if(_voices, [&](const Voice& v) { return v.source == &source && (v.main || !mainOnly); });
}

bool AudioMixer::HasVoice(const AudioSource& source) const {
    return std::any_of(_voices.begin(), _voices.end(), [&](const Voice& v) { return v.source == &source; });
}

double AudioMixer::MainPosition(const AudioSource& source) const {
    for (const Voice& v : _voices) {
        if (v.source == &source && v.main) {
            return v.position / kSampleRate;
        }
    }
    return 0;
}

void AudioMixer::MainPosition(const AudioSource& source, double seconds) {
    for (Voice& v : _voices) {
        if (v.source == &source && v.main) {
            const auto length = static_cast<double>(v.clip->sampleCount());
            // Stops at the last sample because MixVoice reads samples[index] before it tests for
            // the end.
            v.position = std::clamp(seconds * kSampleRate, 0.0, std::max(0.0, length - 1));
        }
    }
}

} // namespace Quillon
