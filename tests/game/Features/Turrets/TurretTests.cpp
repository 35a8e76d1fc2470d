/*
 * Loads small scenes of turrets and enemies, steps the turret systems and checks where the cannons
 * point, when damage lands and which enemies are lured. TurretWorld puts the turret systems ahead
 * of the recording systems, so a destination request made in a step is noted and cleared within
 * that same step. A test binds a scene first, then advances it by fixed steps or by seconds, and
 * reads entities, transforms and records afterwards. Where a result hangs on the order in which
 * the physics reports colliders, the expectation is taken from such a query instead of a fixed
 * list.
 */
#include "CombatWorld.h"
#include "TurretScenes.h"

#include "game/Core/SceneBinding/BindingLookup.h"
#include "game/Features/Turrets/TurretSystems.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Collider.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include <memory>

namespace Quillon::Testing {
namespace {

// Notes every destination request an enemy gets, as the enemy feature would take it.
class DestinationRecorder final : public IExecuteSystem {
public:
    explicit DestinationRecorder(Contexts& contexts)
        : _requests(contexts.game->GetGroup(GameMatcher::EnemyDestinationRequest())) {}
    // Loops over a copy, because removing a request takes the enemy out of the group and would
    // disturb a loop over the group itself. An enemy that is asked again on a later step adds
    // another entry, which lets the tests notice repeated requests.
    void Execute() override {
        _requests.GetEntities(_buffer);
        for (GameEntity* enemy : _buffer) {
            destinations.push_back(
                {enemy->sceneObject().instance->path(), enemy->enemyDestinationRequest().position});
            enemy->RemoveEnemyDestinationRequest();
        }
    }
    struct Destination {
        std::string enemy;
        glm::vec3 position;
    };
    std::vector<Destination> destinations;

private:
    Group<GameEntity>& _requests;
    std::vector<GameEntity*> _buffer;
};

// Counts the passes that reach it: the systems after the turrets still run.
class PassCounter final : public IExecuteSystem {
public:
    void Execute() override { ++passes; }
    int passes = 0;
};

// A world running the turret systems, with the enemy feature's destination handling stood in for.
struct TurretWorld {
    // The order of these calls is the order within a step: the recorder has to come after the
    // turret systems to see their requests in the step that made them. Start comes last, once all
    // the systems are in place.
    TurretWorld() {
        combat.fixedSteps.Add<TurretSystems>(combat.contexts);
        combat.AddDamageStandIn(false);
        destinations = &combat.fixedSteps.Add<DestinationRecorder>(combat.contexts);
        after = &combat.fixedSteps.Add<PassCounter>();
        combat.Start();
    }

    // Bodies on the enemy layer within `radius` of `center`, in the order the physics reports them.
    std::vector<std::string> ReportedEnemies(glm::vec3 center, float radius) {
        // The query fills the first `count` slots and the others stay null, so the loop below has
        // to stop at `count` and not at the size of the vector.
        std::vector<Collider*> colliders(100);
        const int count = Physics::OverlapSphereNonAlloc(
            center, radius, colliders, combat.enemyConfig.enemyLayer, QueryTriggerInteraction::Ignore);
        std::vector<std::string> paths;
        for (int i = 0; i < count; ++i) {
            paths.push_back(colliders[i]->sceneObject().path());
        }
        return paths;
    }
    // Null stands for an enemy without a target, so one comparison tells an enemy that was not
    // lured from one lured by a particular turret.
    GameEntity* TargetOf(std::string_view enemy) {
        GameEntity& entity = combat.Entity(enemy);
        return entity.hasAttackTarget() ? entity.attackTarget().instance.Get() : nullptr;
    }
    glm::vec3 CannonForward(const std::string& turret) {
        return combat.Object(turret + "/Cannon").transform().forward();
    }
    ParticleSystem& Muzzle(const std::string& turret) {
        return combat.world.Get<ParticleSystem>(turret + "/Cannon/Muzzle");
    }

