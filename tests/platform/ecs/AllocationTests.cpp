// Counts heap allocations to show that a warmed-up reactive pass allocates nothing.
#include "SumValuesSystem.h"
#include "TestContext.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
struct ObserverFailed {}; // thrown without a heap-allocated message

struct ThrowOnAdded : IGroupObserver<TestEntity> {
    void OnEntityAdded(Group<TestEntity>&, TestEntity&, int, IComponent*) override { throw ObserverFailed{}; }
    void OnEntityRemoved(Group<TestEntity>&, TestEntity&, int, IComponent*) override {}
};
} // namespace

TEST(Allocation, AWarmedUpReactivePassWithReplacesAllocatesNothing) {
    TestContext context;
    SumValuesSystem system(context);
    std::vector<TestEntity*> entities;
    for (int i = 0; i < 1000; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddValue(i);
    }
    auto pass = [&] {
        for (TestEntity* entity : entities) {
            entity->ReplaceValue(entity->value() + 1);
        }
        static_cast<IExecuteSystem&>(system).Execute();
    };
    pass();
    pass();
    long before = AllocationCount();
    pass();
    EXPECT_EQ(AllocationCount() - before, 0);
    EXPECT_GT(system.sum, 0);
}

// Each change uses the change buffer of its nesting depth; a throw must not leave the depth raised.
TEST(Allocation, ChangesAfterAnObserverThrewAllocateNothingOnceWarmedUp) {
    TestContext context;
    Group<TestEntity>& group = context.GetGroup(Matcher::AllOf({kValue}));
    ThrowOnAdded observer;
    group.AddObserver(&observer);
    TestEntity* entity = context.CreateEntity();
    auto cycle = [&] {
        EXPECT_THROW(entity->AddValue(1), ObserverFailed);
        entity->RemoveComponent(kValue);
    };
    cycle();
    cycle();
    long before = AllocationCount();
    for (int i = 0; i < 3; ++i) {
        cycle();
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    group.RemoveObserver(&observer);
}

// A level tells its contexts how many entities to expect: groups (made before or after), their
// collectors and the buffers groups are copied into then take a whole crowd without the heap.
TEST(Allocation, AReservedContextTakesACrowdIntoItsGroupsAndCollectorsWithoutAllocating) {
    constexpr int kCrowd = 1000;
    TestContext context;
    std::vector<TestEntity*> entities;
    for (int i = 0; i < kCrowd; ++i) {
        entities.push_back(context.CreateEntity());
        entities.back()->AddValue(i);
    }
    Group<TestEntity>& flagged = context.GetGroup(Matcher::AllOf({kFlag}));
    Collector<TestEntity> collector = context.CreateCollector(Matcher::AllOf({kFlag}).Added());
    context.Reserve(kCrowd);
    Group<TestEntity>& flaggedValues = context.GetGroup(Matcher::AllOf({kValue, kFlag}));
    Collector<TestEntity> laterCollector = context.CreateCollector(Matcher::AllOf({kValue, kFlag}).Added());
    std::vector<TestEntity*> buffer;
    // The first flag binds each collector's retains to the store, once.
    entities.front()->isFlag(true);
    flagged.GetEntities(buffer);

    const long before = AllocationCount();
    for (TestEntity* entity : entities) {
        entity->isFlag(true);
    }
    flagged.GetEntities(buffer);
    const long allocated = AllocationCount() - before;

    EXPECT_EQ(allocated, 0);
    EXPECT_EQ(flagged.count(), kCrowd);
    EXPECT_EQ(flaggedValues.count(), kCrowd);
    EXPECT_EQ(collector.count(), kCrowd);
    EXPECT_EQ(laterCollector.count(), kCrowd);
    EXPECT_EQ(buffer.size(), static_cast<std::size_t>(kCrowd));
}
