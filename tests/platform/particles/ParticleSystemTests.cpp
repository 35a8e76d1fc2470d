/*
 * Checks particle systems through emission, ageing, stopping, seeding, buffers, child systems,
 * scene loading and asset validation. Many tests build a ParticleWorld, set values on its system,
 * call Emit or Play, and then step Simulate by frames of 1/60 s. The expected counts therefore
 * follow from frames, rate, bursts and lifetime, and a change to the step or to a setting shifts
 * them. The recycling and scene loading tests run the scene loop's own frames instead, and the
 * validation test works on files in a temporary folder.
 */
#include "ParticleTestSupport.h"
#include "platform/scene/AssetValidator.h"
#include "support/TempDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <glm/geometric.hpp>

namespace Quillon::ParticleTests {
namespace {

TEST(ParticleSystems, EmitParticlesAtTheEmitterThatAgeAndDieAfterTheirLifetime) {
    ParticleWorld world;
    world.effect->transform().position({1, 2, 3});
    world.system->startLifetime(0.5f);
    world.system->startSpeed(0.0f);
    world.system->startSize(0.3f);
    world.system->startColor({1, 0, 0, 0.5f});
    world.system->Emit(4);
    ASSERT_EQ(world.system->particleCount(), 4);
    EXPECT_FALSE(world.system->isPlaying()) << "emitting by hand does not play";
    for (const Particle& particle : world.Particles()) {
        EXPECT_EQ(particle.position, glm::vec3(1, 2, 3));
        EXPECT_EQ(particle.startSize, 0.3f);
        // The half alpha becomes 0.5 x 255 = 127.5, which is expected to round up to 128.
        EXPECT_EQ(particle.startColor, (Color32{255, 0, 0, 128}));
        EXPECT_EQ(particle.age(), 0.0f);
    }
    // 15 frames of 1/60 s make 0.25 s, half of the lifetime.
    world.Simulate(15);
    EXPECT_EQ(world.system->particleCount(), 4);
    EXPECT_NEAR(world.Particles()[0].age(), 0.25f, 1e-5f);
    // Together with the 15 before, this is 31 frames or about 0.517 s. One frame beyond the 0.5 s
    // lifetime keeps float rounding at the exact boundary from deciding the result.
    world.Simulate(16);
    EXPECT_EQ(world.system->particleCount(), 0);
    EXPECT_TRUE(world.system->isStopped());
}

TEST(ParticleSystems, EmitAtTheirRateWithABurstAtTheStartOfEveryCycle) {
    ParticleWorld world;
    world.system->emissionRate(10.0f);
    world.system->burstCount(5);
    world.system->duration(1.0f);
    // Ten seconds outlast the 1.5 s of this test, so the counts are pure sums of what was emitted.
    world.system->startLifetime(10.0f);
    world.system->Play();
    EXPECT_TRUE(world.system->isPlaying());
    EXPECT_TRUE(world.system->isEmitting());
    world.Simulate(1);
    EXPECT_EQ(world.system->particleCount(), 5) << "the burst, and 0.17 of a particle owed";
    // These complete 60 frames, exactly one cycle. The fractions owed per frame (10 / 60) must add
    // up without loss to 10 particles, and reaching the end of the cycle already fires the second
    // burst.
    world.Simulate(59);
    EXPECT_EQ(world.system->particleCount(), 5 + 10 + 5) << "a second of rate and the next cycle's burst";
    // Half a second more at 10 per second adds 5 particles and no burst, since the second cycle is
    // only half over.
    world.Simulate(30);
    EXPECT_EQ(world.system->particleCount(), 25);
}

TEST(ParticleSystems, ANonLoopingSystemStopsEmittingAfterItsDurationAndPlayingAfterItsLastParticle) {
    ParticleWorld world;
    world.system->looping(false);
    world.system->duration(0.5f);
    world.system->emissionRate(20.0f);
    world.system->startLifetime(1.0f);
    world.system->Play();
    // In 60 frames the system emits for the first 0.5 s only: 0.5 x 20 = 10 particles. The
    // earliest of them is born after the start, so none has reached its 1 s lifetime yet.
    world.Simulate(60);
    EXPECT_EQ(world.system->particleCount(), 10);
    EXPECT_FALSE(world.system->isEmitting());
    EXPECT_TRUE(world.system->isPlaying()) << "its particles still live";
    // The last particle is born at about 0.5 s and dies at about 1.5 s, which is frame 90. Frame
    // 95 lies safely past that.
    world.Simulate(35);
    EXPECT_EQ(world.system->particleCount(), 0);
    EXPECT_FALSE(world.system->isPlaying());
}

// Runs the same scenario once for each stop behaviour. They differ in how many particles are left
// right after Stop, while both must end emission and isPlaying at once.
TEST(ParticleSystems, StopEndsEmissionAndClearsOnlyWhenAsked) {
    struct Case {
        ParticleSystemStopBehavior behavior;
        int left;
    };
    for (auto [behavior, left] : {Case{ParticleSystemStopBehavior::StopEmitting, 6},
                                  Case{ParticleSystemStopBehavior::StopEmittingAndClear, 0}}) {
        ParticleWorld world;
        world.system->emissionRate(12.0f);
        world.system->startLifetime(2.0f);
        world.system->Play();
        // Half a second at 12 per second gives the 6 particles that the first case expects to
        // keep.
        world.Simulate(30);
        ASSERT_EQ(world.system->particleCount(), 6);
        world.system->Stop(true, behavior);
        EXPECT_FALSE(world.system->isPlaying());
        EXPECT_FALSE(world.system->isEmitting());
        EXPECT_EQ(world.system->particleCount(), left);
        world.Simulate(30);
        EXPECT_EQ(world.system->particleCount(), left) << "no new particles, the old live on";
        // By now 155 frames or 2.58 s have passed. The youngest particle was born at about 0.5 s
        // with a lifetime of 2 s, so it is gone at 2.5 s: particles keep ageing in a stopped
        // system.
        world.Simulate(95);
        EXPECT_EQ(world.system->particleCount(), 0);
    }
}

TEST(ParticleSystems, ClearRemovesTheParticlesAndKeepsPlaying) {
    ParticleWorld world;
    // At 60 per second one particle comes out per frame, so 10 frames give 10 particles. The
    // second count of 10 shows that emission goes on after Clear and that the cleared particles do
    // not come back.
    world.system->emissionRate(60.0f);
    world.system->Play();
    world.Simulate(10);
    world.system->Clear();
    EXPECT_EQ(world.system->particleCount(), 0);
    EXPECT_TRUE(world.system->isPlaying());
    world.Simulate(10);
    EXPECT_EQ(world.system->particleCount(), 10);
}

TEST(ParticleSystems, ReplayTheSameParticlesForTheSameSeedAndOthersForAnother) {
    // Plays one seed twice in the same world, expects both passes to match, and returns the
    // positions so that runs in separate worlds can be compared as well.
    auto run = [](int seed) {
        ParticleWorld world;
        world.system->randomSeed(seed);
        // The wide cone and the radius spread the particles, so that a different random sequence
        // shows up in their positions.
        world.system->shapeAngle(60.0f);
        world.system->shapeRadius(0.5f);
        world.system->emissionRate(30.0f);
        world.system->Play();
        world.Simulate(20);
        std::vector<glm::vec3> positions;
        for (const Particle& particle : world.Particles()) {
            positions.push_back(particle.position);
        }
        // Played again from the stopped state, the sequence starts over.
        world.system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
        world.system->Play();
        world.Simulate(20);
        std::vector<glm::vec3> replay;
        for (const Particle& particle : world.Particles()) {
            replay.push_back(particle.position);
        }
        EXPECT_EQ(positions, replay) << "seed " << seed;
        return positions;
    };
    const auto first = run(7);
    // 20 frames at 30 per second make 10 particles. Checking the size first keeps the comparisons
    // below from passing on empty lists.
    EXPECT_EQ(first.size(), 10u);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
}

TEST(ParticleSystems, EmitWithinTheirConeAtTheirSpeedAndFallWithGravity) {
    ParticleWorld world;
    world.effect->transform().eulerAngles({90, 0, 0}); // up turned to face forward (+z)
    world.system->shapeAngle(30.0f);
    world.system->startSpeed(4.0f);
    world.system->gravityModifier(1.0f);
    world.system->Emit(200);
    for (const Particle& particle : world.Particles()) {
        ASSERT_NEAR(glm::length(particle.velocity), 4.0f, 1e-4f);
        // For unit vectors the dot product is the cosine of the angle between them. Staying within
        // 30 degrees of forward means at least cos(30) = 0.866, less a little for rounding.
        ASSERT_GE(glm::dot(glm::normalize(particle.velocity), glm::vec3(0, 0, 1)),
                  std::cos(glm::radians(30.0f)) - 1e-5f);
    }
    const float before = world.Particles()[0].velocity.y;
    // 30 frames are 0.5 s, so gravity must change the vertical speed by 9.81 x 0.5 = 4.905
    // downwards, whatever direction the particle started in.
    world.Simulate(30);
    EXPECT_NEAR(world.Particles()[0].velocity.y, before - 9.81f * 0.5f, 1e-3f);
}

TEST(ParticleSystems, NeverHoldMoreThanTheirMaximum) {
    ParticleWorld world;
    world.system->maxParticles(8);
    world.system->Emit(5);
    // Three places are free after the first call, so this one adds 3 of its 5 particles and drops
    // the rest without an error.
    world.system->Emit(5);
    EXPECT_EQ(world.system->particleCount(), 8);
    // Lowering the maximum removes the surplus at once, without waiting for a simulation step.
    world.system->maxParticles(3);
    EXPECT_EQ(world.system->particleCount(), 3);
}

TEST(ParticleSystems, GiveTheirParticlesOutAndTakeThemBackChanged) {
    ParticleWorld world;
    world.system->startLifetime(3.0f);
    world.system->Emit(3);
    // Larger than needed on purpose: GetParticles returns how many entries it filled, and the
    // entries beyond that count must not be used.
    std::vector<Particle> buffer(5);
    const int count = world.system->GetParticles(buffer);
    ASSERT_EQ(count, 3);
    for (int i = 0; i < count; ++i) {
        // The alphas 0, 40 and 80 mark each particle, so the check after SetParticles covers the
        // order as well as the changed value.
        buffer[static_cast<std::size_t>(i)].startColor.a = static_cast<std::uint8_t>(40 * i);
    }
    world.system->SetParticles(buffer, count);
    world.Simulate(1);
    const auto particles = world.Particles();
    ASSERT_EQ(particles.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(particles[static_cast<std::size_t>(i)].GetCurrentColor().a, 40 * i);
    }
    // The given particles replace the whole set rather than being added to it, so passing 1 leaves
    // 1 of the 3.
    world.system->SetParticles(buffer, 1);
    EXPECT_EQ(world.system->particleCount(), 1);
    std::vector<Particle> small(1);
    world.system->Emit(2);
    // Three particles live here, the one kept and the two just emitted, but the span has room for
    // one.
    EXPECT_EQ(world.system->GetParticles(small), 1) << "never more than the buffer holds";
}

TEST(ParticleSystems, PlayAndStopReachTheSystemsBelowThem) {
    ParticleWorld world;
    SceneObject& sparks = world.loop.scenes().CreateObject("Sparks", &world.effect->transform());
    // The child is inactive while the component is added, so that playOnAwake is already false
    // when it wakes. Otherwise it could start by itself and spoil the check after Play(false).
    sparks.SetActive(false);
    auto& child = sparks.AddComponent<ParticleSystem>();
    child.playOnAwake(false);
    sparks.SetActive(true);
    // With false the call stays on this system, while the calls without an argument further down
    // also reach the child object's system.
    world.system->Play(false);
    EXPECT_FALSE(child.isPlaying());
    world.system->Stop();
    world.system->Play();
    EXPECT_TRUE(child.isPlaying());
    world.system->Stop();
    EXPECT_FALSE(child.isPlaying());
}

TEST(ParticleSystems, ARecycledEffectStartsClearAndPlaysAgainOnItsOwn) {
    ParticleWorld world;
    world.system->playOnAwake(true);
    world.system->emissionRate(30.0f);
    // The effect woke with playOnAwake off, so the first run needs this call. The setting takes
    // effect when the object is activated again below.
    world.system->Play();
    // 30 frames bring 15 particles at 30 per second, so they amount to half a second of the loop's
    // time.
    world.loop.RunFrames(30);
    EXPECT_EQ(world.system->particleCount(), 15) << "runs on the frame clock";
    // Deactivating both stops the system and removes its particles, so a reused effect shows
    // nothing left over from its last run.
    world.effect->SetActive(false);
    EXPECT_EQ(world.system->particleCount(), 0);
    EXPECT_FALSE(world.system->isPlaying());
    world.effect->SetActive(true);
    EXPECT_TRUE(world.system->isPlaying());
    // The system is playing again, yet its frames now carry no time, so the emission rate adds up
    // to nothing.
    world.loop.timeScale(0.0);
    world.loop.RunFrames(10);
    EXPECT_EQ(world.system->particleCount(), 0) << "no time passes at time scale 0";
}

TEST(ParticleSystems, LoadTheirSettingsFromAScene) {
    Testing::SceneLoop loop;
    loop.LoadScene("Level", R"({"objects": [{"name": "Smoke", "components": [{"type": "ParticleSystem",
        "duration": 2, "looping": false, "playOnAwake": true, "startLifetime": 1.5, "startSpeed": 0.5,
        "startSize": 2, "startColor": "#808080", "gravityModifier": -0.1, "emissionRate": 4, "burstCount": 2,
        "maxParticles": 50, "randomSeed": 99, "shapeAngle": 10, "shapeRadius": 0.2}]}]})");
    auto& smoke = loop.Get<ParticleSystem>("Smoke");
    EXPECT_FALSE(smoke.looping());
    EXPECT_EQ(smoke.duration(), 2.0f);
    EXPECT_EQ(smoke.maxParticles(), 50);
    EXPECT_EQ(smoke.randomSeed(), 99);
    EXPECT_TRUE(smoke.isPlaying());
    // The first frame fires the burst of 2. The rate adds just 4 / 60 = 0.07 of a particle, so the
    // count stays at 2.
    loop.RunFrame();
    EXPECT_EQ(smoke.particleCount(), 2);
    std::vector<Particle> particles(2);
    ASSERT_EQ(smoke.GetParticles(particles), 2);
    EXPECT_EQ(particles[0].startSize, 2.0f);
    // Hex 80 is 128, and a colour written without alpha is fully opaque.
    EXPECT_EQ(particles[0].startColor, (Color32{128, 128, 128, 255}));
    EXPECT_EQ(particles[0].startLifetime, 1.5f);
}

