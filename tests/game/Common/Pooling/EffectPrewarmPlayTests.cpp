/*
 * Plays six levels with the bot on the shipped assets and checks that the effect pools were
 * prewarmed with the right number of instances. The expected counts come from the prewarm config
 * itself. A hook in the draw phase samples the pools and keeps the peaks, which are compared once
 * the host has returned.
 */
#include "game/Common/Pooling/ObjectPool.h"
#include "game/Core/Boot/GameHost.h"
#include "platform/app/Application.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <string>

namespace Quillon {
namespace {

// What each effect pool held at most over a whole run: instances made, and instances out at once.
struct PoolPeak {
    int made = 0;
    int out = 0;
};

TEST(EffectPrewarm, TheBotsSixLevelsTakeEveryEffectFromItsPrewarmedPoolWithoutMakingMore) {
    // Template name to count, as the shipped prewarm list gives them.
    std::map<std::string, int> prewarmed;
    std::ifstream file(QUILLON_SOURCE_DIR "/assets/config/EffectsPrewarm.json");
    const nlohmann::json config = nlohmann::json::parse(file);
    for (const auto& entry : config.at("list")) {
        // The outer "template" is a reference object and the inner one holds the name. A name
        // listed twice would leave a single entry with the later count.
        prewarmed[entry.at("template").at("template").get<std::string>()] = entry.at("count").get<int>();
    }
    ASSERT_EQ(prewarmed.size(), 4u);
    std::map<std::string, PoolPeak> peaks;
    Testing::TempDirectory data;
    GameHostOptions options;
    options.dataDir = data.path();
    options.assetRoot = QUILLON_SOURCE_DIR "/assets";
    options.seed = 3;
    options.autoplay = true;
    options.levels = 6;
    // The callbacks hold references to locals of this test. That works because RunGameHost returns
    // only after the run, while those locals still exist.
    options.onStarted = [&](Application& application) {
        application.AddHook(LoopPhase::Draw, "effect pool peaks", [&application, &peaks, &prewarmed] {
            for (ObjectPool* pool : application.scenes().FindObjectsOfType<ObjectPool>(true)) {
                const SceneObject* templateObject = pool->Template();
                if (templateObject == nullptr || !prewarmed.count(templateObject->name())) {
                    continue;
                }
                PoolPeak& peak = peaks[templateObject->name()];
                // The maximum is kept because a pool's mark can also fall, for example when
                // prewarming shrinks it.
                peak.made = std::max(peak.made, pool->HighWaterMark());
                // Instances made minus those parked are the ones in use: 5 made with 3 parked
                // means 2 out. An effect taken and returned between two draws is not seen.
                peak.out = std::max(peak.out, pool->HighWaterMark() - pool->Count());
            }
        });
    };
    ASSERT_EQ(RunGameHost(options), 0);
    for (const auto& [name, count] : prewarmed) {
        // Equality catches both a pool that had to grow in play and one that was never filled. A
        // pool that never appeared counts as 0.
        EXPECT_EQ(peaks[name].made, count) << name << ": made before play, and no more during it";
    }
    for (const char* used : {"HitExplosion", "HitBlood", "RiseDust"}) {
        EXPECT_GT(peaks[used].out, 0) << used << " is seen in play";
    }
}

} // namespace
} // namespace Quillon
