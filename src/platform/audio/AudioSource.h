#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace Quillon {

enum class AudioRolloffMode { Logarithmic, Linear, Custom };

// A player of clips on a scene object; the mixer sounds it. Designer fields: "clip" (a clip name,
// see AudioClipLibrary), "volume" (0..1), "pitch" (at least 0.01), "loop", "mute", "playOnAwake"
// (plays when enabled), and spatial settings that are kept for copying but not applied (the mix is
// mono): "rolloffMode", "minDistance", "maxDistance", "dopplerLevel", "spatialBlend",
// "ignoreListenerPause", "ignoreListenerVolume", "bypassEffects". Disabling it stops it.
class AudioSource : public Behaviour {
public:
    static constexpr float kMinPitch = 0.01f;

    ~AudioSource() override;

    // The clip (resolved from the designer's name on first use; a missing one is logged once).
    const AudioClipPtr& clip();
    // Stops what the source plays from its clip.
    void clip(AudioClipPtr value);
    const std::string& clipName() const { return _clipName; }

    float volume() const { return _volume; }
    void volume(float value);
    float pitch() const { return _pitch; }
    void pitch(float value);
    bool loop() const { return _loop; }
    void loop(bool value) { _loop = value; }
    bool mute() const { return _mute; }
    void mute(bool value) { _mute = value; }
    bool playOnAwake() const { return _playOnAwake; }
    void playOnAwake(bool value) { _playOnAwake = value; }

    AudioRolloffMode rolloffMode() const { return _rolloffMode; }
    void rolloffMode(AudioRolloffMode value) { _rolloffMode = value; }
    float minDistance() const { return _minDistance; }
    void minDistance(float value) { _minDistance = value; }
    float maxDistance() const { return _maxDistance; }
    void maxDistance(float value) { _maxDistance = value; }
    float dopplerLevel() const { return _dopplerLevel; }
    void dopplerLevel(float value) { _dopplerLevel = value; }
    float spatialBlend() const { return _spatialBlend; }
    void spatialBlend(float value) { _spatialBlend = value; }
    bool ignoreListenerPause() const { return _ignoreListenerPause; }
    void ignoreListenerPause(bool value) { _ignoreListenerPause = value; }
    bool ignoreListenerVolume() const { return _ignoreListenerVolume; }
    void ignoreListenerVolume(bool value) { _ignoreListenerVolume = value; }
    bool bypassEffects() const { return _bypassEffects; }
    void bypassEffects(bool value) { _bypassEffects = value; }

    // Plays the clip from its start now (restarting it); one-shots already sounding go on.
    void Play();
    // `clip` once at volume × `volumeScale`, over whatever the source plays; Stop ends it too.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    // Play, `seconds` later on the audio clock.
    void PlayDelayed(float seconds);
    // Play at audio-clock time `dspTime` (AudioSettings::dspTime); a past time plays now.
    void PlayScheduled(double dspTime);
    void Stop();
    // True while the clip or a one-shot sounds or is scheduled.
    bool isPlaying() const;
    // Seconds into the clip.
    double time() const;
    void time(double seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static const bool kRegistered;

    void StartMain(std::int64_t startSample);

    std::string _clipName;
    AudioClipPtr _clip;
    bool _clipResolved = false;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = true;
    AudioRolloffMode _rolloffMode = AudioRolloffMode::Logarithmic;
    float _minDistance = 1.0f;
    float _maxDistance = 500.0f;
    float _dopplerLevel = 1.0f;
    float _spatialBlend = 0.0f;
    bool _ignoreListenerPause = false;
    bool _ignoreListenerVolume = false;
    bool _bypassEffects = false;
};

// The global volume every source is heard at, 0..1.
class AudioListener {
public:
    static float volume();
    static void volume(float value);
};

// The audio clock.
class AudioSettings {
public:
    // Seconds of samples mixed so far.
    static double dspTime();
    static int outputSampleRate() { return AudioClip::kSampleRate; }
};

} // namespace Quillon
