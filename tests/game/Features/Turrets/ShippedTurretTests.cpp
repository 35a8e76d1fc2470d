#include "CombatWorld.h"
#include "TurretScenes.h"

#include "game/Features/Turrets/TurretSystems.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/AssetDatabase.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

TEST(ShippedTurret, FiresAtAndLuresTheEnemiesAroundItWithTheShippedTuning) {
    CombatWorld combat(QUILLON_SOURCE_DIR "/assets");
    auto turretConfig =
        std::dynamic_pointer_cast<TurretConfig>(combat.world.assets().GetConfig("TurretConfig"));
    auto playerConfig =
        std::dynamic_pointer_cast<PlayerConfig>(combat.world.assets().GetConfig("PlayerConfig"));
    auto enemyConfig = std::dynamic_pointer_cast<EnemyConfig>(combat.world.assets().GetConfig("EnemyConfig"));
    ASSERT_TRUE(turretConfig && playerConfig && enemyConfig);
    // Copied field by field because the container already holds these objects; the shipped values
    // replace the test numbers set by the constructor.
    combat.turretConfig.shootInterval = turretConfig->shootInterval;
    combat.turretConfig.damage = turretConfig->damage;
    combat.turretConfig.cannonRotationSpeed = turretConfig->cannonRotationSpeed;
    combat.turretConfig.bulletRadius = turretConfig->bulletRadius;
    combat.playerConfig.weaponConfig = playerConfig->weaponConfig;
    combat.enemyConfig.enemyLayer = enemyConfig->enemyLayer;
    combat.fixedSteps.Add<TurretSystems>(combat.contexts);
    // Requests are only recorded, so the enemies lose no health here and stay available as
    // targets.
    combat.AddDamageStandIn(false);
    combat.Start();
    combat.Load(SceneOf({EnemyObject("Ahead", {0, 0, 8}), EnemyObject("Aside", {-6, 0, 3})}));
    SceneObject& turret = combat.Instantiate("Turret", {0, 0, 0});
    // One frame makes the entities of the enemies and the turret together; linking has to wait for
    // it, since it skips a body without an entity.
    combat.world.RunFrame();
    for (const char* enemy : {"Ahead", "Aside"}) {
        combat.LinkIfEnemy(combat.Object(enemy));
    }

    combat.world.RunFor(3.0);
    GameEntity& entity = *turret.GetComponent<SceneObjectEntity>()->Entity();
    EXPECT_TRUE(entity.isBuilding());
    EXPECT_TRUE(entity.hasHealth());
    EXPECT_TRUE(entity.hasBuildingDamageBox());
    EXPECT_EQ(entity.targetingEnemiesCount().value, 2) << "both lured";
    EXPECT_GE(combat.damage->records.size(), 3u) << "fires on its interval";
    EXPECT_EQ(combat.world.log().errors(), std::vector<std::string>{});

    entity.isDead(true);
    // The frame tree holds the Game events, so the death mark needs a frame to show in the scene.
    combat.world.RunFrame();
    EXPECT_TRUE(
        turret.transform().Find("Explosion")->sceneObject().GetComponent<ParticleSystem>()->isPlaying());
    EXPECT_FALSE(turret.transform().Find("Cannon")->sceneObject().activeSelf()) << "hidden on death";
}

} // namespace
} // namespace Quillon::Testing
