/*
 * Takes zombie bodies from pooled templates and checks how they wait hidden, rise from the ground,
 * walk, attack and start over when taken again. Each test adds a template, gets an enemy from it,
 * then steps the world frame by frame or until a condition holds. Results are read from two sides
 * that must agree: the entity's flags and the components of its scene object. Spawn's second
 * argument decides whether the enemy begins buried. The last test runs the shipped zombie
 * templates instead of the hand-made ones.
 */
#include "BodyTestWorld.h"

#include "game/Features/Enemies/EnemyBehaviour.h"
#include "game/Features/Enemies/EnemyZombieAnimationBehaviour.h"
#include "game/Features/Enemies/UndergroundBehaviour.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillon::Testing {
namespace {

// Rise and walk times are seen on the frame clock: a wait ends in the first frame past its end.
constexpr double kFrames = 2.5 / 60.0;

class EnemyBody : public ::testing::Test {
protected:
    // The lookup is dereferenced at once, here and in the two collider helpers, so they suit only
    // bodies whose template carries the component.
    static UndergroundBehaviour& Underground(GameEntity& enemy) {
        return *BodyTestWorld::BodyOf(enemy).GetComponent<UndergroundBehaviour>();
    }
    // This capsule sits on the body's root and is off while the enemy is buried; the one on the
    // Hit child is a separate collider with its own switch.
    static Collider& BodyCollider(GameEntity& enemy) {
        return *BodyTestWorld::BodyOf(enemy).GetComponent<CapsuleCollider>();
    }
    static Collider& HitCollider(GameEntity& enemy) {
        return *BodyTestWorld::Child(enemy, "Hit").GetComponent<CapsuleCollider>();
    }
    static bool InState(GameEntity& enemy, std::string_view state) {
        return BodyTestWorld::AnimatorOf(enemy).currentStateName() == state;
    }

