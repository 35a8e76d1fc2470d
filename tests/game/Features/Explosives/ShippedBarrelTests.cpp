/*
 * Fires one lethal hit at a barrel prefab from the real assets folder and checks that its blast
 * reaches a second barrel and an enemy, each two units away. The fixture's explosive layer and
 * damage are replaced with the shipped ones before the systems are added, so a change to those
 * assets can fail this test.
 */
#include "ExplosiveScenes.h"

#include "game/Features/Explosives/ExplosiveSystems.h"
#include "game/Features/Turrets/CombatWorld.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/AssetDatabase.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

TEST(ShippedBarrel, ASecondBarrelAndAnEnemyInReachAreHitByTheShippedTuning) {
    CombatWorld combat(QUILLON_SOURCE_DIR "/assets");
    auto shipped =
        std::dynamic_pointer_cast<ExplosiveConfig>(combat.world.assets().GetConfig("ExplosiveConfig"));
    ASSERT_NE(shipped, nullptr);
    combat.explosiveConfig.explosiveLayer = shipped->explosiveLayer;
    combat.explosiveConfig.damage = shipped->damage;
    combat.AddDamageStandIn(true);
    combat.fixedSteps.Add<ExplosiveSystems>(combat.contexts);
    combat.Start();
    combat.Load(SceneOf({KinematicEnemyObject("Enemy", {0, 0, 2})}));
    SceneObject& first = combat.Instantiate("ExplosiveBarrel", {0, 0, 0});
    SceneObject& second = combat.Instantiate("ExplosiveBarrel", {2, 0, 0});
    // A frame runs before the entities behind the scene objects are looked up and dereferenced.
    combat.world.RunFrame();
    combat.LinkIfEnemy(combat.Object("Enemy"));
    GameEntity& firstEntity = *first.GetComponent<SceneObjectEntity>()->Entity();
    GameEntity& secondEntity = *second.GetComponent<SceneObjectEntity>()->Entity();

    GameEntity& shot = *combat.contexts.game->CreateEntity();
    // Damage equal to the barrel's whole health kills it in one hit, whatever health the prefab
    // ships with.
    shot.AddDamage(firstEntity.health().value);
    shot.AddShootableId(EntityRef<GameEntity>(&firstEntity));
    combat.RunFixedSteps(2);
    EXPECT_TRUE(firstEntity.isDead());
    EXPECT_TRUE(secondEntity.isDead()) << "the shipped damage sets off a neighbour";
    EXPECT_GE(combat.damage->CountFor("Enemy"), 1);
    // The enemy is hit yet stays kinematic, unlike the second barrel, whose body the blast
    // releases.
    EXPECT_TRUE(combat.world.Get<Rigidbody>("Enemy").isKinematic());
    EXPECT_FALSE(second.GetComponent<Rigidbody>()->isKinematic()) << "thrown by the first blast";
    combat.world.RunFrame();
    EXPECT_TRUE(
        first.transform().Find("Explosion")->sceneObject().GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_EQ(combat.world.log().errors(), std::vector<std::string>{});
}

} // namespace
} // namespace Quillon::Testing
