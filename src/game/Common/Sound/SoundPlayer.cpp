/*
 * Plays short clips in two ways: at once through PlayClip, or ahead of time on the audio clock,
 * where Repeat sets the timetable and Update schedules each clip. Awake turns the designer's names
 * into clips and builds the source ring before Start may play the first one. Random choices mostly
 * go through Pick, whose null result for an empty list makes the play methods do nothing.
 */
#include "game/Common/Sound/SoundPlayer.h"

#include "game/Common/Sound/Loudness.h"
#include "platform/app/Random.h"
#include "platform/app/Time.h"
#include "platform/async/Log.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/AssetDatabase.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cmath>

namespace Quillon {

QUILLON_REFLECT(SoundPlayer, base<Sound>(), field("sounds", &SoundPlayer::soundNames),
                field("alternativeSounds", &SoundPlayer::alternativeSoundNames),
                field("endSounds", &SoundPlayer::endSoundNames),
                field("pitchVariation", &SoundPlayer::pitchVariation), field("pitch", &SoundPlayer::pitch),
                field("playOnStart", &SoundPlayer::playOnStart),
                field("bufferSize", &SoundPlayer::bufferSize))

void SoundPlayer::ResolveClips(const std::vector<std::string>& names, std::vector<AudioClipPtr>& clips,
                               const char* field) {
    const std::string& root = sceneObject().manager().assets().root();
    for (const std::string& name : names) {
        try {
            clips.push_back(AudioClipLibrary::Get(root, name));
        } catch (const std::exception& e) {
            // A name that fails to load is logged and skipped, so the other clips still play and
            // the clip list can be shorter than the name list.
            Log::Error(ToString() + ": field \"" + field + "\": " + e.what());
        }
    }
}

void SoundPlayer::Awake() {
    ResolveClips(soundNames, sounds, "sounds");
    ResolveClips(alternativeSoundNames, alternativeSounds, "alternativeSounds");
    ResolveClips(endSoundNames, endSounds, "endSounds");
    Initialize();
    // Counts from 1 because Initialize already supplied the object's own source: a bufferSize of 3
    // adds two, and 1 or less adds none.
    for (int i = 1; i < bufferSize; ++i) {
        AddAudioSource();
    }
}

void SoundPlayer::Start() {
    _ending = false;
    _isRepeating = false;
    if (playOnStart) {
        PlayClip(RandomClip(), true);
    }
}

void SoundPlayer::Update() {
    if (_ending && !Audio()->isPlaying()) {
        // Never the last end clip, unless it is the only one.
        const int last = static_cast<int>(endSounds.size()) - 1;
        PlayClip(endSounds[static_cast<std::size_t>(Random::Range(0, last))], true);
        _ending = false;
    }
    // Schedules half a delay ahead, so the start time follows the audio clock and not the frame
    // rate. With a delay of 0.4 and a next time of 10.0, the clip is scheduled once the clock
    // passes 9.8, and the following one, due at 10.4, after 10.2. At most one clip is scheduled
    // per frame.
    if (_isRepeating && AudioSettings::dspTime() + _repeatDelay * 0.5 > _nextClipTime) {
        AudioSource& current = *Audio();
        current.clip(RandomClip());
        current.pitch(RandomPitch());
        current.PlayScheduled(_nextClipTime);
        _lastClipTime = _nextClipTime;
        _nextClipTime += _repeatDelay;
        // With several sources, the next clip goes to another source and leaves this one playing.
        MoveToNextAudio();
    }
    _elapsed += Time::deltaTime();
}

AudioClipPtr SoundPlayer::Pick(const std::vector<AudioClipPtr>& clips, const char* what) {
    if (clips.empty()) {
        // Compares the text, not the pointer, so each label warns once per player.
        if (std::find(_warnedEmpty.begin(), _warnedEmpty.end(), what) == _warnedEmpty.end()) {
            _warnedEmpty.emplace_back(what);
            Log::Warning(ToString() + ": no clips in \"" + what + "\", nothing plays");
        }
        return nullptr;
    }
    // Relies on Range leaving out its upper bound: 3 clips give an index from 0 to 2.
    return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

AudioClipPtr SoundPlayer::RandomClip() {
    return Pick(sounds, "sounds");
}

float SoundPlayer::RandomPitch() const {
    // Spreads evenly around `pitch`: with pitch 1, variation 0.1 and a random value of 0.25 the
    // result is 0.95.
    return pitch - pitchVariation + 2 * pitchVariation * Random::value();
}

void SoundPlayer::Play(bool oneShot) {
    PlayClip(RandomClip(), oneShot);
}

void SoundPlayer::PlayClip(AudioClipPtr clip, bool oneShot) {
    PlayClip(std::move(clip), _currentVolume, RandomPitch(), oneShot);
}

void SoundPlayer::PlayClip(AudioClipPtr clip, float volume, bool oneShot) {
    PlayClip(std::move(clip), volume, RandomPitch(), oneShot);
}

void SoundPlayer::PlayClip(AudioClipPtr clip, float volume, float clipPitch, bool oneShot) {
    // Returns before touching the source, so an empty list leaves its pitch and volume as they
    // were.
    if (!clip) {
        return;
    }
    AudioSource& current = *Audio();
    current.pitch(clipPitch);
    Loudness::SetLoudness(current, volume);
    if (oneShot) {
        current.PlayOneShot(std::move(clip));
    } else {
        current.clip(std::move(clip));
        current.Play();
    }
}

void SoundPlayer::PlayAlternative() {
    PlayClip(Pick(alternativeSounds, "alternativeSounds"), true);
}

void SoundPlayer::PlayRandomClip(const std::vector<AudioClipPtr>& clips, bool oneShot) {
    // All lists passed here share one label, so only the first empty one is logged.
    PlayClip(Pick(clips, "the clip list"), oneShot);
}

void SoundPlayer::PlayDelayed(float delay) {
    AudioSource& current = *Audio();
    AudioClipPtr clip = RandomClip();
    if (!clip) {
        return;
    }
    // Unlike PlayClip, this sets neither pitch nor volume; the source keeps the ones it last had.
    current.clip(std::move(clip));
    current.PlayDelayed(delay);
}

void SoundPlayer::Repeat(double delay, double startDelay) {
    if (_isRepeating) {
        return;
    }
    // The negated test also rejects NaN.
    if (!(delay > 0)) {
        // A delay of 0 would schedule a clip on every frame for ever.
        Log::Warning(ToString() + ": Repeat needs a delay above 0, got " + std::to_string(delay) +
                     "; ignored");
        return;
    }
    _isRepeating = true;
    _repeatDelay = delay;
    _nextClipTime = AudioSettings::dspTime() + (std::isfinite(startDelay) ? startDelay : 0.0);
    // Update sets only clip and pitch on the sources, so their volumes are brought into line here.
    ApplyVolume();
    // Keeps the spacing across a stop and restart. If the last clip was due at 10.0 and a repeat
    // with delay 1 begins at 10.3, the gap of 0.3 is too short and the next clip moves to 11.3.
    if (_nextClipTime - _lastClipTime < _repeatDelay) {
        _nextClipTime += _repeatDelay;
    }
}

void SoundPlayer::StopRepeating() {
    // Ends further scheduling only; a clip already handed to the audio clock is not cancelled
    // here.
    _isRepeating = false;
}

void SoundPlayer::Stop() {
    Audio()->Stop();
}

void SoundPlayer::End() {
    // Update indexes endSounds without checking for an empty list, so the flag may only be set
    // when there is a clip.
    if (!endSounds.empty()) {
        _ending = true;
    }
}

bool SoundPlayer::IsPlaying() {
    return Audio()->isPlaying();
}

} // namespace Quillon