    BodyTestWorld body;
};

TEST_F(EnemyBody, AWaitingBodyIsHiddenUnshootableAndThinUntilItsStartShowsIt) {
    body.world.AddTemplate("Walker", BodyTemplate("Walker", 1.0f));
    // Taken straight from the pool instead of through Spawn, so the entity exists but is not
    // started and the waiting state can be seen.
    SceneObject& object = body.pools->Create(body.world.assets().GetTemplate("Walker"));
    GameEntity& enemy = *object.GetComponent<SceneObjectEntity>()->Entity();
    EXPECT_FALSE(BodyTestWorld::Child(enemy, "View").activeSelf());
    EXPECT_FALSE(HitCollider(enemy).enabled());
    EXPECT_EQ(object.GetComponent<NavMeshAgent>()->radius(), EnemyBehaviour::kWaitingAgentRadius);

    enemy.isStarted(true);
    body.world.RunFrame();
    EXPECT_TRUE(BodyTestWorld::Child(enemy, "View").activeSelf());
    EXPECT_TRUE(HitCollider(enemy).enabled());
    EXPECT_EQ(object.GetComponent<NavMeshAgent>()->radius(), 0.4f) << "the template's radius";
}

TEST_F(EnemyBody, AnUndergroundZombieHidesRisesWithinASecondAndWalksTimeToRiseAfterThat) {
    body.world.AddTemplate("Digger", BodyTemplate("Digger", 1.5f));
    GameEntity& enemy = body.Spawn("Digger", true);
    // Read before the first frame, because the rise delay is compared with the time since the
    // spawn.
    const double start = body.time();
    body.world.RunFrame();
    EXPECT_FALSE(BodyTestWorld::Child(enemy, "Shadow").activeSelf()) << "hidden on the frame after its start";
    EXPECT_FALSE(BodyCollider(enemy).enabled());
    EXPECT_TRUE(BodyTestWorld::AnimatorOf(enemy).GetBool(UndergroundBehaviour::UNDERGROUND));
    EXPECT_TRUE(BodyTestWorld::Child(enemy, "View").activeSelf()) << "the model shows its buried pose";
    // The bool is checked after the first frame and the state after this second one, which leaves
    // the animator a frame to follow its parameter.
    body.world.RunFrame();
    EXPECT_TRUE(InState(enemy, "Underground"));

    // The delay is only known to lie between 0 and 1 second, so the test reads this body's value.
    // With a delay of 0.4, Rise must be seen between about 0.36 and 0.44 seconds after the spawn.
    const float riseDelay = Underground(enemy).riseDelay();
    EXPECT_GE(riseDelay, 0.0f);
    EXPECT_LE(riseDelay, 1.0f);
    const double rose = body.RunUntil([&] { return InState(enemy, "Rise"); });
    EXPECT_NEAR(rose - start, riseDelay, kFrames);
    EXPECT_TRUE(enemy.isUnderground()) << "still buried while it rises";
    EXPECT_FALSE(enemy.isMoving());

    const double walked = body.RunUntil([&] { return enemy.isMoving(); });
    // The time to rise counts from the start of the rise, not from the spawn, so the
    // random-looking first delay does not enter here.
    EXPECT_NEAR(walked - rose, 1.5, kFrames);
    EXPECT_FALSE(enemy.isUnderground());
    body.world.RunFrame();
    EXPECT_TRUE(BodyTestWorld::Child(enemy, "Shadow").activeSelf());
    EXPECT_TRUE(BodyCollider(enemy).enabled());
    // Either run is valid for a take, so both the trigger and the state reached by it are checked
    // against the pair.
    const int run = BodyTestWorld::BodyOf(enemy).GetComponent<EnemyZombieAnimationBehaviour>()->RUN();
    EXPECT_TRUE(run == EnemyZombieAnimationBehaviour::RUN1 || run == EnemyZombieAnimationBehaviour::RUN2);
    body.RunUntil([&] { return InState(enemy, "Run 1") || InState(enemy, "Run 2"); }, 120);
}

TEST_F(EnemyBody, EachBodyWalksAfterItsOwnTemplatesTimeToRise) {
    body.world.AddTemplate("Quick", BodyTemplate("Quick", 0.5f));
    body.world.AddTemplate("Slow", BodyTemplate("Slow", 2.5f));
    // One enemy with the times at which it was first seen rising and walking; -1 means not seen
    // yet, which is why the loop stores a time only while the field is negative.
    struct Case {
        GameEntity* enemy;
        float timeToRise;
        double rose = -1.0;
        double walked = -1.0;
    };
    // Made in this order, the slow one is injected last.
    std::vector<Case> cases{{&body.Spawn("Quick", true), 0.5f}, {&body.Spawn("Slow", true), 2.5f}};
    // Both bodies run in the same world at once, so a time to rise shared between them would show
    // up as a wrong gap for one. The predicate records times as a side effect and ends the run
    // when both walk.
    body.RunUntil([&] {
        bool allWalk = true;
        for (Case& c : cases) {
            if (c.rose < 0.0 && InState(*c.enemy, "Rise")) {
                c.rose = body.time();
            }
            if (c.walked < 0.0 && c.enemy->isMoving()) {
                c.walked = body.time();
            }
            allWalk = allWalk && c.walked >= 0.0;
        }
        return allWalk;
    });
    for (const Case& c : cases) {
        const std::string name = BodyTestWorld::BodyOf(*c.enemy).name();
        // A body that walked without being seen in Rise would leave -1 here and make the
        // difference below meaningless.
        ASSERT_GE(c.rose, 0.0) << name;
        EXPECT_NEAR(c.walked - c.rose, c.timeToRise, kFrames) << name;
        EXPECT_EQ(Underground(*c.enemy).walkDelay(), c.timeToRise) << name;
    }
}

TEST_F(EnemyBody, ABodyOnTheSurfaceRunsAndStillGetsItsRiseOnce) {
    body.world.AddTemplate("Walker", BodyTemplate("Walker", 0.5f));
    GameEntity& enemy = body.Spawn("Walker", false);
    enemy.isMoving(true); // the path systems make a surface enemy walk at once
    body.world.RunFrames(2);
    EXPECT_TRUE(InState(enemy, "Run 1") || InState(enemy, "Run 2"));
    EXPECT_TRUE(BodyTestWorld::Child(enemy, "Shadow").activeSelf()) << "never buried";
    // The longest rise delay, plus this template's time to rise, plus a little slack: after 1.6
    // seconds the rise is over whatever delay the body got.
    body.world.RunFor(1.0 + 0.5 + 0.1);
    EXPECT_TRUE(Underground(enemy).risen());
    EXPECT_TRUE(InState(enemy, "Run 1") || InState(enemy, "Run 2")) << "the late rise trigger is ignored";
}

TEST_F(EnemyBody, AttackingSwitchesToTheAttackAndBackToTheRunOfThisTake) {
    body.world.AddTemplate("Walker", BodyTemplate("Walker", 0.5f));
    GameEntity& enemy = body.Spawn("Walker", false);
    enemy.isMoving(true);
    body.world.RunFrames(2);
    // Which run this take got is not known beforehand, so its name is copied now and compared once
    // the attack has ended.
    const std::string run(BodyTestWorld::AnimatorOf(enemy).currentStateName());
    enemy.isAttacking(true);
    body.world.RunFrames(2);
    EXPECT_TRUE(InState(enemy, "Attack"));
    enemy.isAttacking(false);
    body.world.RunFrames(2);
    EXPECT_TRUE(InState(enemy, run)) << run;
}

TEST_F(EnemyBody, ABodyTakenFromThePoolAgainStartsOverAndRisesAgain) {
    body.world.AddTemplate("Digger", BodyTemplate("Digger", 0.5f));
    GameEntity& first = body.Spawn("Digger", true);
    SceneObject& object = BodyTestWorld::BodyOf(first);
    body.RunUntil([&] { return InState(first, "Run 1") || InState(first, "Run 2"); }, 240);
    Animator& animator = *BodyTestWorld::Child(first, "View").GetComponent<Animator>();
    animator.SetTrigger(UndergroundBehaviour::RISE); // a running body never takes it: still pending

    // Confirms the setup: if no trigger were pending here, the check after parking would pass
    // without proving anything.
    ASSERT_TRUE(animator.GetBool(UndergroundBehaviour::RISE));
    body.Kill(first);
    body.RunUntil([&] { return !object.activeSelf(); }, 10);
    EXPECT_EQ(animator.currentStateName(), "Idle") << "the animator is back at its entry state";
    EXPECT_FALSE(animator.GetBool(UndergroundBehaviour::RISE)) << "and holds no trigger";

    // The parked body is the one handed out again. The checks below are about reuse, so the
    // identity check has to stop the test if another object comes.
    GameEntity& second = body.Spawn("Digger", true);
    ASSERT_EQ(&BodyTestWorld::BodyOf(second), &object) << "the same body, taken again";
    EXPECT_FALSE(BodyTestWorld::Child(second, "View").activeSelf())
        << "hidden again until its start is heard";
    EXPECT_FALSE(HitCollider(second).enabled());
    EXPECT_FALSE(Underground(second).risen());
    EXPECT_FALSE(second.isMoving());
    // The first take died, so its health must be filled again for the second.
    EXPECT_EQ(second.health().value, 10.0f);
    body.world.RunFrames(2);
    EXPECT_TRUE(InState(second, "Underground"));
    EXPECT_FALSE(BodyTestWorld::Child(second, "Shadow").activeSelf());
    body.RunUntil([&] { return InState(second, "Rise"); });
    body.RunUntil([&] { return second.isMoving(); });
    EXPECT_FALSE(second.isUnderground());
}

TEST_F(EnemyBody, ParkingABuriedBodyStopsItsRise) {
    body.world.AddTemplate("Digger", BodyTemplate("Digger", 0.5f));
    GameEntity& enemy = body.Spawn("Digger", true);
    SceneObject& object = BodyTestWorld::BodyOf(enemy);
    // Waiting for Rise leaves the walk still to come, so there is something for the parking to
    // stop.
    body.RunUntil([&] { return InState(enemy, "Rise"); });
    UndergroundBehaviour& underground = Underground(enemy);
    body.pools->Destroy(object);
    // No frame runs between parking and this check, so the parking itself must end the routines.
    EXPECT_EQ(underground.routineCount(), 0u);
    EXPECT_FALSE(object.GetComponentInChildren<Animator>(true)->GetBool(UndergroundBehaviour::UNDERGROUND));
    // Twice the time to rise, long enough for a surviving walk timer to fire.
    body.world.RunFor(1.0);
    EXPECT_FALSE(object.activeSelf());
}

} // namespace
} // namespace Quillon::Testing

