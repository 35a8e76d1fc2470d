/*
 * Drives audio sources and the mixer frame by frame on a null device and checks the samples,
 * voices and clock that result. Mixer and clip library are global, so AudioWorld wipes both before
 * and after its use. A typical test creates a source, starts a clip, records while frames run, and
 * compares the samples with positions worked out from the 48000 Hz rate. Clips hold one constant
 * value or a ramp, so silence, level and position can be read straight from the output.
 */
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "support/SceneLoop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Quillon {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A scene loop with the mixer on its null device, mixed after each frame as the Application does.
class AudioWorld {
public:
    AudioWorld() {
        AudioMixer::instance().Reset();
        AudioClipLibrary::Clear();
        loop.EmptyScene();
    }
    // This body runs before the loop member is destroyed, so the mixer is reset while the loop
    // still exists.
    ~AudioWorld() {
        AudioMixer::instance().Reset();
        AudioClipLibrary::Clear();
    }

    AudioSource& Source(const char* name = "Speaker") {
        auto& source = loop.scenes().CreateObject(name).AddComponent<AudioSource>();
        source.playOnAwake(false);
        return source;
    }
    void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame(kFrame);
            AudioMixer::instance().Frame(kFrame);
        }
    }
    AudioMixer& mixer() { return AudioMixer::instance(); }

    Testing::SceneLoop loop;
};

AudioClipPtr Constant(const char* name, std::size_t samples, float value) {
    return std::make_shared<const AudioClip>(name, std::vector<float>(samples, value));
}

// Returns the vector's size when everything is silent, so a silent recording cannot pass for one
// that starts at sample 0.
std::size_t FirstSounding(const std::vector<float>& mixed) {
    auto it = std::find_if(mixed.begin(), mixed.end(), [](float s) { return s != 0.0f; });
    return static_cast<std::size_t>(it - mixed.begin());
}

// Compares with exactly zero, so a faded sample still counts as sounding.
std::size_t SoundingCount(const std::vector<float>& mixed) {
    return static_cast<std::size_t>(
        std::count_if(mixed.begin(), mixed.end(), [](float s) { return s != 0.0f; }));
}