    CombatWorld combat;
    // Both pointers refer to systems held by `combat.fixedSteps`, so they are good for as long as
    // `combat` lives.
    DestinationRecorder* destinations = nullptr;
    PassCounter* after = nullptr;
};

TEST(TurretAiming, TheCannonFollowsTheNearestEnemyAndTheFirstReportedOfEquals) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, glm::vec3>> enemies;
        bool nearestIsFirstReported; // when the distances are equal
    };
    // Seen from the origin, Near is about 4.24 away and Far about 8.49; Far is listed first, so
    // picking the first object of the scene would fail. East and West are both 5 away and swap
    // places between the last two cases, so neither a name nor one scene order can settle the tie
    // by luck.
    const std::vector<Case> cases{
        {"the nearer wins", {{"Far", {6, 0, 6}}, {"Near", {-3, 0, 3}}}, false},
        {"equals, one order", {{"East", {5, 0, 0}}, {"West", {-5, 0, 0}}}, true},
        {"equals, the other order", {{"West", {-5, 0, 0}}, {"East", {5, 0, 0}}}, true},
    };
    for (const Case& c : cases) {
        TurretWorld turrets;
        std::vector<std::string> objects{TurretObject({})};
        for (const auto& [name, position] : c.enemies) {
            objects.push_back(EnemyObject(name, position));
        }
        turrets.combat.LoadAndBind(SceneOf(objects));
        // A single step has to be enough: the cannon is expected to point at its target at once,
        // not to turn towards it over several steps.
        turrets.combat.RunFixedSteps(1);

        std::string expected = "Near";
        if (c.nearestIsFirstReported) {
            // The radius of 10 takes in both enemies at distance 5. The size check makes sure that
            // the tie really is between two reported bodies before the first of them becomes the
            // expectation.
            std::vector<std::string> reported = turrets.ReportedEnemies({0, 0, 0}, 10.0f);
            ASSERT_EQ(reported.size(), 2u) << c.name;
            expected = reported.front();
        }
        const glm::vec3 cannon = turrets.combat.Object("Turret/Cannon").transform().position();
        // The aim point lies one unit above the enemy's position, and the direction is measured
        // from the cannon, not from the turret's base. With two unit vectors, a dot product within
        // 1e-4 of 1 means they differ by less than one degree.
        const glm::vec3 aim = turrets.combat.Object(expected).transform().position() + glm::vec3(0, 1, 0);
        const glm::vec3 forward = turrets.CannonForward("Turret");
        EXPECT_NEAR(glm::dot(forward, glm::normalize(aim - cannon)), 1.0f, 1e-4f)
            << c.name << ": aims at " << expected;
    }
}

// With a hit every 0.25 s, about ten land before the enemy is switched off at 2.6 s, the last near
// 2.5 s. The particles should then stop near 3.0 s, and running on to 4.0 s leaves a second of
// frames in which they must stay off.
TEST(TurretShots, FourHitsASecondAndTheMuzzleParticlesPlayUntilHalfASecondAfterTheLastHit) {
    TurretWorld turrets;
    CombatWorld& combat = turrets.combat;
    combat.LoadAndBind(SceneOf({TurretObject({}), EnemyObject("Enemy", {0, 0, 6})}));
    ParticleSystem& muzzle = turrets.Muzzle("Turret");
    EXPECT_FALSE(muzzle.isPlaying()) << "stopped when the turret is made";

    struct Frame {
        double time;
        bool playing;
    };
    std::vector<Frame> frames;
    // Samples the muzzle after each frame and keeps the samples, because the times they are judged
    // against, the first and the last hit, are known only once the run is over.
    auto runUntil = [&](double end) {
        while (combat.world.app().time() < end) {
            combat.world.RunFrame();
            frames.push_back({combat.world.app().time(), muzzle.isPlaying()});
        }
    };
    const double start = combat.world.app().time();
    runUntil(start + 2.6);
    combat.Object("Enemy").SetActive(false); // out of the line of fire
    runUntil(start + 4.0);

    const std::vector<DamageRecord>& hits = combat.damage->records;
    // Stops the test before front() and back() could be called on an empty list. Nine is also the
    // least that makes the count below meaningful: eight hits inside two seconds and one beyond.
    ASSERT_GE(hits.size(), 9u);
    for (const DamageRecord& hit : hits) {
        EXPECT_EQ(hit.target, "Enemy");
        EXPECT_EQ(hit.damage, combat.turretConfig.damage);
    }
    const float firstHit = hits.front().time;
    const float lastHit = hits.back().time;
    EXPECT_NEAR(firstHit - start, 0.25, 0.03) << "one interval after the turret is made";
    // Offsets 0, 0.25 and so on up to 1.75 s from the first hit make eight. The 0.01 s taken off
    // the limit keeps rounding from letting in the ninth hit, at 2.0 s.
    const auto inFirstTwoSeconds = std::count_if(hits.begin(), hits.end(), [&](const DamageRecord& hit) {
        return hit.time < firstHit + 2.0f - 0.01f;
    });
    EXPECT_EQ(inFirstTwoSeconds, 8);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // Hits can land only on fixed steps, which run 50 times a second, and 0.25 s is not a
        // whole number of 0.02 s steps. A gap may therefore be 0.24 or 0.26 s, and the tolerance
        // grants one step either way.
        EXPECT_NEAR(hits[i].time - hits[i - 1].time, 0.25f, 0.021f) << "hit " << i;
    }

    for (const Frame& frame : frames) {
        // Frames from 0.45 to 0.55 s after the last hit are not judged, nor are those just around
        // the first hit, since the exact frame of the switch depends on how frames and steps line
        // up.
        if (frame.time >= firstHit + 0.03 && frame.time <= lastHit + 0.45) {
            EXPECT_TRUE(frame.playing) << "at " << frame.time - start << " s";
        } else if (frame.time >= lastHit + 0.55) {
            EXPECT_FALSE(frame.playing) << "at " << frame.time - start << " s";
        }
    }
    EXPECT_EQ(combat.world.log().errors(), std::vector<std::string>{});
}