TEST(ParticleSystems, ValidationReportsSettingsOutOfRange) {
    Testing::TempDirectory folder;
    std::filesystem::create_directories(folder.path() / "templates");
    // The project gets a valid build list and an empty scene, so the expected messages come from
    // the template alone.
    Testing::WriteFile(folder.path() / "build.json", R"({"scenes": ["Boot"]})");
    std::filesystem::create_directories(folder.path() / "scenes");
    Testing::WriteFile(folder.path() / "scenes/Boot.json", R"({"objects": []})");
    Testing::WriteFile(folder.path() / "templates/Blood.json",
                       R"({"name": "Blood", "children": [{"name": "Drops",
        "components": [{"type": "ParticleSystem", "duration": 0, "maxParticles": 1000000, "shapeAngle": 270}]}]})");
    const std::string file = folder.path().string() + "/templates/Blood.json";
    const std::string where = file + ": object \"Blood/Drops\": component \"ParticleSystem\": field ";
    // Comparing the whole list also proves that nothing else is reported. The duration has an open
    // lower bound, so 0 itself is refused, while the other two ranges include their ends.
    EXPECT_EQ(ValidateAssets(folder.path().string()),
              (std::vector<std::string>{
                  where + "\"duration\": expected a number above 0, got 0",
                  where + "\"maxParticles\": expected a number from 0 to 100000, got 1000000",
                  where + "\"shapeAngle\": expected a number from 0 to 180, got 270",
              }));
}

} // namespace
} // namespace Quillon::ParticleTests
