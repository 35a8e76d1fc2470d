/*
 * Checks that the application loop advances the audio mixer by one frame of samples per frame,
 * even while game time is paused.
 */
#include "platform/app/Application.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

TEST(TheHeadlessLoop, MixesOneFrameOfSamplesPerFrameOnTheNullDevice) {
    ApplicationSettings settings;
    settings.targetFrameRate = 50; // 960 samples a frame
    Application application(settings);
    EXPECT_EQ(AudioMixer::instance().device().name(), "null");
    application.scenes().LoadSceneFromString("Test", R"({"objects": []})");
    auto& source = application.scenes().CreateObject("Speaker").AddComponent<AudioSource>();
    // Of the 2000 samples two frames play 1920, so 80 remain and the source is still playing; the
    // third frame, ending at 2880, finishes it.
    source.PlayOneShot(std::make_shared<const AudioClip>("Blip", std::vector<float>(2000, 0.1f)));
    application.RunFrames(2);
    EXPECT_EQ(AudioMixer::instance().sampleTime(), 1920);
    EXPECT_TRUE(source.isPlaying());
    application.timeScale(0); // paused, sound goes on
    application.RunFrame();
    EXPECT_EQ(AudioMixer::instance().sampleTime(), 2880);
    EXPECT_FALSE(source.isPlaying());
}

} // namespace
} // namespace Quillon