// The round without a wall is the control: it shows that the same turret does hit the same enemy,
// so the empty record in the other round is the wall's doing. The wall stands at z 3, halfway to
// the enemy at z 6.
TEST(TurretShots, AWallOnTheShotLayersTakesTheShotAndTheEnemyBehindItIsNotHit) {
    for (bool wall : {false, true}) {
        TurretWorld turrets;
        std::vector<std::string> objects{TurretObject({}), EnemyObject("Enemy", {0, 0, 6})};
        if (wall) {
            objects.push_back(WallObject("Wall", {0, 1, 3}));
        }
        turrets.combat.LoadAndBind(SceneOf(objects));
        // Long enough for the shots at 0.25, 0.5, 0.75 and 1.0 s, and too short for the one at
        // 1.25 s, hence the four hits expected without a wall.
        turrets.combat.world.RunFor(1.1);
        if (wall) {
            EXPECT_TRUE(turrets.combat.damage->records.empty());
            EXPECT_FALSE(turrets.Muzzle("Turret").isPlaying()) << "a shot that hits nothing shows nothing";
        } else {
            EXPECT_EQ(turrets.combat.damage->CountFor("Enemy"), 4);
        }
    }
}

// A timer counted from the start of the clock would be long overdue after 30 s and fire at once.
// Counted from creation, nothing is due at 0.2 s, and at 1.1 s the shots of 0.25, 0.5, 0.75 and
// 1.0 s have landed.
TEST(TurretShots, TheFirstShotWaitsOneIntervalFromTheTurretsCreationHoweverLongTheClockRan) {
    TurretWorld turrets;
    CombatWorld& combat = turrets.combat;
    combat.world.RunFor(30.0); // a level loaded long after the start
    combat.LoadAndBind(SceneOf({TurretObject({}), EnemyObject("Enemy", {0, 0, 6})}));
    const double created = combat.world.app().time();
    combat.world.RunFor(0.2);
    EXPECT_TRUE(combat.damage->records.empty()) << "no catching up with the clock";
    combat.world.RunFor(0.9);
    ASSERT_EQ(combat.damage->records.size(), 4u) << "then one every interval";
    EXPECT_NEAR(combat.damage->records.front().time - created, 0.25, 0.03);
}

