#include "TweenTestSupport.h"

#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of this test program, to check that running tweens allocate nothing.
namespace {
std::atomic<long> allocations{0};
}

// The replacements pair malloc with free, which GCC cannot see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

using namespace Quillon;
using namespace Quillon::Testing;

TEST(TweenAllocation, RunningTweensSequencesAndPathsAllocateNothingPerFrame) {
    TweenManager manager;
    const long atStart = allocations.load();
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
    const long before = allocations.load();
    ASSERT_GT(before, atStart); // making them did allocate: the counter sees allocations
    RunFrames(manager, 600, 1.f / 60.f);
    EXPECT_EQ(allocations.load() - before, 0);
}
