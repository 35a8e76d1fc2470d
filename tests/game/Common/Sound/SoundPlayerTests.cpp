/*
 * Plays sounds in a simulated world and checks which voices start, on which source, when and how
 * loud. SoundWorld fills the shared clip library with short synthetic clips, has the mixer report
 * each started voice into a list, and builds a player from JSON fields. Tests call the player, run
 * frames so that audio time moves on, then compare the list and the source settings. They cover
 * the loudness scale, the ring of sources, random pitch and clip choice, end clips, repeating, and
 * cross fades between two sources.
 */
#include "game/Common/Sound/Loudness.h"
#include "game/Common/Sound/SoundPlayer.h"
#include "platform/app/Random.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Quillon {
namespace {

// Length is given in samples: at 48000 a second the default 4800 last 0.1 s. The samples hold a
// constant level, since the tests look at timing and settings, not at the waveform.
AudioClipPtr Clip(const char* name, std::size_t samples = 4800) {
    return std::make_shared<const AudioClip>(name, std::vector<float>(samples, 0.1f));
}

// A headless world with clips "A", "B", "C" (0.1 s), "EndA", "EndB" (0.05 s) and "Music" (1 s),
// and a record of every voice the mixer starts.
class SoundWorld {
public:
    SoundWorld() {
        // The library is shared by the whole process, so it is emptied here and again in the
        // destructor to keep one test's clips out of the next.
        AudioClipLibrary::Clear();
        for (const char* name : {"A", "B", "C"}) {
            AudioClipLibrary::Add(Clip(name));
        }
        AudioClipLibrary::Add(Clip("EndA", 2400));
        AudioClipLibrary::Add(Clip("EndB", 2400));
        AudioClipLibrary::Add(Clip("Music", 48000));
        // The callback captures this, so a SoundWorld has to stay at the address where it was
        // built.
        AudioMixer::instance().voiceObserver([this](const AudioSource& source, const AudioClip& clip) {
            started.push_back({&source, clip.name()});
        });
    }
    ~SoundWorld() { AudioClipLibrary::Clear(); }

    // A player object "Player" with its own source at `volume` and the given player fields.
    SoundPlayer& Player(const std::string& fields, const std::string& sourceFields = R"("volume": 1)") {
        // Both arguments are pasted into the JSON as text after a comma, so each must hold at
        // least one member and no trailing comma. With playOnAwake off, the source does not start
        // a voice of its own that would end up in the record.
        world.LoadScene("Sounds", R"({"objects": [{"name": "Player", "components": [
            {"type": "AudioSource", "playOnAwake": false, )" +
                                      sourceFields + R"(}, {"type": "SoundPlayer", )" + fields + "}]}]}");
        return world.Get<SoundPlayer>("Player");
    }

    struct Started {
        // Kept for identity: tests compare it to see whether two voices used the same source.
        const AudioSource* source;
        std::string clip;
    };
    // Declared before the world so that it outlives it, as the mixer's callback appends to it.
    std::vector<Started> started;
    Testing::SceneTestWorld world;
};

TEST(Loudness, WritesAClampedPerceptualVolumeAndReadsItBack) {
    // The two exponents are inverses, 1.661 × 0.602 being about 1, which is why a loudness that is
    // written can be read back.
    EXPECT_NEAR(Loudness::Exponents::set, 1.661f, 1e-3f);
    EXPECT_NEAR(Loudness::Exponents::get, 0.602f, 1e-3f);
    struct Case {
        float loudness;
        float volume;
    };
    Testing::SceneTestWorld world;
    world.EmptyScene();
    auto& source = world.scenes().CreateObject("Speaker").AddComponent<AudioSource>();
    // Volume is the loudness clamped to 0..1 and raised to the power 1.661: 0.5 becomes 0.3162,
    // 1.5 counts as 1 and -0.2 as 0. NaN has to end up as silence and not reach the source.
    for (const Case& c : {Case{1.5f, 1.0f}, Case{-0.2f, 0.0f}, Case{std::nanf(""), 0.0f}, Case{0.5f, 0.3162f},
                          Case{1.0f, 1.0f}}) {
        EXPECT_NEAR(Loudness::SetLoudness(source, c.loudness), c.volume, 1e-4f) << c.loudness;
        EXPECT_NEAR(source.volume(), c.volume, 1e-4f) << c.loudness;
    }
    source.volume(0.316f);
    EXPECT_NEAR(Loudness::GetLoudness(source), 0.5f, 1e-3f);
    Loudness::Listener(0.5f);
    EXPECT_NEAR(AudioListener::volume(), 0.3162f, 1e-4f);
    EXPECT_NEAR(Loudness::Listener(), 0.5f, 1e-4f);
    Loudness::Listener(std::nanf(""));
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f);
}

