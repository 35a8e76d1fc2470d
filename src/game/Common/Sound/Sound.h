#pragma once

#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Behaviour.h"

#include <optional>
#include <vector>

namespace Quillon {

class AudioSource;

// A sound channel: the audio source on its object plus any added ones, played in turn; it can
// loop a clip, cross-fade to another and fade out. Volumes are loudness (see Loudness). Designer
// field: "soundType". Needs an AudioSource on its object.
class Sound : public Behaviour {
public:
    enum class SoundType { SFX = 0, UI = 1, MUSIC = 2, VO = 3, UI_MENU = 4 };
    static constexpr const char* VO_TAG = "VoiceSource";

    void Awake() override;

    void Initialize();
    void InitAudioList();
    void AddAudioSource();
    int NextAudioIndex();
    AudioSource* Audio();
    AudioSource* NextAudio();
    const std::vector<AudioSource*>& AudioList();
    void MoveToNextAudio();
    void ApplyVolume();
    // Fades the current source out and `clip` (looping) in over `time` seconds; the faded-in source
    // becomes current. A fade still running is finished first; a time of 0 or less switches at once.
    void CrossFade(AudioClipPtr clip, float time);
    void FadeOut(float time);
    void PlayLoop(AudioClipPtr clip);
    void PlayLoop(AudioClipPtr clip, float volume);

    float Volume() const { return _currentVolume; }
    void Volume(float value) { _currentVolume = value; }
    bool IsInitialized() const { return _initialized; }
    bool IsCrossFading() const { return _crossFade.has_value() && !_crossFade->IsCompleted(); }

    SoundType soundType = SoundType::SFX;

protected:
    std::vector<AudioSource*> _audioList;
    int _currentAudioIdx = 0;
    float _initialVolume = 0;
    float _currentVolume = 0;
    float _timeElapsed = 0;
    bool _initialized = false;

private:
    Task<> CrossFadeRoutine(float time);
    // The end of a cross-fade: the outgoing source muted and stopped, the incoming one current.
    void FinishCrossFade();

    std::optional<Task<>> _crossFade;
};

} // namespace Quillon
