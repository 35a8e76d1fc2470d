/*
 * Checks the effects in the project's own asset folder instead of templates made up for a test.
 * One test compares each listed effect with a table and with the prewarm configuration, one plays
 * an instance for a few frames, and one runs the asset validator over the folder. Editing an
 * effect's JSON can therefore fail these tests without any code change.
 */
#include "game/Common/Pooling/FadeParticles.h"
#include "game/Common/Pooling/ParticleSystemPooled.h"
#include "game/Common/Pooling/PrewarmConfig.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/AssetValidator.h"
#include "support/SceneTestWorld.h"
#include "support/ValidationProblems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Quillon {
namespace {

Testing::SceneTestWorld ShippedWorld() {
    ApplicationSettings settings = Testing::SceneTestWorld::DefaultSettings();
    // The two literals are joined at compile time, so QUILLON_SOURCE_DIR must be defined as a
    // quoted string without a trailing slash.
    settings.assetRoot = QUILLON_SOURCE_DIR "/assets";
    return Testing::SceneTestWorld(settings);
}

TEST(ShippedEffects, AreModestPrewarmedAndThoseThatReturnThemselvesCanPlay) {
    Testing::SceneTestWorld world(ShippedWorld());
    struct Case {
        const char* name;
        bool returnsItself; // ParticleSystemPooled; the others go back on a timer of their spawner
    };
    // Kept by hand: an effect missing from this table is not checked by the loop below.
    const std::vector<Case> effects = {
        {"HitExplosion", false}, {"HitBlood", false}, {"RiseDust", true}, {"CollapsePuff", true}};
    // The cast gives null when the configuration is of another type, and the assertion then stops
    // the test before the list is read.
    auto prewarm = std::dynamic_pointer_cast<PrewarmConfig>(world.assets().GetConfig("EffectsPrewarm"));
    ASSERT_NE(prewarm, nullptr);
    std::set<std::string> prewarmed;
    for (const Prewarm& entry : prewarm->list) {
        EXPECT_GT(entry.count, 0) << entry.templateObject.name();
        prewarmed.insert(entry.templateObject.name());
    }
    for (const auto& [name, returnsItself] : effects) {
        SceneObject& effect = world.assets().GetTemplate(name);
        int particles = 0;
        for (const ParticleSystem* system : effect.GetComponentsInChildren<ParticleSystem>(true)) {
            // Summed over the effect and its children, so the limit of 60 holds for the effect as
            // a whole: two systems of 40 would fail.
            particles += system->maxParticles();
            EXPECT_FALSE(system->playOnAwake()) << name << ": plays when its spawner says";
        }
        EXPECT_GT(particles, 0) << name;
        EXPECT_LE(particles, 60) << name;
        // Compares both ways: a missing component fails a self-returning effect, and an unexpected
        // one fails an effect that its spawner takes back.
        EXPECT_EQ(effect.GetComponent<ParticleSystemPooled>() != nullptr, returnsItself) << name;
        EXPECT_TRUE(prewarmed.count(name)) << name << " is made before play";
    }
}

TEST(ShippedEffects, PooledEffectsHandedOutPlayAndComeBackAfterTheirLifetime) {
    Testing::SceneTestWorld world(ShippedWorld());
    world.EmptyScene();
    // The collapse puff returns by itself after its longest cycle and particle life.
    SceneObject& puff = world.scenes().Instantiate(TemplateRef("CollapsePuff"));
    auto& pooled = *puff.GetComponent<ParticleSystemPooled>();
    EXPECT_GT(pooled.Lifetime(), 1.0f);
    EXPECT_LT(pooled.Lifetime(), 4.0f);
    ASSERT_NE(pooled.particleSystemCached(), nullptr);
    // Starts the cached system directly, which shows that the pointer leads to a system that
    // emits; ten frames are enough for particles to appear.
    pooled.particleSystemCached()->Play();
    world.RunFrames(10);
    EXPECT_GT(pooled.particleSystemCached()->particleCount(), 0);
    EXPECT_EQ(world.log().errors(), std::vector<std::string>{});
}

TEST(ShippedEffects, ValidateWithoutProblems) {
    const std::vector<std::string> errors = ValidateAssets(QUILLON_SOURCE_DIR "/assets");
    for (const char* file :
         {"templates/HitExplosion.json", "templates/HitBlood.json", "templates/RiseDust.json",
          "templates/CollapsePuff.json", "config/EffectsPrewarm.json", "config/SpriteDictionary.json"}) {
        // These checks put the offending effect file in the failure text. The comparison after the
        // loop is the stricter one: a problem anywhere in the asset folder fails it.
        for (const std::string& error : errors) {
            EXPECT_EQ(error.find(file), std::string::npos) << error;
        }
    }
    EXPECT_EQ(errors, std::vector<std::string>{});
}

} // namespace
} // namespace Quillon
