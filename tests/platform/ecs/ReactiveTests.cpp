/*
 * Checks how collectors gather changed entities and how a ReactiveSystem passes them to its
 * handler. A change in a watched group puts the entity in the collector, which retains it; a pass
 * takes what was collected, asks Filter about each entity and calls the handler with those
 * accepted, or not at all if there are none. The entities taken by a pass are released even when
 * the filter or handler throws, and they are not offered again without a new change.
 */
#include "TestContext.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
// Handlers named Execute(entities) hide Execute(); passes run through the role, as a feature runs them.
void RunPass(IExecuteSystem& system) {
    system.Execute();
}

// Stores the values of each handler call as an inner list, so a test can check both the number of
// calls and what each one received.
class RecordValuesSystem final : public ReactiveSystem<TestEntity> {
public:
    explicit RecordValuesSystem(TestContext& context)
        : ReactiveSystem(context.CreateCollector(Matcher::AllOf({kValue}).Added())) {}
    std::vector<std::vector<int>> calls;
    std::function<void(TestEntity&)> onFilter; // may throw
    std::function<void()> afterCall;           // may throw

protected:
    // An entity can lose its value between being collected and the pass, and the handler reads
    // that value, so such entities are turned away here. The hook runs before this check and may
    // therefore see an entity without the component.
    bool Filter(TestEntity& entity) override {
        if (onFilter) {
            onFilter(entity);
        }
        return entity.HasComponent(kValue);
    }
    void Execute(std::span<TestEntity* const> entities) override {
        auto& call = calls.emplace_back();
        for (TestEntity* entity : entities) {
            call.push_back(entity->value());
        }
        // Runs after the values are recorded, so a call that ends in an exception still appears in
        // the list.
        if (afterCall) {
            afterCall();
        }
    }
};
} // namespace

TEST(Collector, KeepsEachEntityOnceInCollectionOrder) {
    TestContext context;
    Collector<TestEntity> collector = context.CreateCollector(Matcher::AllOf({kValue}).Added());
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    b->AddValue(1);
    a->AddValue(1);
    // This entity is already collected, so the second change neither adds an entry nor moves it
    // behind the other one.
    b->ReplaceValue(2);
    ASSERT_EQ(collector.count(), 2);
    EXPECT_EQ(collector.collectedEntities()[0], b);
    EXPECT_EQ(collector.collectedEntities()[1], a);
}

TEST(Collector, RemovedAndAddedOrRemovedCollectWhatTheyShould) {
    TestContext context;
    Collector<TestEntity> removed = context.CreateCollector(Matcher::AllOf({kName}).Removed());
    // One collector can watch several groups, each with its own kind of event: names coming or
    // going, but flags only when set.
    Collector<TestEntity> either =
        context.CreateCollector({Matcher::AllOf({kName}).AddedOrRemoved(), Matcher::AllOf({kFlag}).Added()});
    TestEntity* named = context.CreateEntity();
    named->AddName("a");
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(either.count(), 1);
    named->RemoveComponent(kName);
    EXPECT_EQ(removed.count(), 1);
    either.ClearCollectedEntities();
    context.CreateEntity()->isFlag(true);
    EXPECT_EQ(either.count(), 1);
}

TEST(Collector, AnEntityDestroyedWhileHeldDoesNotComeBackAsAnotherEntityBeforeTheCollectorLetsGo) {
    TestContext context;
    Collector<TestEntity> collector = context.CreateCollector(Matcher::AllOf({kValue}).Added());
    TestEntity* held = context.CreateEntity();
    held->AddValue(1);
    // The collector's retain keeps the destroyed object out of the pool. Without it the next
    // CreateEntity could return the same address, and the collector would list an entity it never
    // collected.
    held->Destroy();
    TestEntity* other = context.CreateEntity();
    EXPECT_NE(other, held);
    ASSERT_EQ(collector.count(), 1);
    EXPECT_EQ(collector.collectedEntities()[0], held);
    EXPECT_FALSE(held->isEnabled());
    collector.ClearCollectedEntities();
    EXPECT_EQ(context.CreateEntity(), held);
}

TEST(Collector, DeactivatedCollectsNothingAndAMovedCollectorKeepsCollecting) {
    TestContext context;
    Collector<TestEntity> original = context.CreateCollector(Matcher::AllOf({kValue}).Added());
    context.CreateEntity()->AddValue(1);
    Collector<TestEntity> moved(std::move(original));
    EXPECT_EQ(moved.count(), 1);
    // The move must carry over the link to the group as well as the entity already collected, or
    // this addition would not reach the new object.
    context.CreateEntity()->AddValue(2);
    EXPECT_EQ(moved.count(), 2);
    // Deactivating also drops the two entities collected so far.
    moved.Deactivate();
    EXPECT_EQ(moved.count(), 0);
    context.CreateEntity()->AddValue(3);
    EXPECT_EQ(moved.count(), 0);
}

