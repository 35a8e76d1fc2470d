/*
 * Drives pooled particle effects through simulated frames and checks when they return to their
 * pool, how long they live and how they fade. The fixture loads a scene holding a pool installer,
 * lets it bind the pool service into a container, and registers a "Puff" template that tests take
 * objects from. A test then plays or fades the object, advances time with the world, and reads the
 * result back: activeSelf tells handed out from parked, and the alphas copied from the particle
 * system show the fade. Time moves solely through the world's run calls, so each check belongs to
 * a known moment.
 */
#include "game/Common/Pooling/FadeParticles.h"
#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Common/Pooling/ObjectPoolInstaller.h"
#include "game/Common/Pooling/ParticleSystemPooled.h"
#include "platform/di/DiContainer.h"
#include "platform/particles/ParticleSystem.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillon {
namespace {

// A burst of 10 long-lived particles, played by hand.
constexpr const char* kPuff = R"({"name": "Puff", "components": [
    {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 0.5, "emissionRate": 0,
     "burstCount": 10, "startLifetime": 10, "startSpeed": 1, "startColor": [1, 1, 1, 1], "maxParticles": 10},
    {"type": "ParticleSystemPooled"},
    {"type": "FadeParticles", "_startDelay": 0.5, "_fadeTime": 1.0}]})";

class ParticleEffectsTest : public ::testing::Test {
protected:
    ParticleEffectsTest() {
        world.LoadScene("Core", R"({"objects": [
            {"name": "Pools", "id": "root", "components": [{"type": "ObjectPoolInstaller", "objectPoolRoot": {"ref": "root"}}]}]})");
        // The order matters: the installer is a component of the scene loaded above, and the
        // service resolved at the end exists in the container only after this install.
        container.Install(world.Get<ObjectPoolInstaller>("Pools"));
        world.AddTemplate("Puff", kPuff);
        pools = &container.Resolve<IObjectPoolService>();
    }

    SceneObject& TakePuff() { return pools->Create(world.assets().GetTemplate("Puff")); }

    // The alphas of the living particles, in order.
    static std::vector<int> Alphas(const ParticleSystem& system) {
        // Sized to the living count before the copy, so each alpha read below belongs to a living
        // particle and the size of the result is the particle count.
        std::vector<Particle> particles(static_cast<std::size_t>(system.particleCount()));
        system.GetParticles(particles);
        std::vector<int> alphas;
        for (const Particle& particle : particles) {
            alphas.push_back(particle.startColor.a);
        }
        return alphas;
    }

    // Members are destroyed in reverse order, so the world and its scene objects go first while
    // the container still exists.
    DiContainer container;
    Testing::SceneTestWorld world;
    // Not owned. It is set last in the constructor, once the installer has run.
    IObjectPoolService* pools = nullptr;
};

TEST_F(ParticleEffectsTest, PooledEffectGoesBackToItsPoolAfterTheScaledDurationAndNotWhilePaused) {
    SceneObject& puff = TakePuff();
    auto& pooled = *puff.GetComponent<ParticleSystemPooled>();
    ASSERT_EQ(pooled.particleSystemCached(), puff.GetComponent<ParticleSystem>());
    ASSERT_EQ(pooled.gameObjectCached(), &puff);

    // The argument sets the stay, not the effect's own length: duration plus particle life would
    // be 0.5 + 10 = 10.5 s, yet the object is back after about 1 s.
    pooled.Play(1.0f);
    world.RunFor(0.5);
    EXPECT_TRUE(pooled.particleSystemCached()->isPlaying());
    EXPECT_GT(pooled.particleSystemCached()->particleCount(), 0);

    world.app().timeScale(0.0f);
    world.RunFor(3.0);
    EXPECT_TRUE(puff.activeSelf()) << "paused time does not count";

    world.app().timeScale(0.5f);
    // RunFor takes unscaled seconds. So far 0.5 s passed at scale 1 and nothing while paused; 0.9
    // s at half speed adds 0.45, making 0.95. The next 0.2 s adds 0.1 and crosses the 1 s mark at
    // 1.05.
    world.RunFor(0.9);
    EXPECT_TRUE(puff.activeSelf()) << "0.95 s of game time so far";
    world.RunFor(0.2);
    EXPECT_FALSE(puff.activeSelf()) << "back in the pool after 1 s of game time";
    // Getting the same object back shows that it was really parked in the pool and not merely
    // deactivated.
    EXPECT_EQ(&TakePuff(), &puff) << "and handed out again";
}

TEST_F(ParticleEffectsTest, AnEffectParkedEarlyKeepsNoOldCountdownWhenHandedOutAgain) {
    SceneObject& puff = TakePuff();
    puff.GetComponent<ParticleSystemPooled>()->Play(1.0f);
    world.RunFor(0.5);
    pools->Destroy(puff);
    SceneObject& again = TakePuff();
    ASSERT_EQ(&again, &puff);
    again.GetComponent<ParticleSystemPooled>()->Play(1.0f);
    // The first countdown began at 0 and would end at 1.0 s, the second began at 0.5 and ends at
    // 1.5 s. The checks fall at 1.3 and 1.6 s, so a leftover first countdown would fail the
    // earlier one.
    world.RunFor(0.8);
    EXPECT_TRUE(again.activeSelf()) << "the first take's countdown would have ended by now";
    world.RunFor(0.3);
    EXPECT_FALSE(again.activeSelf());
}