// BeforeBlind stands straight ahead of Blind, so even a shot fired without aiming would hit it.
// BesideBlind is nearer and off to the side, so aiming at it would turn the cannon away from +z.
// Both are some 30 units from Sighted, which therefore cannot account for anything that happens to
// them.
TEST(TurretSystems, ATurretWithoutDetectionSphereIsLeftOutAndStopsNothingElse) {
    TurretWorld turrets;
    CombatWorld& combat = turrets.combat;
    combat.LoadAndBind(SceneOf({
        TurretObject({.name = "Blind", .position = {30, 0, 0}, .withDetectionSphere = false}),
        TurretObject({.name = "Sighted"}),
        EnemyObject("BeforeBlind", {30, 0, 6}),
        EnemyObject("BesideBlind", {33, 0, 2}),
        EnemyObject("BeforeSighted", {0, 0, 6}),
    }));
    // Only the difference is compared later, so steps that ran while the scene was loading do not
    // disturb the count of 50 for one second.
    const int passesBefore = turrets.after->passes;
    combat.world.RunFor(1.0);

    EXPECT_GT(combat.damage->CountFor("BeforeSighted"), 0);
    EXPECT_EQ(turrets.TargetOf("BeforeSighted"), &combat.Entity("Sighted"));
    EXPECT_EQ(combat.damage->CountFor("BeforeBlind"), 0);
    EXPECT_EQ(turrets.TargetOf("BesideBlind"), nullptr);
    EXPECT_EQ(turrets.TargetOf("BeforeBlind"), nullptr);
    EXPECT_EQ(combat.Entity("Blind").targetingEnemiesCount().value, 0);
    EXPECT_NEAR(turrets.CannonForward("Blind").z, 1.0f, 1e-6f) << "the blind cannon does not turn";
    EXPECT_EQ(turrets.after->passes - passesBefore, 50) << "every later system ran on every step";
    EXPECT_EQ(combat.world.log().errors(), std::vector<std::string>{});
}

// Aside is about 4.12 away and Ahead 6, so a working turret would turn from +z towards Aside.
// Ahead stands in the cannon's resting line, where a shot without aiming would still hit it.
// Together they make each kind of forbidden action visible.
TEST(TurretSystems, ADeadOrSafeTurretNeitherAimsNorFiresNorLures) {
    for (const char* flag : {"Dead", "Safe"}) {
        TurretWorld turrets;
        CombatWorld& combat = turrets.combat;
        combat.LoadAndBind(
            SceneOf({TurretObject({}), EnemyObject("Ahead", {0, 0, 6}), EnemyObject("Aside", {4, 0, 1})}));
        GameEntity& turret = combat.Entity("Turret");
        const bool dead = std::string(flag) == "Dead";
        dead ? turret.isDead(true) : turret.isSafe(true);
        combat.world.RunFor(1.0);
        EXPECT_TRUE(combat.damage->records.empty()) << flag;
        EXPECT_EQ(turrets.TargetOf("Ahead"), nullptr) << flag;
        EXPECT_EQ(turrets.TargetOf("Aside"), nullptr) << flag;
        EXPECT_NEAR(turrets.CannonForward("Turret").z, 1.0f, 1e-6f) << flag;
        // The view shows a death only.
        EXPECT_EQ(combat.world.Get<ParticleSystem>("Turret/Explosion").isPlaying(), dead) << flag;
        EXPECT_EQ(combat.Object("Turret/Cannon").activeSelf(), !dead) << flag;
    }
}