TEST(SoundPlayers, WithABufferOfThreeHaveThreeSourcesWithTheFirstOnesSettings) {
    SoundWorld sounds;
    SoundPlayer& player = sounds.Player(
        R"("sounds": ["A"], "bufferSize": 3)",
        R"("volume": 0.5, "pitch": 1.25, "spatialBlend": 0.6, "minDistance": 2, "maxDistance": 80,
           "dopplerLevel": 0.3, "rolloffMode": "Linear", "ignoreListenerPause": true, "bypassEffects": true)");
    const auto& list = player.AudioList();
    // The scene supplies one source, so the player has added the other two and must have copied
    // the settings of the first to them.
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(player.sceneObject().GetComponents<AudioSource>().size(), 3u);
    const float loudness = Loudness::GetLoudness(*list[0]);
    // The player reports its volume on the loudness scale: a source volume of 0.5 reads as about
    // 0.66.
    EXPECT_NEAR(player.Volume(), loudness, 1e-5f);
    for (AudioSource* source : list) {
        EXPECT_NEAR(Loudness::GetLoudness(*source), loudness, 1e-5f);
        EXPECT_FLOAT_EQ(source->pitch(), 1.25f);
        EXPECT_FLOAT_EQ(source->spatialBlend(), 0.6f);
        EXPECT_FLOAT_EQ(source->minDistance(), 2.0f);
        EXPECT_FLOAT_EQ(source->maxDistance(), 80.0f);
        EXPECT_FLOAT_EQ(source->dopplerLevel(), 0.3f);
        EXPECT_EQ(source->rolloffMode(), AudioRolloffMode::Linear);
        EXPECT_TRUE(source->ignoreListenerPause());
        EXPECT_FALSE(source->ignoreListenerVolume());
        EXPECT_TRUE(source->bypassEffects());
    }
    EXPECT_EQ(player.Audio(), list[0]);
    EXPECT_EQ(player.NextAudio(), list[1]);
    player.MoveToNextAudio();
    player.MoveToNextAudio();
    // The sources form a ring. Two moves make the third one current, and the next after that wraps
    // round to the first.
    EXPECT_EQ(player.NextAudio(), list[0]);
}

TEST(SoundPlayers, PlayEveryClipAtAPitchWithinTheVariationAndPickAmongTheirClips) {
    SoundWorld sounds;
    // A fixed seed makes the 300 draws the same on each run, so the spread and the set of clips
    // cannot fail by chance.
    Random::InitState(11);
    SoundPlayer& player = sounds.Player(R"("sounds": ["A", "B", "C"], "pitch": 1, "pitchVariation": 0.1)");
    float low = 2, high = 0;
    for (int i = 0; i < 300; ++i) {
        player.Play(true);
        const float pitch = player.Audio()->pitch();
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
        low = std::min(low, pitch);
        high = std::max(high, pitch);
    }
    // The full range from 0.9 to 1.1 is 0.2 wide; demanding 0.15 rules out a variation that hardly
    // moves.
    EXPECT_GT(high - low, 0.15f); // it does vary
    std::set<std::string> clips;
    for (const auto& s : sounds.started) {
        clips.insert(s.clip);
    }
    EXPECT_EQ(clips, (std::set<std::string>{"A", "B", "C"}));
}

