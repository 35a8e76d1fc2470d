// Counts every allocation of this test program, to check that running particle systems allocate nothing.
#include "ParticleTestSupport.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

namespace Quillon::ParticleTests {
namespace {

TEST(ParticleAllocation, EmittingMovingAndRemovingParticlesAllocatesNothing) {
    const long atStart = Testing::AllocationCount();
    ParticleWorld world;
    world.system->maxParticles(500);
    world.system->emissionRate(200.0f);
    world.system->burstCount(20);
    world.system->duration(0.5f);
    world.system->startLifetime(1.0f);
    world.system->gravityModifier(1.0f);
    std::vector<Particle> buffer(500);
    world.system->Play();
    // The counted part begins after this frame, so building the world, sizing the buffer and the
    // first burst stay out of the count.
    world.Simulate(1);
    const long before = Testing::AllocationCount();
    ASSERT_GT(before, atStart) << "the counter sees allocations";
    for (int frame = 0; frame < 600; ++frame) {
        world.system->Simulate(kFrame);
        const int count = world.system->GetParticles(buffer);
        world.system->SetParticles(buffer, count);
        if (frame % 100 == 0) {
            world.system->Stop();
            world.system->Play();
        }
    }
    EXPECT_EQ(Testing::AllocationCount() - before, 0);
    // The last restart comes at frame 500, so 99 more frames (1.65 s) pass before this check. That
    // exceeds the 1 s lifetime: about 200 particles from the rate plus the bursts live, well under
    // the cap of 500.
    EXPECT_GT(world.system->particleCount(), 150);
}

} // namespace
} // namespace Quillon::ParticleTests
