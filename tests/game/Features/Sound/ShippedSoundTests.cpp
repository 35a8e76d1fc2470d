/*
 * Plays one level of the real game without a window, on autoplay, and checks that its music, gun
 * and zombies can be heard. A callback reads the music state once the game has started and then
 * watches the mixer. The checks follow after the host has returned.
 */
#include "game/Common/Sound/SoundPlayer.h"
#include "game/Core/Boot/GameHost.h"
#include "platform/app/Application.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "support/LogCapture.h"
#include "support/SceneLookup.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <map>

namespace Quillon {
namespace {

TEST(TheShippedGame, SoundsItsMusicShotsAndZombiesThroughALevelOfAutoplay) {
    Testing::TempDirectory data;
    Testing::LogCapture log;
    GameHostOptions options;
    options.headless = true;
    options.autoplay = true;
    options.levels = 1;
    // A fixed seed, so that runs do not differ in their random choices.
    options.seed = 5;
    options.seconds = 300.0;
    options.assetRoot = QUILLON_SOURCE_DIR "/assets";
    options.dataDir = data.path();
    std::map<std::string, int> started;
    bool musicLooping = false;
    float musicVolume = 1;
    options.onStarted = [&](Application& application) {
        // The music starts with the core scene, before this: it must be looping by now.
        auto& music = Testing::GetLoadedComponent<SoundPlayer>(application.scenes(), "Sounds/Music");
        // Copied into locals, because the scene's objects are not there to be asked after the host
        // has returned.
        musicLooping =
            music.IsPlaying() && music.Audio()->loop() && music.Audio()->clip()->name() == "MusicLoop";
        musicVolume = music.Audio()->volume();
        // Set after the music has begun, so its first start is not among the counted clips.
        AudioMixer::instance().voiceObserver(
            [&](const AudioSource&, const AudioClip& clip) { ++started[clip.name()]; });
    };
    ASSERT_EQ(RunGameHost(options), 0);
    // Adds up the clips whose name begins with the prefix, so numbered variants count as one
    // sound.
    auto count = [&](const std::string& prefix) {
        int n = 0;
        for (const auto& [name, times] : started) {
            n += name.starts_with(prefix) ? times : 0;
        }
        return n;
    };
    EXPECT_TRUE(musicLooping);
    EXPECT_LT(musicVolume, 0.2f); // low under the effects
    EXPECT_GE(count("BarrelSpin"), 1);
    EXPECT_GE(count("Gunfire"), 10);
    EXPECT_GE(count("Hit"), 1);
    EXPECT_GE(count("ZombieDeath"), 1);
    EXPECT_GE(count("ZombieGroan"), 1);
    // Looks through lines of any severity, so a mere warning about a clip fails the test too.
    for (const auto& line : log.lines()) {
        EXPECT_EQ(line.text.find("clip"), std::string::npos) << line.text;
    }
}

} // namespace
} // namespace Quillon