TEST(ReactiveSystem, AComponentReplacedTwiceBetweenPassesRunsTheHandlerOnceWithTheFinalValue) {
    TestContext context;
    RecordValuesSystem system(context);
    TestEntity* entity = context.CreateEntity();
    entity->AddValue(1);
    entity->ReplaceValue(2);
    entity->ReplaceValue(3);
    RunPass(system);
    // Nothing changed since the first pass, so the handler is not called; a call with no entities
    // would show up as an empty second list.
    RunPass(system);
    EXPECT_EQ(system.calls, (std::vector<std::vector<int>>{{3}}));
}

TEST(ReactiveSystem, AddedThenRemovedIsCollectedButFilteredOut) {
    TestContext context;
    RecordValuesSystem system(context);
    TestEntity* gone = context.CreateEntity();
    gone->AddValue(1);
    gone->RemoveComponent(kValue);
    RunPass(system);
    EXPECT_TRUE(system.calls.empty());
    TestEntity* kept = context.CreateEntity();
    kept->AddValue(4);
    // Collected again and then destroyed, so this entity reaches the filter without its value and
    // only 4 is handled.
    gone->AddValue(5);
    gone->Destroy();
    RunPass(system);
    EXPECT_EQ(system.calls, (std::vector<std::vector<int>>{{4}}));
}

TEST(ReactiveSystem, SeesChangesMadeByAnyCodeBetweenPassesAndCanBeDeactivated) {
    TestContext context;
    RecordValuesSystem system(context);
    context.CreateEntity()->AddValue(1);
    // This discards the value 1, which was collected but not yet handled. The 2 is added while
    // nothing is collected, so only the 3 after Activate reaches the handler.
    system.Deactivate();
    context.CreateEntity()->AddValue(2);
    RunPass(system);
    system.Activate();
    context.CreateEntity()->AddValue(3);
    RunPass(system);
    EXPECT_EQ(system.calls, (std::vector<std::vector<int>>{{3}}));
}

TEST(ReactiveSystem, AFilterThatThrowsDropsThePassAndTheNextPassRunsNormally) {
    TestContext context;
    RecordValuesSystem system(context);
    TestEntity* first = context.CreateEntity();
    first->AddValue(1);
    TestEntity* second = context.CreateEntity();
    second->AddValue(2);
    // The first entity gets through and the second one throws, so the pass stops with one entity
    // accepted and one not. Both must still be released.
    system.onFilter = [](TestEntity& entity) {
        if (entity.value() == 2) {
            throw std::runtime_error("filter failed");
        }
    };
    EXPECT_THROW(RunPass(system), std::runtime_error);
    // As after a normal pass: only the context holds them, the collector is empty.
    EXPECT_EQ(first->retainCount(), 1);
    EXPECT_EQ(second->retainCount(), 1);
    system.onFilter = nullptr;
    RunPass(system);
    EXPECT_TRUE(system.calls.empty());
    // Changed in the reverse of creation order, so the expected 3, 4 shows that the batch follows
    // the order of collection.
    second->ReplaceValue(3);
    first->ReplaceValue(4);
    RunPass(system);
    EXPECT_EQ(system.calls, (std::vector<std::vector<int>>{{3, 4}}));
}

TEST(ReactiveSystem, AHandlerThatThrowsReleasesItsEntitiesAndKeepsWhatChangedDuringTheCall) {
    TestContext context;
    RecordValuesSystem system(context);
    TestEntity* entity = context.CreateEntity();
    entity->AddValue(1);
    system.afterCall = [&] {
        // The entity changes while the handler is working on it, so the collector has to take it
        // again for the next pass, and the exception must not wipe out that new entry.
        entity->ReplaceValue(2);
        throw std::runtime_error("handler failed");
    };
    EXPECT_THROW(RunPass(system), std::runtime_error);
    EXPECT_EQ(entity->retainCount(), 2); // the context, and the collector that saw the replace
    system.afterCall = nullptr;
    RunPass(system);
    // The value 1 was recorded before the exception and is not delivered again; the second pass
    // brings only the 2 set during the first.
    EXPECT_EQ(system.calls, (std::vector<std::vector<int>>{{1}, {2}}));
    EXPECT_EQ(entity->retainCount(), 1);
}