// All five stand within 10 units, at roughly 8.1, 3.6, 7.1, 6.3 and 5.8, so distance does not
// decide who may be lured: the first three in the reported order are taken, wherever they stand.
TEST(TurretLuring, CapacityThreeLuresExactlyThreeInColliderOrderAndOneMoreAfterADeath) {
    TurretWorld turrets;
    CombatWorld& combat = turrets.combat;
    combat.LoadAndBind(SceneOf({
        TurretObject({.capacity = 3}),
        EnemyObject("E1", {8, 0, 1}),
        EnemyObject("E2", {-2, 0, 3}),
        EnemyObject("E3", {1, 0, -7}),
        EnemyObject("E4", {-6, 0, -2}),
        EnemyObject("E5", {3, 0, 5}),
    }));
    const std::vector<std::string> reported = turrets.ReportedEnemies({0, 0, 0}, 10.0f);
    ASSERT_EQ(reported.size(), 5u);
    GameEntity& turret = combat.Entity("Turret");
    const glm::vec3 turretPosition = combat.Object("Turret").transform().position();

    combat.RunFixedSteps(1);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(turrets.TargetOf(reported[i]), i < 3 ? &turret : nullptr)
            << reported[i] << ", reported " << i;
    }
    EXPECT_EQ(turret.targetingEnemiesCount().value, 3);
    ASSERT_EQ(turrets.destinations->destinations.size(), 3u);
    for (const auto& destination : turrets.destinations->destinations) {
        EXPECT_NE(std::find(reported.begin(), reported.begin() + 3, destination.enemy), reported.begin() + 3)
            << destination.enemy;
        EXPECT_EQ(destination.position, turretPosition) << destination.enemy;
    }
    // The recorder clears requests on each step, so a turret that asked its enemies again, or took
    // a fourth, would lengthen the list during these steps.
    combat.RunFixedSteps(5);
    EXPECT_EQ(turrets.destinations->destinations.size(), 3u) << "nobody more while the turret is full";

    // A lured enemy dies: the enemy feature lowers the count and its body goes back to the pool.
    turret.ReplaceTargetingEnemiesCount(turret.targetingEnemiesCount().value - 1);
    SceneObject& dead = combat.Object(reported[1]);
    dead.SendMessage("DestroyPooled");
    dead.SetActive(false);
    // The order of the step after the death: the first of the two left out comes first.
    std::vector<std::string> waiting;
    // The order is queried anew because a body has left the physics, and the earlier list need not
    // hold any more. Four enemies remain; two already have the turret as target, which leaves two
    // waiting.
    for (const std::string& enemy : turrets.ReportedEnemies({0, 0, 0}, 10.0f)) {
        if (turrets.TargetOf(enemy) == nullptr) {
            waiting.push_back(enemy);
        }
    }
    ASSERT_EQ(waiting.size(), 2u);
    // The count was lowered from 3 to 2, so there is room for one enemy: the first one waiting
    // fills it, and the total of requests goes from three to four.
    combat.RunFixedSteps(1);
    EXPECT_EQ(turrets.TargetOf(waiting[0]), &turret);
    EXPECT_EQ(turrets.TargetOf(waiting[1]), nullptr);
    EXPECT_EQ(turret.targetingEnemiesCount().value, 3);
    EXPECT_EQ(turrets.destinations->destinations.size(), 4u);
}

// Scenery has a collider but no SceneObjectEntity, so no entity stands behind it; the luring has
// to pass over it without logging an error. Heading is nearer than Free, yet must keep the target
// it already has.
TEST(TurretLuring, OnlyInGameplayAndPastEnemiesWithATargetAndUnlinkedColliders) {
    TurretWorld turrets;
    CombatWorld& combat = turrets.combat;
    combat.LoadAndBind(SceneOf({
        TurretObject({}),
        R"({"name": "Hideout", "position": [40, 0, 0], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddBuildingComponent", "AddHideoutComponent"]}]})",
        R"({"name": "Scenery", "layer": 9, "position": [2, 0, 2], "components": [{"type": "BoxCollider"}]})",
        EnemyObject("Heading", {-2, 0, 2}),
        EnemyObject("Free", {3, 0, -3}),
    }));
    GameEntity& hideout = combat.Entity("Hideout");
    // Set before the first step under test, so the turret meets an enemy that is already taken.
    combat.Entity("Heading").AddAttackTarget(EntityRef<GameEntity>(&hideout));

    combat.State(GameState::MainMenu);
    combat.RunFixedSteps(3);
    EXPECT_EQ(turrets.TargetOf("Free"), nullptr) << "no luring outside Gameplay";

    combat.State(GameState::Gameplay);
    combat.RunFixedSteps(1);
    EXPECT_EQ(turrets.TargetOf("Free"), &combat.Entity("Turret"));
    EXPECT_EQ(turrets.TargetOf("Heading"), &hideout) << "an enemy heading for a hideout walks past";
    // Just Free is counted; Heading must not use up a place of the turret's capacity.
    EXPECT_EQ(combat.Entity("Turret").targetingEnemiesCount().value, 1);
    EXPECT_EQ(combat.world.log().errors(), std::vector<std::string>{});
}

} // namespace
} // namespace Quillon::Testing
