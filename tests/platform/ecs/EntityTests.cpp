/*
 * Checks the life of an entity in a context: numbering, component access, destruction, reuse and
 * the EntityRef handle. A new entity has one retain, held by its context; Destroy ends it, and the
 * object is handed out again only when no other owner still retains it. Components are pooled in
 * the same way, with ComponentHold keeping one out of the pool. Several tests compare raw
 * pointers, because getting the same address back is what shows reuse.
 */
#include "TestContext.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

TEST(Entity, CreationIndicesCountUpAndResetGoesBackToZero) {
    TestContext context;
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 0);
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 1);
    context.Reset();
    EXPECT_EQ(context.count(), 0);
    EXPECT_EQ(context.CreateEntity()->creationIndex(), 0);
}

TEST(Entity, CreationIndicesGoPastTheThirtyTwoBitLimitAndGroupsKeepAscendingOrder) {
    // The start is 2147483646, so the three entities get 2147483646, 2147483647 and 2147483648,
    // and the last no longer fits in a signed 32-bit integer.
    const std::int64_t start = std::numeric_limits<std::int32_t>::max() - 1;
    TestContext context(start);
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    TestEntity* c = context.CreateEntity();
    EXPECT_EQ(c->creationIndex(), start + 2);
    EXPECT_EQ(context.creationIndex(), start + 3);
    Group<TestEntity>& group = context.GetGroup(Matcher::AllOf({kValue}));
    // The order of adding is c, a, b, so the ascending result must come from the creation indices,
    // compared without wrapping at the 32-bit limit.
    c->AddValue(3);
    a->AddValue(1);
    b->AddValue(2);
    auto entities = group.GetEntities();
    EXPECT_EQ(std::vector<TestEntity*>(entities.begin(), entities.end()),
              (std::vector<TestEntity*>{a, b, c}));
    context.Reset();
    // Reset returns to the index the context was constructed with, not to a fixed zero.
    EXPECT_EQ(context.CreateEntity()->creationIndex(), start);
}

TEST(Entity, AddingAComponentTwiceRemovingOrReadingAMissingOneIsAnError) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddValue(1);
    EXPECT_THROW(entity->AddValue(2), EcsException);
    // The refused second add must not have overwritten the first value.
    EXPECT_EQ(entity->value(), 1);
    EXPECT_THROW(entity->RemoveComponent(kName), EcsException);
    EXPECT_THROW(entity->GetComponent(kName), EcsException);
}

TEST(Entity, ADestroyedEntityCannotBeChangedOrDestroyedAgain) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddValue(1);
    entity->Destroy();
    EXPECT_FALSE(entity->isEnabled());
    EXPECT_FALSE(entity->HasComponent(kValue));
    EXPECT_THROW(entity->AddValue(2), EcsException);
    EXPECT_THROW(entity->Destroy(), EcsException);
}

TEST(Entity, DestroyedEntitiesAndRemovedComponentsAreReused) {
    TestContext context;
    TestEntity* first = context.CreateEntity();
    first->AddValue(7);
    IComponent* component = first->GetComponent(kValue);
    first->Destroy();
    TestEntity* second = context.CreateEntity();
    EXPECT_EQ(second, first);
    // The object is the same, but the numbering goes on: only Reset starts it again.
    EXPECT_EQ(second->creationIndex(), 1);
    second->AddValue(8);
    EXPECT_EQ(second->GetComponent(kValue), component);
    EXPECT_EQ(second->value(), 8);
}

TEST(Entity, AHeldComponentThatLeavesItsEntityIsReusedOnlyWhenTheLastHoldEnds) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    entity->AddValue(1);
    auto* held = static_cast<ValueComponent*>(entity->GetComponent(kValue));
    {
        ComponentHold<TestEntity> outer(context, held);
        {
            ComponentHold<TestEntity> inner(context, held);
            // Two holds are on the instance, so the new value must go into another one. The inner
            // hold ends right after this, and the outer one alone must still keep the instance out
            // of the pool.
            entity->ReplaceValue(2);
        }
        // If the end of the inner hold had returned the instance to the pool, one of these
        // replaces could take it and its value would become 3 or 4 instead of staying 1.
        entity->ReplaceValue(3);
        entity->ReplaceValue(4);
        EXPECT_NE(entity->GetComponent(kValue), held);
        EXPECT_EQ(held->value, 1) << "no replace took the held instance";
    }
    entity->ReplaceValue(5);
    EXPECT_EQ(entity->GetComponent(kValue), held) << "back in the pool once released";
    EXPECT_EQ(entity->value(), 5);
}

TEST(Entity, FlagsShareOneInstanceAndSettingTheSameValueChangesNothing) {
    TestContext context;
    TestEntity* a = context.CreateEntity();
    TestEntity* b = context.CreateEntity();
    a->isFlag(true);
    // Setting a flag that is already set does nothing, unlike AddValue, which throws when the
    // component is present.
    a->isFlag(true);
    b->isFlag(true);
    EXPECT_EQ(a->GetComponent(kFlag), b->GetComponent(kFlag));
    a->isFlag(false);
    a->isFlag(false);
    EXPECT_FALSE(a->isFlag());
    EXPECT_TRUE(b->isFlag());
}

TEST(Entity, RetainingTwiceByTheSameOwnerIsAnErrorAndSoIsReleasingByAStranger) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    int owner = 0;
    int stranger = 0;
    entity->Retain(&owner);
    EXPECT_THROW(entity->Retain(&owner), EcsException);
    EXPECT_THROW(entity->Release(&stranger), EcsException);
    EXPECT_EQ(entity->retainCount(), 2); // the context and the owner
    entity->Release(&owner);
    EXPECT_EQ(entity->retainCount(), 1);
}

TEST(Entity, ARetainedDestroyedEntityReturnsToThePoolOnlyWhenReleased) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    int owner = 0;
    entity->Retain(&owner);
    // Destroy ends the context's retain but not the owner's. The entity is therefore counted as
    // retained, and the next CreateEntity has to return a different object.
    entity->Destroy();
    EXPECT_EQ(context.retainedEntitiesCount(), 1);
    EXPECT_NE(context.CreateEntity(), entity);
    entity->Release(&owner);
    EXPECT_EQ(context.retainedEntitiesCount(), 0);
    EXPECT_EQ(context.CreateEntity(), entity);
}

TEST(EntityRef, TellsALiveEntityFromADestroyedOrReusedOne) {
    TestContext context;
    TestEntity* entity = context.CreateEntity();
    EntityRef<TestEntity> ref(entity);
    EXPECT_EQ(ref.Get(), entity);
    entity->Destroy();
    EXPECT_EQ(ref.Get(), nullptr);
    context.Reset();
    TestEntity* reused = context.CreateEntity();
    ASSERT_EQ(reused, entity); // same object, same creation index 0...
    EXPECT_EQ(reused->creationIndex(), 0);
    EXPECT_EQ(ref.Get(), nullptr); // ...but the handle still knows it is not its entity
    EXPECT_THROW(ref->creationIndex(), EcsException);
    // A handle made from the reused entity works, so the old handle fails because of when it was
    // made, not because of the object.
    EXPECT_EQ(EntityRef<TestEntity>(reused).Get(), reused);
}
