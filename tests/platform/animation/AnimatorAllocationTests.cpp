// Counts every allocation of this test program, to check that running animators allocate nothing.
#include "AnimatorTestSupport.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

namespace Quillon::AnimationTests {
namespace {

// Gives the listener something to do that cannot allocate itself, so that any allocation counted
// comes from the animator.
struct EnterCounter {
    int entered = 0;
    void Entered(const AnimatorStateInfo&) { ++entered; }
};

// The graph drives itself: entering Run fires Swap, which lets Run go to Hit at its exit time, and
// Hit goes back after 0.4 s because Speed, at 0.5, is below the threshold of 1.
TEST(AnimatorAllocation, UpdatesTransitionsHooksAndMotionsAllocateNothingOnceRunning) {
    const long atStart = Testing::AllocationCount();
    AnimatorWorld world(
        R"({"parameters": [{"name": "Swap", "type": "trigger"}, {"name": "Speed", "type": "float"}],
        "entry": "Run", "states": [
            {"name": "Run", "loop": true, "motion": {"type": "bob", "rate": 2, "amplitude": 0.1},
             "behaviours": [{"type": "FireTriggerOnEnterState", "triggerName": "Swap"}],
             "transitions": [{"to": "Hit", "duration": 0.1, "exitTime": 0.5,
                              "conditions": [{"parameter": "Swap", "mode": "trigger"}]}]},
            {"name": "Hit", "length": 0.4, "motion": {"type": "lunge", "distance": 0.3},
             "transitions": [{"to": "Run", "exitTime": 1, "conditions": [
                 {"parameter": "Speed", "mode": "less", "threshold": 1}]}]}]})");
    EnterCounter counter;
    world.animator->AddStateEnterListener(Hash("Hit"), &counter, &EnterCounter::Entered);
    const int speed = Hash("Speed");
    // One tick before the count is taken, so that the work of the first update stays out of the
    // measurement.
    world.Tick();
    const long before = Testing::AllocationCount();
    ASSERT_GT(before, atStart) << "making the animator allocated: the counter sees allocations";

    // 600 frames of 1/60 s make 10 seconds, time enough for more than ten rounds.
    for (int frame = 0; frame < 600; ++frame) {
        world.animator->SetFloat(speed, 0.5f);
        world.Tick(1.0f / 60.0f);
    }
    EXPECT_EQ(Testing::AllocationCount() - before, 0);
    EXPECT_GT(counter.entered, 10) << "it went round its two states";
}

} // namespace
} // namespace Quillon::AnimationTests
