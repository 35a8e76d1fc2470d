/*
 * Checks an index that maps an int key, read from the value component, to the one entity that
 * holds it. The index is built on the group of that component, so adding, replacing or removing a
 * value on an entity is what changes the lookup. A key that is already taken makes the change
 * throw EcsException, and the entity, group, index and collectors must then be as they were before
 * the call.
 */
#include "TestContext.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
PrimaryEntityIndex<TestEntity, int>& AddValueIndex(TestContext& context) {
    auto index = std::make_unique<PrimaryEntityIndex<TestEntity, int>>(
        "Value", context.GetGroup(Matcher::AllOf({kValue})),
        [](TestEntity&, IComponent* c) { return static_cast<ValueComponent*>(c)->value; });
    // The reference is taken before the move below, which hands ownership to the context. It stays
    // valid because moving a unique_ptr leaves the object it points to in place.
    auto& lookup = *index;
    context.AddEntityIndex(std::move(index));
    return lookup;
}

// An index on Value with a collector of the same group on either side of it.
struct IndexedValues {
    // Members are initialised in declaration order, so the context comes first and the index is
    // attached between the two collectors. Moving a member changes what the refusal tests cover.
    TestContext context;
    Collector<TestEntity> before = context.CreateCollector(Matcher::AllOf({kValue}).Added());
    PrimaryEntityIndex<TestEntity, int>& index = AddValueIndex(context);
    Collector<TestEntity> after = context.CreateCollector(Matcher::AllOf({kValue}).Added());
    Group<TestEntity>& group = context.GetGroup(Matcher::AllOf({kValue}));

    TestEntity* Holding(int value) {
        TestEntity* entity = context.CreateEntity();
        entity->AddValue(value);
        // Both collectors are cleared so that later counts come only from what the test does next.
        // This also ends their retains, leaving those of the context and the index.
        before.ClearCollectedEntities();
        after.ClearCollectedEntities();
        return entity;
    }
};
} // namespace

TEST(PrimaryEntityIndex, FindsByKeyAndRefusesASecondEntityWithTheSameKey) {
    TestContext context;
    auto index = std::make_unique<PrimaryEntityIndex<TestEntity, int>>(
        "Value", context.GetGroup(Matcher::AllOf({kValue})),
        [](TestEntity&, IComponent* c) { return static_cast<ValueComponent*>(c)->value; });
    auto* lookup = index.get();
    context.AddEntityIndex(std::move(index));
    TestEntity* entity = context.CreateEntity();
    entity->AddValue(5);
    EXPECT_EQ(lookup->GetEntity(5), entity);
    EXPECT_THROW(context.CreateEntity()->AddValue(5), EcsException);
    entity->ReplaceValue(6);
    EXPECT_EQ(lookup->GetEntity(5), nullptr);
    EXPECT_EQ(lookup->GetEntity(6), entity);
    entity->Destroy();
    EXPECT_EQ(lookup->GetEntity(6), nullptr);
    EXPECT_EQ(&context.GetEntityIndex("Value"), lookup);
    EXPECT_THROW(context.GetEntityIndex("Missing"), EcsException);
}

TEST(PrimaryEntityIndex, ARefusedKeyOnAddLeavesTheEntityItsGroupsTheIndexAndTheCollectorsAsBefore) {
    IndexedValues world;
    TestEntity* holder = world.Holding(5);
    TestEntity* other = world.context.CreateEntity();
    EXPECT_THROW(other->AddValue(5), EcsException);
    EXPECT_FALSE(other->HasComponent(kValue));
    EXPECT_EQ(other->componentCount(), 0);
    EXPECT_FALSE(world.group.ContainsEntity(other));
    EXPECT_EQ(world.before.count(), 0);
    EXPECT_EQ(world.after.count(), 0);
    // The one retain is the context's own; a collector or index that kept hold of the refused
    // entity would raise it.
    EXPECT_EQ(other->retainCount(), 1);
    EXPECT_EQ(world.index.GetEntity(5), holder);
    holder->Destroy();
    EXPECT_EQ(world.index.GetEntity(5), nullptr);
    // Destroying the holder freed key 5, so the same add that was refused above now succeeds.
    other->AddValue(5);
    EXPECT_EQ(world.index.GetEntity(5), other);
}

TEST(PrimaryEntityIndex, ARefusedKeyOnReplaceKeepsTheOldValueAndItsKey) {
    IndexedValues world;
    TestEntity* holder = world.Holding(5);
    TestEntity* other = world.Holding(6);
    EXPECT_THROW(other->ReplaceValue(5), EcsException);
    EXPECT_EQ(other->value(), 6);
    EXPECT_TRUE(world.group.ContainsEntity(other));
    EXPECT_EQ(world.before.count(), 0);
    EXPECT_EQ(world.after.count(), 0);
    EXPECT_EQ(other->retainCount(), 2); // the context and the index
    EXPECT_EQ(world.index.GetEntity(5), holder);
    EXPECT_EQ(world.index.GetEntity(6), other);
    other->ReplaceValue(6); // its own key is not taken by someone else
    EXPECT_EQ(world.index.GetEntity(6), other);
    holder->RemoveComponent(kValue);
    // Removing the holder's component is enough to free key 5. The replace then moves this entity
    // from 6 to 5 and leaves 6 without an entry.
    other->ReplaceValue(5);
    EXPECT_EQ(world.index.GetEntity(5), other);
    EXPECT_EQ(world.index.GetEntity(6), nullptr);
}
