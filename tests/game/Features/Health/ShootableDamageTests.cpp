/*
 * Checks how damage requests turn into lost health and death. A request is an entity of its own,
 * holding an amount and a reference to its target; one Execute of the health systems applies the
 * pending requests and destroys them. The tests queue requests, execute once, then read the
 * targets and confirm that no request is left, whether it was applied or dropped.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/Health/HealthSystems.h"

#include <gtest/gtest.h>

#include <limits>

namespace Quillon {
namespace {

// The health feature on its own contexts: requests are made as every damage source makes them.
class ShootableDamage : public ::testing::Test {
protected:
    // The target starts at full health, with the maximum equal to the current value. The returned
    // reference is to an object the context pools, so after Destroy it may stand for a different
    // entity.
    GameEntity& Target(float health) {
        GameEntity& target = *contexts.game->CreateEntity();
        target.isShootable(true);
        target.AddHealth(health);
        target.AddMaxHealth(health);
        return target;
    }
    GameEntity& Request(GameEntity* target, float amount) {
        GameEntity& request = *contexts.game->CreateEntity();
        request.AddDamage(amount);
        // The reference is taken when the request is made, which lets a request be told apart from
        // a later entity in the same object.
        request.AddShootableId(EntityRef<GameEntity>(target));
        return request;
    }
    int PendingRequests() { return contexts.game->GetGroup(GameMatcher::Damage()).count(); }

    Contexts contexts;
    HealthSystems health{contexts};
};

TEST_F(ShootableDamage, HealthTenAtDamageFourIsDeadAtTheThirdHitWithHealthExactlyZero) {
    GameEntity& target = Target(10.0f);
    struct Hit {
        float health;
        bool dead;
    };
    // 10 - 4 = 6, then 2, then -2, which is held at 0. These floats are exact, so plain equality
    // is enough.
    for (Hit expected : {Hit{6.0f, false}, {2.0f, false}, {0.0f, true}}) {
        Request(&target, 4.0f);
        health.Execute();
        EXPECT_EQ(target.health().value, expected.health);
        EXPECT_EQ(target.isDead(), expected.dead);
        EXPECT_EQ(PendingRequests(), 0) << "each request is destroyed once applied";
    }
    EXPECT_EQ(target.maxHealth().value, 10.0f);
}

TEST_F(ShootableDamage, ABatchAppliesEveryRequestWhoseTargetCanStillBeHurtAndDropsTheRest) {
    GameEntity& first = Target(10.0f);
    GameEntity& gone = Target(10.0f);
    GameEntity& dead = Target(3.0f);
    dead.isDead(true);
    GameEntity& unhurtable = *contexts.game->CreateEntity(); // shootable, but no health
    unhurtable.isShootable(true);
    GameEntity& reused = Target(10.0f);
    GameEntity& last = Target(10.0f);

    Request(&first, 4.0f);
    Request(&gone, 4.0f);
    Request(&dead, 4.0f);
    Request(&unhurtable, 4.0f);
    Request(&reused, 4.0f);
    Request(&first, 4.0f);
    Request(&last, 12.0f);
    // Both are destroyed after their requests were queued. The order matters: the next Target call
    // must get the object of the one destroyed last, as the assertion below confirms.
    gone.Destroy();
    // A target that went back to its pool: its entity is destroyed and the slot serves another one.
    reused.Destroy();
    GameEntity& stranger = Target(10.0f);
    ASSERT_EQ(&stranger, &reused) << "the entity object is reused";

    health.Execute();
    // 10 - 4 - 4 = 2, with requests for other targets queued between the two.
    EXPECT_EQ(first.health().value, 2.0f) << "both of its requests applied";
    EXPECT_EQ(dead.health().value, 3.0f);
    EXPECT_FALSE(unhurtable.hasHealth());
    EXPECT_EQ(stranger.health().value, 10.0f) << "a request for a pooled target never reaches a newcomer";
    EXPECT_EQ(last.health().value, 0.0f);
    EXPECT_TRUE(last.isDead());
    EXPECT_FALSE(first.isDead());
    EXPECT_EQ(PendingRequests(), 0) << "dropped requests are destroyed too";
}

TEST_F(ShootableDamage, AmountsThatWouldRaiseHealthChangeNothing) {
    // Subtracting -5 would heal the target to 15, and subtracting NaN would turn its health into
    // NaN; both must leave 10.
    for (float amount : {-5.0f, std::numeric_limits<float>::quiet_NaN()}) {
        GameEntity& target = Target(10.0f);
        Request(&target, amount);
        health.Execute();
        EXPECT_EQ(target.health().value, 10.0f) << amount;
        EXPECT_FALSE(target.isDead()) << amount;
    }
    EXPECT_EQ(PendingRequests(), 0);
}

} // namespace
} // namespace Quillon
