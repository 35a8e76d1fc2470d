/*
 * Runs a channel over a ring of audio sources, with _currentAudioIdx marking the one in use. Most
 * entry points reach the ring through Initialize, so a channel also works when called before its
 * Awake. A cross-fade plays the new clip on the next source, shifts the volume over frame by
 * frame, then advances the index. _currentVolume is a loudness, while both fades work on raw
 * source volumes.
 */
#include "game/Common/Sound/Sound.h"

#include "game/Common/Sound/Loudness.h"
#include "platform/app/Time.h"
#include "platform/async/Awaitables.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflect/Reflect.h"
#include "platform/tween/Tween.h"

#include <algorithm>
#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT_ENUM(Sound::SoundType, SFX, UI, MUSIC, VO, UI_MENU)
QUILLON_REFLECT(Sound, field("soundType", &Sound::soundType))

void Sound::Awake() {
    Initialize();
}

void Sound::Initialize() {
    if (_initialized) {
        return;
    }
    InitAudioList();
    // Set before ApplyVolume, which calls Initialize again and would otherwise recurse without
    // end.
    _initialized = true;
    // The volume configured on the source is the channel's starting loudness.
    _initialVolume = _currentVolume = Loudness::GetLoudness(*_audioList[_currentAudioIdx]);
    ApplyVolume();
}

void Sound::InitAudioList() {
    auto* own = GetComponent<AudioSource>();
    if (own == nullptr) {
        throw std::logic_error(ToString() + ": a sound channel needs an AudioSource on its object");
    }
    _audioList = {own};
    _currentAudioIdx = 0;
}

// Copies the current source's playback settings, so that moving round the ring does not change how
// clips sound. Clip, loop and mute are not copied; the play methods set what they need.
void Sound::AddAudioSource() {
    AudioSource& current = *Audio();
    auto& added = sceneObject().AddComponent<AudioSource>();
    added.playOnAwake(false);
    Loudness::SetLoudness(added, Loudness::GetLoudness(current));
    added.rolloffMode(current.rolloffMode());
    added.minDistance(current.minDistance());
    added.maxDistance(current.maxDistance());
    added.dopplerLevel(current.dopplerLevel());
    added.spatialBlend(current.spatialBlend());
    added.ignoreListenerPause(current.ignoreListenerPause());
    added.ignoreListenerVolume(current.ignoreListenerVolume());
    added.pitch(current.pitch());
    added.bypassEffects(current.bypassEffects());
    _audioList.push_back(&added);
}

int Sound::NextAudioIndex() {
    Initialize();
    // Wraps round: with 3 sources, index 2 leads to 0. With a single source the next one is the
    // current one.
    return (_currentAudioIdx + 1) % static_cast<int>(_audioList.size());
}

AudioSource* Sound::Audio() {
    Initialize();
    return _audioList[_currentAudioIdx];
}

AudioSource* Sound::NextAudio() {
    return _audioList[NextAudioIndex()];
}

const std::vector<AudioSource*>& Sound::AudioList() {
    Initialize();
    return _audioList;
}

void Sound::MoveToNextAudio() {
    _currentAudioIdx = NextAudioIndex();
}

void Sound::ApplyVolume() {
    Initialize();
    for (AudioSource* source : _audioList) {
        Loudness::SetLoudness(*source, _currentVolume);
    }
}

void Sound::PlayLoop(AudioClipPtr clip) {
    PlayLoop(std::move(clip), _currentVolume);
}

void Sound::PlayLoop(AudioClipPtr clip, float volume) {
    AudioSource& current = *Audio();
    current.clip(std::move(clip));
    current.loop(true);
    current.mute(false);
    // Applies to this source only; _currentVolume keeps its value, and a later ApplyVolume
    // overwrites the volume set here.
    Loudness::SetLoudness(current, volume);
    // With one source, NextAudio is the current source, and muting it would silence the loop just
    // set up.
    if (_audioList.size() >= 2) {
        NextAudio()->mute(true);
    }
    current.Play();
}

void Sound::CrossFade(AudioClipPtr clip, float time) {
    Initialize();
    if (IsCrossFading()) {
        // Two fades at once would fight over the same two sources.
        StopRoutine(*_crossFade);
        FinishCrossFade();
    }
    _crossFade.reset();
    if (_audioList.size() < 2) {
        AddAudioSource();
    }
    AudioSource& next = *NextAudio();
    next.clip(std::move(clip));
    next.loop(true);
    // Starts silent, so nothing of the new clip is heard before the fade raises it.
    next.volume(0.0f);
    next.mute(false);
    next.Play();
    // Written as a negation so that a NaN time also switches at once.
    if (!(time > 0)) {
        next.volume(Audio()->volume());
        FinishCrossFade();
        return;
    }
    _crossFade = StartRoutine(CrossFadeRoutine(time));
}

Task<> Sound::CrossFadeRoutine(float time) {
    _timeElapsed = 0;
    // Read once up front, because the loop lowers this same source's volume. With 0.8 here and a
    // time of 2, after 0.5 seconds c is 0.25, the incoming source is at 0.2 and the outgoing one
    // at 0.6.
    const float dst = Audio()->volume();
    while (true) {
        _timeElapsed += Time::deltaTime();
        if (_timeElapsed >= time) {
            break;
        }
        const float c = std::clamp(_timeElapsed / time, 0.0f, 1.0f);
        NextAudio()->volume(c * dst);
        Audio()->volume(dst * (1 - c));
        co_await NextFrame();
    }
    FinishCrossFade();
}

void Sound::FinishCrossFade() {
    // The outgoing source must be taken before the index moves on.
    AudioSource& current = *Audio();
    current.mute(true);
    current.Stop();
    MoveToNextAudio();
}

void Sound::FadeOut(float time) {
    // The source is fixed at the call, so a later move to the next one does not redirect the fade.
    // The tween can outlive the source, hence the weak token: once it has expired, the getter
    // returns 0 and the setter does nothing.
    AudioSource* source = Audio();
    const auto life = source->lifeToken();
    std::weak_ptr<char> alive = life;
    Tween::To([source, alive] { return alive.expired() ? 0.0f : source->volume(); },
              [source, alive](float v) {
                  if (!alive.expired()) {
                      source->volume(v);
                  }
              },
              0.0f, time)
        .SetEase(Ease::InOutCubic);
}

} // namespace Quillon