TEST(SoundPlayers, PlayTheFirstOfTwoEndClipsOnceTheCurrentClipHasFinished) {
    // A random pick between the two end clips could hit "EndA" by luck under one seed, but hardly
    // under eight.
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SoundWorld sounds;
        Random::InitState(seed);
        SoundPlayer& player = sounds.Player(R"("sounds": ["A"], "endSounds": ["EndA", "EndB"])");
        sounds.world.RunFrame(); // started
        player.Play(true);
        player.End();
        // Three frames are 0.05 s, half of "A". The six after them bring it to 0.15 s, past its
        // end, when the end clip must have started.
        sounds.world.RunFrames(3); // "A" (0.1 s) still sounds
        ASSERT_EQ(sounds.started.size(), 1u);
        sounds.world.RunFrames(6);
        ASSERT_EQ(sounds.started.size(), 2u) << "seed " << seed;
        EXPECT_EQ(sounds.started[1].clip, "EndA") << "seed " << seed;
        // Ten frames, about 0.17 s, outlast the 0.05 s end clip, so a second one would have shown
        // up by now.
        sounds.world.RunFrames(10);
        EXPECT_EQ(sounds.started.size(), 2u); // once
    }
}

TEST(SoundPlayers, RepeatOnTheAudioClockAlternatingOverTheirSources) {
    SoundWorld sounds;
    SoundPlayer& player = sounds.Player(R"("sounds": ["A"], "bufferSize": 2)");
    sounds.world.RunFrames(1);
    player.Repeat(0.5, 0);
    const double first = player.NextClipTime();
    EXPECT_NEAR(first, AudioSettings::dspTime() + 0.5, 1e-9); // one delay past the last clip (at 0)
    player.Repeat(0.25, 3);                                   // already repeating: nothing changes
    EXPECT_DOUBLE_EQ(player.NextClipTime(), first);

    sounds.world.RunFor(2.0);
    ASSERT_GE(sounds.started.size(), 4u);
    for (std::size_t i = 1; i < sounds.started.size(); ++i) {
        // With two sources taken in turn, neighbouring clips never share one, so a clip's tail is
        // not cut off by the next start.
        EXPECT_NE(sounds.started[i].source, sounds.started[i - 1].source) << i;
    }
    // Scheduled one delay apart.
    const double last = player.LastClipTime();
    // Measured between scheduled times, not frames, hence the tiny tolerance: n clips span n - 1
    // delays, so four would span 1.5 s.
    EXPECT_NEAR(last - first, 0.5 * static_cast<double>(sounds.started.size() - 1), 1e-9);

    player.StopRepeating();
    const std::size_t scheduled = sounds.started.size();
    sounds.world.RunFor(1.0);
    EXPECT_EQ(sounds.started.size(), scheduled);
    // A restart right after the last scheduled clip keeps one delay from it.
    player.Repeat(0.5, 0);
    EXPECT_GE(player.NextClipTime(), last + 0.5 - 1e-9);
}

TEST(SoundPlayers, IgnoreARepeatWithoutAPositiveDelay) {
    SoundWorld sounds;
    SoundPlayer& player = sounds.Player(R"("sounds": ["A"])");
    // NaN is listed because comparisons with it are false: a guard written as "delay <= 0" would
    // let it through.
    for (double delay : {0.0, -1.0, std::nan("")}) {
        player.Repeat(delay, 0);
        EXPECT_FALSE(player.IsRepeating()) << delay;
    }
    EXPECT_TRUE(sounds.world.log().Contains("Repeat needs a delay above 0"));
    // Half a second of frames, to show that no clip was scheduled in spite of the refusal.
    sounds.world.RunFrames(30);
    EXPECT_TRUE(sounds.started.empty());
}

TEST(SoundPlayers, WithNoClipsPlayNothingAndSayItOnce) {
    SoundWorld sounds;
    SoundPlayer& player = sounds.Player(R"("sounds": [], "endSounds": [])");
    player.Play(true);
    player.Play(false);
    player.PlayDelayed(0.2f);
    player.PlayAlternative();
    // An empty list handed in by the caller must be as harmless as empty fields.
    player.PlayRandomClip({}, true);
    player.End();
    player.Repeat(0.1, 0);
    sounds.world.RunFrames(20);
    EXPECT_TRUE(sounds.started.empty());
    EXPECT_FALSE(player.IsPlaying());
    int said = 0;
    for (const auto& line : sounds.world.log().lines()) {
        said += line.text.find("no clips in \"sounds\"") != std::string::npos ? 1 : 0;
    }
    // Several of these calls find "sounds" empty, yet the message may appear once. The alternative
    // list has a message of its own.
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(sounds.world.log().Contains("no clips in \"alternativeSounds\""));
}

