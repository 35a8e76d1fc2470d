#pragma once

#include "game/Common/Sound/Sound.h"

#include <string>
#include <vector>

namespace Quillon {

// A sound channel that plays short clips: a random one of `sounds` at a random pitch, an
// alternative, an end clip once the current clip has finished, or clips repeated on the audio
// clock, rotating over `bufferSize` sources. Designer fields: "soundType", "sounds",
// "alternativeSounds", "endSounds" (clip names, see AudioClipLibrary), "pitchVariation", "pitch",
// "playOnStart", "bufferSize". An empty clip list plays nothing and is logged once per list.
class SoundPlayer : public Sound {
public:
    void Awake() override;
    void Start() override;
    void Update() override;

    void Play(bool oneShot = true);
    void PlayDelayed(float delay);
    // Schedules a random clip every `delay` seconds (above 0) from `startDelay` on; ignored while
    // repeating.
    void Repeat(double delay, double startDelay = 0);
    void StopRepeating();
    void PlayAlternative();
    void PlayRandomClip(const std::vector<AudioClipPtr>& clips, bool oneShot);
    void PlayClip(AudioClipPtr clip, bool oneShot);
    void PlayClip(AudioClipPtr clip, float volume, bool oneShot);
    void PlayClip(AudioClipPtr clip, float volume, float pitch, bool oneShot);
    void Stop();
    void End();

    bool IsPlaying();
    // Null when `sounds` is empty.
    AudioClipPtr RandomClip();
    float RandomPitch() const;
    bool IsRepeating() const { return _isRepeating; }
    double NextClipTime() const { return _nextClipTime; }
    double LastClipTime() const { return _lastClipTime; }

    std::vector<AudioClipPtr> sounds;
    std::vector<AudioClipPtr> alternativeSounds;
    std::vector<AudioClipPtr> endSounds;
    float pitchVariation = 0;
    float pitch = 1;
    bool playOnStart = false;
    int bufferSize = 1;

    // The designer's clip names, resolved into the lists above when the object is created.
    std::vector<std::string> soundNames;
    std::vector<std::string> alternativeSoundNames;
    std::vector<std::string> endSoundNames;

private:
    void ResolveClips(const std::vector<std::string>& names, std::vector<AudioClipPtr>& clips,
                      const char* field);
    // A random entry, or null (logged once for `what`) when the list is empty.
    AudioClipPtr Pick(const std::vector<AudioClipPtr>& clips, const char* what);

    bool _ending = false;
    float _elapsed = 0;
    float _waitTime = 0;
    bool _isRepeating = false;
    double _nextClipTime = 0;
    double _lastClipTime = 0;
    double _repeatDelay = 0;
    std::vector<std::string> _warnedEmpty;
};

} // namespace Quillon