namespace Quillon::Testing {
namespace {

TEST(ShippedEnemyBodies, BothKindsRiseAndWalkAndTheBigZombieIsTougherAndBigger) {
    BodyTestWorld body;
    GameEntity& zombie = body.Spawn("Zombie", true);
    GameEntity& big = body.Spawn("BigZombie", true);
    body.RunUntil([&] { return zombie.isMoving() && big.isMoving(); }, 400);
    EXPECT_FALSE(zombie.isUnderground());
    EXPECT_FALSE(big.isUnderground());
    EXPECT_GT(big.maxHealth().value, zombie.maxHealth().value);
    EXPECT_GT(BodyTestWorld::BodyOf(big).transform().lossyScale().y,
              BodyTestWorld::BodyOf(zombie).transform().lossyScale().y);
    for (GameEntity* enemy : {&zombie, &big}) {
        EXPECT_EQ(BodyTestWorld::BodyOf(*enemy).layer(), 9);
        EXPECT_TRUE(enemy->isShootable());
        EXPECT_TRUE(enemy->hasNavAgent());
    }
    // Checked last, so that it covers errors logged anywhere in the spawn, rise and walk of both
    // bodies.
    EXPECT_EQ(body.world.log().errors(), std::vector<std::string>{});
}

} // namespace
} // namespace Quillon::Testing
