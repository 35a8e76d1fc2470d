// Counts every allocation of this test program, to check that running tweens allocate nothing.
#include "TweenTestSupport.h"
#include "support/CountingAllocator.h"

#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

using namespace Quillon;
using namespace Quillon::Testing;

TEST(TweenAllocation, RunningTweensSequencesAndPathsAllocateNothingPerFrame) {
    TweenManager manager;
    const long atStart = AllocationCount();
    std::vector<Property<float>> values(20);
    Property<glm::vec3> position{glm::vec3(0.f)};
    for (Property<float>& value : values) {
        manager.To(value.Get(), value.Set(), 1.f, 10.f).SetLoops(-1, LoopType::Yoyo).OnUpdate([] {});
    }
    Sequence sequence = manager.CreateSequence();
    sequence.Append(manager.To(values[0].Get(), values[0].Set(), 2.f, 1.f)).AppendCallback([] {});
    sequence.SetLoops(-1);
    PathOptions curved;
    curved.type = PathType::CatmullRom;
    curved.onDirection = [](glm::vec3) {};
    manager.ToPath(position.Get(), position.Set(), {{10, 0, 0}, {10, 0, 10}}, 5.f, curved).SetLoops(-1);
    RunFrames(manager, 2, 1.f / 60.f); // first play reads start values and lays out the path
    const long before = AllocationCount();
    ASSERT_GT(before, atStart); // making them did allocate: the counter sees allocations
    RunFrames(manager, 600, 1.f / 60.f);
    EXPECT_EQ(AllocationCount() - before, 0);
}
