/*
 * Turns play requests on a scene object into voices of the shared AudioMixer, which holds all
 * playback state. Play, PlayDelayed and PlayScheduled differ only in the start sample they pass to
 * StartMain, while PlayOneShot adds a voice of its own beside the main one. Playing state and
 * position are asked back from the mixer. Disabling or destroying the source stops its voices,
 * one-shots included.
 */
#include "platform/audio/AudioSource.h"

#include "platform/async/Log.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom)

const bool AudioSource::kRegistered = [] {
    using namespace reflection;
    // Fields are bound to the members rather than the setters, so the setters' clamps do not cover
    // them; the mixer limits volume and pitch again when it mixes.
    internal::RegisterType<AudioSource>(
        "AudioSource", field("clip", &AudioSource::_clipName), field("volume", &AudioSource::_volume),
        field("pitch", &AudioSource::_pitch), field("loop", &AudioSource::_loop),
        field("mute", &AudioSource::_mute), field("playOnAwake", &AudioSource::_playOnAwake),
        field("rolloffMode", &AudioSource::_rolloffMode), field("minDistance", &AudioSource::_minDistance),
        field("maxDistance", &AudioSource::_maxDistance), field("dopplerLevel", &AudioSource::_dopplerLevel),
        field("spatialBlend", &AudioSource::_spatialBlend),
        field("ignoreListenerPause", &AudioSource::_ignoreListenerPause),
        field("ignoreListenerVolume", &AudioSource::_ignoreListenerVolume),
        field("bypassEffects", &AudioSource::_bypassEffects));
    return true;
}();

AudioSource::~AudioSource() {
    // The mixer must never be left holding a source that is gone.
    AudioMixer::instance().StopVoices(*this, false);
}

const AudioClipPtr& AudioSource::clip() {
    if (!_clipResolved) {
        // Set before the load so that a failed one is not retried or logged on each call. The clip
        // then stays null, and StartVoice ignores null.
        _clipResolved = true;
        if (!_clip && !_clipName.empty()) {
            try {
                _clip = AudioClipLibrary::Get(sceneObject().manager().assets().root(), _clipName);
            } catch (const std::exception& e) {
                Log::Error("AudioSource on \"" + sceneObject().path() + "\": " + e.what());
            }
        }
    }
    return _clip;
}

void AudioSource::clip(AudioClipPtr value) {
    AudioMixer::instance().StopVoices(*this, true);
    // Marks the choice as final, so a null set here is not replaced by a lookup of the designer's
    // name.
    _clipResolved = true;
    _clip = std::move(value);
    _clipName = _clip ? _clip->name() : std::string();
}

void AudioSource::volume(float value) {
    _volume = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

void AudioSource::pitch(float value) {
    _pitch = std::isnan(value) ? 1.0f : std::clamp(value, kMinPitch, 100.0f);
}

void AudioSource::StartMain(std::int64_t startSample) {
    AudioMixer::instance().StartVoice(*this, clip(), startSample, true, 1.0f);
}

void AudioSource::Play() {
    StartMain(AudioMixer::instance().sampleTime());
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    auto& mixer = AudioMixer::instance();
    // The voice uses this source's pitch and volume as they are in each block, so later changes
    // reach one-shots too.
    mixer.StartVoice(*this, std::move(oneShot), mixer.sampleTime(), false,
                     std::isnan(volumeScale) ? 0.0f : std::max(0.0f, volumeScale));
}

void AudioSource::PlayDelayed(float seconds) {
    const double delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0;
    // The delay is rounded to the nearest sample: 0.5 seconds adds half of kSampleRate to the
    // clock.
    StartMain(AudioMixer::instance().sampleTime() + std::llround(delay * AudioMixer::kSampleRate));
}

void AudioSource::PlayScheduled(double dspTime) {
    // A time that is not finite becomes 0, which StartVoice raises to the current clock, so the
    // clip plays at once.
    const double at = std::isfinite(dspTime) ? std::max(0.0, dspTime) : 0.0;
    StartMain(std::llround(at * AudioMixer::kSampleRate));
}

void AudioSource::Stop() {
    AudioMixer::instance().StopVoices(*this, false);
}

bool AudioSource::isPlaying() const {
    return AudioMixer::instance().HasVoice(*this);
}

double AudioSource::time() const {
    return AudioMixer::instance().MainPosition(*this);
}

void AudioSource::time(double seconds) {
    // Has an effect only while a main voice exists; the position is not remembered for a later
    // Play.
    AudioMixer::instance().MainPosition(*this, std::isfinite(seconds) ? seconds : 0.0);
}

void AudioSource::OnEnable() {
    // Runs on each enable, so a source that is disabled and enabled again starts its clip from the
    // beginning.
    if (_playOnAwake) {
        Play();
    }
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

float AudioListener::volume() {
    return AudioMixer::instance().listenerVolume();
}

void AudioListener::volume(float value) {
    AudioMixer::instance().listenerVolume(value);
}

double AudioSettings::dspTime() {
    return AudioMixer::instance().dspTime();
}

} // namespace Quillon
