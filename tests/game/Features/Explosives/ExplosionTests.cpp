#include "ExplosiveScenes.h"

#include "game/Features/Explosives/ExplosiveSystems.h"
#include "game/Features/Turrets/CombatWorld.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// The fixed tree of the game around explosions: damage is applied first, then explosives burst.
struct ExplosionWorld {
    ExplosionWorld() {
        combat.AddDamageStandIn(true);
        combat.fixedSteps.Add<ExplosiveSystems>(combat.contexts);
        combat.Start();
    }
    // A hit as the gun makes it.
    void Shoot(std::string_view target, float damage) {
        // The request is an entity of its own with the amount and a reference to its target; the
        // target is unharmed until a fixed step runs.
        GameEntity& request = *combat.contexts.game->CreateEntity();
        request.AddDamage(damage);
        request.AddShootableId(EntityRef<GameEntity>(&combat.Entity(target)));
    }
    Rigidbody& Body(std::string_view path) { return combat.world.Get<Rigidbody>(path); }

    CombatWorld combat;
};

TEST(Explosions, ChainOnTheNextStepAndSpareBuildingsButNotTheEnemiesBesideThem) {
    ExplosionWorld explosion;
    CombatWorld& combat = explosion.combat;
    // First reaches Second but not Far at x = 5, which only Second, at x = 2, can reach.
    combat.LoadAndBind(SceneOf({
        BarrelObject({.name = "First"}),
        BarrelObject({.name = "Second", .position = {2, 0, 0}}),
        R"({"name": "Hideout", "layer": 10, "position": [-1, 0, 1.5], "components": [
            {"type": "SceneObjectEntity",
             "componentProcessors": ["AddBuildingComponent", "AddHideoutComponent", "AddShootableComponent"]},
            {"type": "AddHealthComponent", "health": 100},
            {"type": "Rigidbody", "isKinematic": true},
            {"type": "BoxCollider", "size": [1, 2, 1], "center": [0, 1, 0]}]})",
        R"({"name": "Tower", "layer": 10, "position": [1, 0, 2], "components": [
            {"type": "SceneObjectEntity",
             "componentProcessors": ["AddBuildingComponent", "AddTurretComponent", "AddShootableComponent"]},
            {"type": "AddHealthComponent", "health": 100},
            {"type": "BoxCollider", "size": [1, 2, 1], "center": [0, 1, 0]}]})",
        KinematicEnemyObject("Beside", {-1.5, 0, -1}),
        KinematicEnemyObject("Far", {5, 0, 0}),
        R"({"name": "Crate", "layer": 11, "position": [-1.5, 0, 1], "components": [
            {"type": "Rigidbody", "isKinematic": true, "useGravity": false},
            {"type": "BoxCollider", "size": [0.5, 0.5, 0.5], "center": [0, 0.25, 0]}]})",
    }));
    // Taken before the shot, to compare with the position after the blasts.
    const glm::vec3 hideoutPosition = combat.Object("Hideout").transform().position();
    explosion.Shoot("First", 20.0f);

    // Step 1 applies the shot and First bursts; step 2 applies that damage, and Second dies and
    // bursts; step 3 applies the damage of the second blast, the first to reach Far.
    combat.RunFixedSteps(1);
    EXPECT_TRUE(combat.Entity("First").isDead());
    EXPECT_FALSE(combat.Entity("Second").isDead()) << "its damage is applied on the next step";
    combat.RunFixedSteps(1);
    EXPECT_TRUE(combat.Entity("Second").isDead()) << "set off on the next fixed step";
    EXPECT_EQ(combat.damage->CountFor("Far"), 0) << "out of the first blast";
    combat.RunFixedSteps(1);
    EXPECT_EQ(combat.damage->CountFor("Far"), 1) << "in the second blast";

    EXPECT_EQ(combat.damage->CountFor("Hideout"), 0);
    EXPECT_EQ(combat.damage->CountFor("Tower"), 0) << "a turret is a building: explosions skip it";
    EXPECT_EQ(combat.Entity("Hideout").health().value, 100.0f);
    EXPECT_TRUE(explosion.Body("Hideout").isKinematic()) << "not pushed";
    EXPECT_EQ(combat.Object("Hideout").transform().position(), hideoutPosition);

    // A count of 1 shows that the second blast, farther off, did not reach this enemy, so the
    // configured damage comes off its 100 health once.
    EXPECT_EQ(combat.damage->CountFor("Beside"), 1);
    EXPECT_EQ(combat.Entity("Beside").health().value, 100.0f - combat.explosiveConfig.damage);
    for (const char* enemy : {"Beside", "Far"}) {
        EXPECT_TRUE(explosion.Body(enemy).isKinematic()) << enemy << " stays on its agent";
    }
    Rigidbody& crate = explosion.Body("Crate");
    // The crate is loaded as kinematic, so the blast must have switched that off for the crate to
    // be thrown.
    EXPECT_FALSE(crate.isKinematic()) << "loose things are thrown about";
    EXPECT_LT(crate.velocity().x, 0.0f) << "away from the first blast";
    EXPECT_EQ(combat.world.log().errors(), std::vector<std::string>{});
}