TEST(SoundChannels, CrossFadeFromTheCurrentVolumeToTheNewClipOverTheTime) {
    SoundWorld sounds;
    SoundPlayer& player = sounds.Player(R"("sounds": ["A"])", R"("volume": 0.8)");
    AudioSource* old = player.Audio();
    player.PlayLoop(AudioClipLibrary::Get("", "Music"));
    // Set after the loop has started, so the fade is known to begin at 0.8.
    old->volume(0.8f);
    player.CrossFade(AudioClipLibrary::Get("", "A"), 2.0f);
    ASSERT_EQ(player.AudioList().size(), 2u);
    AudioSource* incoming = player.NextAudio();
    EXPECT_TRUE(incoming->isPlaying());
    EXPECT_TRUE(incoming->loop());
    sounds.world.RunFrames(59); // one second in, counting the frame it started in
    // Halfway through the 2 s fade both sources stand at 0.8 × 0.5 = 0.4: the change is linear and
    // the two volumes add up to the starting one.
    EXPECT_NEAR(old->volume(), 0.4f, 0.01f);
    EXPECT_NEAR(incoming->volume(), 0.4f, 0.01f);
    // Brings the total to about 2.1 s, past the end of the fade, when the roles have swapped.
    sounds.world.RunFor(1.1);
    EXPECT_FALSE(old->isPlaying());
    EXPECT_TRUE(old->mute());
    EXPECT_EQ(player.Audio(), incoming);
    EXPECT_NEAR(incoming->volume(), 0.8f, 0.01f);
    EXPECT_TRUE(incoming->isPlaying());
}

TEST(SoundChannels, FinishARunningCrossFadeBeforeTheNextAndSwitchAtOnceWithoutATime) {
    SoundWorld sounds;
    SoundPlayer& player = sounds.Player(R"("sounds": ["A"])", R"("volume": 0.8)");
    AudioSource* first = player.Audio();
    player.PlayLoop(AudioClipLibrary::Get("", "Music"));
    first->volume(0.8f);
    player.CrossFade(AudioClipLibrary::Get("", "B"), 2.0f);
    AudioSource* second = player.NextAudio();
    // Half a second, a quarter of the fade, so the next call surely meets one still running.
    sounds.world.RunFrames(30);
    // A second fade while the first runs: the first ends now (its outgoing source stopped, the
    // incoming current), then the new one fades from there.
    player.CrossFade(AudioClipLibrary::Get("", "C"), 2.0f);
    EXPECT_FALSE(first->mute()); // unmuted again, as the incoming source
    EXPECT_EQ(player.Audio(), second);
    EXPECT_EQ(player.NextAudio(), first);
    EXPECT_EQ(first->clip()->name(), "C");
    EXPECT_TRUE(first->isPlaying());
    sounds.world.RunFor(2.2);
    EXPECT_EQ(player.Audio(), first);
    EXPECT_FALSE(second->isPlaying());

    // Time 0: the incoming source takes the volume at once.
    second->volume(0.0f);
    first->volume(0.6f);
    player.CrossFade(AudioClipLibrary::Get("", "Music"), 0.0f);
    // No frame runs between the call and these checks, so the swap has to be complete when
    // CrossFade returns.
    EXPECT_EQ(player.Audio(), second);
    EXPECT_FLOAT_EQ(second->volume(), 0.6f);
    EXPECT_TRUE(second->isPlaying());
    EXPECT_FALSE(first->isPlaying());
    EXPECT_TRUE(first->mute());
}

TEST(SoundChannels, FadeOutTheCurrentSourceToSilence) {
    SoundWorld sounds;
    SoundPlayer& player = sounds.Player(R"("sounds": ["A"])", R"("volume": 0.8)");
    player.PlayLoop(AudioClipLibrary::Get("", "Music"), 1.0f);
    player.FadeOut(0.5f);
    sounds.world.RunFor(0.25);
    // Halfway through the 0.5 s fade the wide limits merely ask for something between full volume
    // and silence, without fixing the curve.
    EXPECT_GT(player.Audio()->volume(), 0.1f);
    EXPECT_LT(player.Audio()->volume(), 0.9f);
    // 0.65 s in total, beyond the fade's end, so the volume must be exactly 0.
    sounds.world.RunFor(0.4);
    EXPECT_FLOAT_EQ(player.Audio()->volume(), 0.0f);
}

} // namespace
} // namespace Quillon