float Peak(const std::vector<float>& mixed) {
    float peak = 0;
    for (float s : mixed) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

TEST(TheNullDevice, MixesExactlyTheFramesLengthOfSamplesCarryingTheFraction) {
    struct Case {
        double frame;
        int frames;
        std::int64_t samples;
    };
    // At 1/144 s a frame owes 48000 / 144 = 333.33 samples. Dropping the fraction would give 333 *
    // 144 = 47952 after one second instead of 48000. The 1/7 s row owes 6857.14 a frame and must
    // reach 144000 after 21 frames.
    for (const Case& c :
         {Case{1.0 / 60, 60, 48000}, Case{1.0 / 144, 144, 48000}, Case{1.0 / 7, 21, 144000}}) {
        AudioMixer::instance().Reset();
        for (int i = 0; i < c.frames; ++i) {
            AudioMixer::instance().Frame(c.frame);
        }
        EXPECT_EQ(AudioMixer::instance().sampleTime(), c.samples) << "frame " << c.frame;
        EXPECT_DOUBLE_EQ(AudioSettings::dspTime(), static_cast<double>(c.samples) / AudioClip::kSampleRate);
    }
}

TEST(AudioSources, EndAOneShotOnceItsClipHasPlayed) {
    AudioWorld world;
    AudioSource& source = world.Source();
    source.PlayOneShot(Constant("Blip", 4800, 0.25f)); // 0.1 s
    EXPECT_TRUE(source.isPlaying());
    world.RunFrames(5); // 4000 samples
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(world.mixer().voiceCount(), 1u);
    // Seven frames make 5600 samples, past the clip's 4800.
    world.RunFrames(2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(world.mixer().voiceCount(), 0u);
}

TEST(AudioSources, StartAScheduledOrDelayedClipOnTheExactAudioClockSample) {
    AudioWorld world;
    world.RunFrames(3); // the clock is not at 0
    AudioSource& scheduled = world.Source("Scheduled");
    scheduled.clip(Constant("Tick", 480, 0.5f));
    // Three frames of 800 samples put the clock at 2400, so a start measured from zero instead of
    // from now would land on the wrong sample.
    const std::int64_t now = world.mixer().sampleTime();
    scheduled.PlayScheduled(AudioSettings::dspTime() + 0.25);
    EXPECT_TRUE(scheduled.isPlaying()); // scheduled counts as playing

    world.mixer().StartRecording();
    world.RunFrames(30);
    const std::vector<float> mixed = world.mixer().StopRecording();
    EXPECT_EQ(FirstSounding(mixed), static_cast<std::size_t>(12000)); // 0.25 s after `now`
    EXPECT_EQ(SoundingCount(mixed), 480u);
    EXPECT_EQ(world.mixer().sampleTime() - now, static_cast<std::int64_t>(mixed.size()));

    AudioSource& delayed = world.Source("Delayed");
    delayed.clip(Constant("Tock", 480, 0.5f));
    delayed.PlayDelayed(0.1f);
    // No frame runs between the call and the recording, so index 0 is the moment of the call and
    // 0.1 s is index 4800.
    world.mixer().StartRecording();
    world.RunFrames(10);
    EXPECT_EQ(FirstSounding(world.mixer().StopRecording()), 4800u);
}

TEST(TheMixer, ResamplesByPitchAndScalesBySourceAndListenerVolume) {
    struct Case {
        const char* what;
        float pitch;
        float volume;
        float listener;
        bool mute;
        std::size_t samples;
        float peak;
    };
    // The expected count is the clip's 2400 samples divided by the pitch, and the peak is 0.5
    // times both volumes. For example, 2400 / 0.5 = 4800 samples, and 0.5 * 0.5 * 0.5 = 0.125.
    const Case cases[] = {
        {"as recorded", 1.0f, 1.0f, 1.0f, false, 2400, 0.5f},
        {"pitch 2 plays in half the samples", 2.0f, 1.0f, 1.0f, false, 1200, 0.5f},
        {"pitch 0.5 plays in twice the samples", 0.5f, 1.0f, 1.0f, false, 4800, 0.5f},
        {"volume 0.5 halves the amplitude", 1.0f, 0.5f, 1.0f, false, 2400, 0.25f},
        {"the listener volume scales everything", 1.0f, 1.0f, 0.5f, false, 2400, 0.25f},
        {"both multiply", 1.0f, 0.5f, 0.5f, false, 2400, 0.125f},
        {"mute silences", 1.0f, 1.0f, 1.0f, true, 0, 0.0f},
    };
    for (const Case& c : cases) {
        AudioWorld world;
        AudioSource& source = world.Source();
        source.clip(Constant("Tone", 2400, 0.5f));
        source.pitch(c.pitch);
        source.volume(c.volume);
        source.mute(c.mute);
        // The listener's volume is not tied to one source, so each row sets it rather than rely on
        // what the row before left.
        AudioListener::volume(c.listener);
        source.Play();
        world.mixer().StartRecording();
        // 16000 samples, more than the longest row's 4800, so each clip has ended by the last
        // check. The muted one ends too: mute silences a voice without holding it back.
        world.RunFrames(20);
        const std::vector<float> mixed = world.mixer().StopRecording();
        // The last interpolated sample fades towards the silence after the clip.
        EXPECT_NEAR(static_cast<double>(SoundingCount(mixed)), static_cast<double>(c.samples), 1.0) << c.what;
        EXPECT_FLOAT_EQ(Peak(mixed), c.peak) << c.what;
        EXPECT_FALSE(source.isPlaying()) << c.what;
    }
}

TEST(TheMixer, SoftClipsALoudSumWithoutPassingFullScale) {
    AudioWorld world;
    for (const char* name : {"A", "B", "C"}) {
        // The three start on the same sample and add up to 3 * 0.6 = 1.8, well above full scale.
        world.Source(name).PlayOneShot(Constant("Loud", 480, 0.6f));
    }
    world.mixer().StartRecording();
    world.RunFrames(1);
    const std::vector<float> mixed = world.mixer().StopRecording();
    EXPECT_GT(mixed[0], 0.9f); // 1.8 bent, not cut to a lower level
    EXPECT_LT(mixed[0], 1.0f);
}

TEST(AudioSources, LoopTheirClipWrappingPastItsEnd) {
    AudioWorld world;
    AudioSource& source = world.Source();
    std::vector<float> ramp(1000);
    for (std::size_t i = 0; i < ramp.size(); ++i) {
        // The rising value tells the position in the clip. Only sample 0 is zero, so a zero at
        // index 1000 shows the wrap.
        ramp[i] = static_cast<float>(i) / 2000.0f;
    }
    source.clip(std::make_shared<const AudioClip>("Ramp", ramp));
    source.loop(true);
    source.Play();
    world.mixer().StartRecording();
    world.RunFrames(3); // 2400 samples: the clip two and a half times
    const std::vector<float> mixed = world.mixer().StopRecording();
    EXPECT_TRUE(source.isPlaying());
    // 2400 samples into a 1000-sample loop leave the position at 400: time counts within the clip,
    // not since Play.
    EXPECT_NEAR(source.time(), 400.0 / AudioClip::kSampleRate, 1e-9);
    EXPECT_FLOAT_EQ(mixed[1000], 0.0f);
    EXPECT_FLOAT_EQ(mixed[2010], ramp[10]);
    source.loop(false);
    // From position 400 there are 600 samples left, and two frames mix 1600.
    world.RunFrames(2);
    EXPECT_FALSE(source.isPlaying());
}

TEST(AudioSources, StopEndsTheClipAndItsOneShotsAndPlayRestartsOnlyTheClip) {
    AudioWorld world;
    AudioSource& source = world.Source();
    source.clip(Constant("Music", 48000, 0.1f));
    source.Play();
    source.PlayOneShot(Constant("Shot", 48000, 0.1f));
    world.RunFrames(6);
    EXPECT_NEAR(source.time(), 0.1, 1e-9);
    // Play replaces the clip's own voice instead of adding one: the count stays at 2 and the time
    // falls from 0.1 to 0.
    source.Play();
    EXPECT_EQ(world.mixer().voiceCount(), 2u); // the one-shot goes on
    EXPECT_DOUBLE_EQ(source.time(), 0.0);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(world.mixer().voiceCount(), 0u);
}

TEST(AudioSources, KeepVolumeAndPitchInRangeAndLeaveNoVoiceWhenDestroyedOrDisabled) {
    AudioWorld world;
    AudioSource& source = world.Source();
    // Values out of range are clamped, not refused: pitch 0 becomes kMinPitch, volume 1.7 becomes
    // 1 and NaN becomes 0.
    source.pitch(0.0f);
    EXPECT_FLOAT_EQ(source.pitch(), AudioSource::kMinPitch);
    source.volume(1.7f);
    EXPECT_FLOAT_EQ(source.volume(), 1.0f);
    source.volume(std::nanf(""));
    EXPECT_FLOAT_EQ(source.volume(), 0.0f);

    // Two seconds long, so the voice cannot have ended by itself when the count is checked.
    source.PlayOneShot(Constant("Long", 96000, 0.1f));
    source.enabled(false);
    EXPECT_EQ(world.mixer().voiceCount(), 0u);
    source.enabled(true);
    source.PlayOneShot(Constant("Long", 96000, 0.1f));
    world.loop.scenes().Destroy(source.sceneObject());
    world.RunFrames(2);
    EXPECT_EQ(world.mixer().voiceCount(), 0u);
}

TEST(AudioSources, PlayOnAwakeFromTheirDesignerFields) {
    AudioWorld world;
    // The scene refers to its clip by name, so the library has to hold it before the scene is
    // loaded.
    AudioClipLibrary::Add(Constant("Hum", 48000, 0.2f));
    world.loop.LoadScene("Room", R"({"objects": [{"name": "Radio", "components": [{"type": "AudioSource",
        "clip": "Hum", "volume": 0.5, "pitch": 1.5, "loop": true, "spatialBlend": 0.75, "rolloffMode": "Linear",
        "maxDistance": 40}]}]})");
    auto& radio = world.loop.Get<AudioSource>("Radio");
    // The test calls neither Play nor RunFrames: loading the scene is enough to start the clip.
    EXPECT_TRUE(radio.isPlaying());
    EXPECT_FLOAT_EQ(radio.volume(), 0.5f);
    EXPECT_FLOAT_EQ(radio.pitch(), 1.5f);
    EXPECT_TRUE(radio.loop());
    EXPECT_FLOAT_EQ(radio.spatialBlend(), 0.75f);
    EXPECT_EQ(radio.rolloffMode(), AudioRolloffMode::Linear);
    EXPECT_FLOAT_EQ(radio.maxDistance(), 40.0f);
    ASSERT_TRUE(radio.clip());
    EXPECT_EQ(radio.clip()->name(), "Hum");
}

} // namespace
} // namespace Quillon