TEST(Explosions, EveryShootableColliderInReachGetsItsRequestAndAGoneBodyIsPassedOver) {
    ExplosionWorld explosion;
    CombatWorld& combat = explosion.combat;
    std::vector<std::string> objects{BarrelObject({.radius = 8})};
    // The zombies stand at 1 to 6 along z, all within the barrel's radius of 8.
    for (int i = 1; i <= 6; ++i) {
        objects.push_back(EnemyObject("Zombie" + std::to_string(i), {0, 0, static_cast<float>(i)}));
    }
    // A body with a second collider below it.
    objects.push_back(R"({"name": "Big", "layer": 9, "position": [2, 0, 2], "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent", "AddShootableComponent"]},
            {"type": "AddHealthComponent", "health": 100},
            {"type": "BoxCollider", "size": [1, 2, 1], "center": [0, 1, 0]}],
        "children": [{"name": "Head", "layer": 9, "position": [0, 2.5, 0],
                      "components": [{"type": "SphereCollider", "radius": 0.4}]}]})");
    combat.LoadAndBind(SceneOf(objects));
    // Its entity is gone while its collider still answers the query.
    combat.world.Get<SceneObjectEntity>("Zombie3").DestroyEntity();

    explosion.Shoot("Barrel", 20.0f);
    // One step for the shot and the burst, one to apply the requests of the blast.
    combat.RunFixedSteps(2);
    for (int i = 1; i <= 6; ++i) {
        const std::string zombie = "Zombie" + std::to_string(i);
        EXPECT_EQ(combat.damage->CountFor(zombie), i == 3 ? 0 : 1) << zombie;
    }
    // The head has no entity of its own, so its collider's request goes to Big as well: 1 for the
    // body and 1 for the head.
    EXPECT_EQ(combat.damage->CountFor("Big"), 2) << "one request per collider";
    EXPECT_EQ(combat.damage->CountFor("Barrel"), 1) << "only the shot: never its own blast";
    EXPECT_EQ(combat.world.log().errors(), std::vector<std::string>{});
}

TEST(ExplosiveBehaviour, PlaysTheBlastWhenTheExplosiveDiesAndHidesItFiveSecondsLater) {
    ExplosionWorld explosion;
    CombatWorld& combat = explosion.combat;
    combat.LoadAndBind(SceneOf({BarrelObject({})}));
    ParticleSystem& blast = combat.world.Get<ParticleSystem>("Barrel/Blast");
    EXPECT_FALSE(blast.isPlaying());

    explosion.Shoot("Barrel", 20.0f);
    combat.world.RunFrames(2);
    EXPECT_TRUE(blast.isPlaying());
    // The two checks stand a little over 4.8 s and 5.1 s after the shot, one on each side of the
    // five seconds.
    combat.world.RunFor(4.8);
    EXPECT_TRUE(combat.Object("Barrel").activeSelf());
    combat.world.RunFor(0.3);
    EXPECT_FALSE(combat.Object("Barrel").activeSelf());
}

} // namespace
} // namespace Quillon::Testing