TEST_F(ParticleEffectsTest, LifetimeIsTheLongestCycleAndParticleLifeOfItsNonLoopingSystems) {
    world.AddTemplate("Blast", R"({"name": "Blast", "components": [{"type": "ParticleSystemPooled"},
        {"type": "ParticleSystem", "looping": false, "duration": 0.2, "startLifetime": 0.5}],
        "children": [
            {"name": "Smoke", "components": [{"type": "ParticleSystem", "looping": false, "duration": 0.5, "startLifetime": 1.5}]},
            {"name": "Glow", "components": [{"type": "ParticleSystem", "looping": true, "duration": 9, "startLifetime": 9}]}]})");
    SceneObject& blast = pools->Create(world.assets().GetTemplate("Blast"));
    // The root gives 0.2 + 0.5 = 0.7 s and Smoke 0.5 + 1.5 = 2.0 s, which wins. Glow would give 18
    // s but loops, so it is left out.
    EXPECT_FLOAT_EQ(blast.GetComponent<ParticleSystemPooled>()->Lifetime(), 2.0f);
}

TEST_F(ParticleEffectsTest, FadeOutStopsEmissionAndFadesAlphaOverTheFadeTimeAfterItsDelay) {
    SceneObject& puff = TakePuff();
    auto& system = *puff.GetComponent<ParticleSystem>();
    system.Play();
    // The burst comes out when the system is stepped, so one frame has to run before there are
    // particles to fade.
    world.RunFrame();
    ASSERT_EQ(system.particleCount(), 10);
    puff.GetComponent<FadeParticles>()->FadeOut();
    EXPECT_FALSE(system.isEmitting());

    struct Step {
        // Added to the time already run, not measured from the start of the fade.
        double runFor;
        int lowest;
        int highest;
    };
    // Delay 0.5 s, then 1 s of fade from 255 down to 0; the frame clock rounds to 1/60 s.
    for (auto [runFor, lowest, highest] :
         {Step{0.4, 255, 255}, {0.35, 180, 200}, {0.5, 55, 75}, {0.3, 0, 0}}) {
        world.RunFor(runFor);
        const std::vector<int> alphas = Alphas(system);
        ASSERT_EQ(alphas.size(), 10u) << "the fade changes colour only";
        for (int alpha : alphas) {
            EXPECT_GE(alpha, lowest) << "after " << runFor;
            EXPECT_LE(alpha, highest) << "after " << runFor;
        }
        EXPECT_EQ(alphas.front(), alphas.back()) << "every particle fades at once";
    }
    EXPECT_FALSE(puff.GetComponent<FadeParticles>()->isFading());
}

TEST_F(ParticleEffectsTest, FadingKeepsTheParticlesMovingAndAgeing) {
    SceneObject& puff = TakePuff();
    auto& system = *puff.GetComponent<ParticleSystem>();
    system.Play();
    world.RunFrame();
    puff.GetComponent<FadeParticles>()->FadeOut();
    // This passes the 0.5 s delay, so both snapshots, at 0.6 and 1.1 s, lie inside the fade, while
    // it is changing the particles. A fade that put back old particle data would freeze their age
    // and position.
    world.RunFor(0.6);
    std::vector<Particle> before(10);
    system.GetParticles(before);
    world.RunFor(0.5);
    std::vector<Particle> after(10);
    ASSERT_EQ(system.GetParticles(after), 10);
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_NEAR(after[i].remainingLifetime, before[i].remainingLifetime - 0.5f, 0.02f);
        // At a start speed of 1 a particle covers about 0.5 units in the half second; 0.4 leaves
        // room for frame rounding.
        EXPECT_GT(glm::distance(after[i].position, before[i].position), 0.4f);
    }
}

TEST_F(ParticleEffectsTest, AFadeWhoseParticlesAllDieEarlyRunsToItsEndFrameByFrame) {
    world.AddTemplate("Spark", R"({"name": "Spark", "components": [
        {"type": "ParticleSystem", "playOnAwake": false, "looping": false, "duration": 0.1, "emissionRate": 0,
         "burstCount": 3, "startLifetime": 0.2, "maxParticles": 3},
        {"type": "FadeParticles", "_startDelay": 0.0, "_fadeTime": 1.0}]})");
    SceneObject& spark = pools->Create(world.assets().GetTemplate("Spark"));
    spark.GetComponent<ParticleSystem>()->Play();
    world.RunFrame();
    auto& fade = *spark.GetComponent<FadeParticles>();
    fade.FadeOut();
    // The sparks live 0.2 s but the fade lasts 1 s. At 0.5 s none is left and the fade still runs,
    // and at 1.1 s it is over: its end depends on time, not on the particles.
    world.RunFor(0.5);
    EXPECT_EQ(spark.GetComponent<ParticleSystem>()->particleCount(), 0);
    EXPECT_TRUE(fade.isFading());
    world.RunFor(0.6);
    EXPECT_FALSE(fade.isFading());
}

TEST_F(ParticleEffectsTest, FadeOutOfAParkedEffectDoesNothing) {
    SceneObject& puff = TakePuff();
    pools->Destroy(puff);
    // The component can still be reached because parking keeps the object alive. A fade begun here
    // would otherwise be pending on an object that is out of play.
    puff.GetComponent<FadeParticles>()->FadeOut();
    EXPECT_FALSE(puff.GetComponent<FadeParticles>()->isFading());
}

} // namespace
} // namespace Quillon
