/*
 * Fires one shot at a target ten units ahead and tells from the object pools which hit effect was
 * spawned. An enemy bleeds only when a blood template is configured; a wall, or an enemy without
 * that template, gets the ordinary hit effect. Each case builds a fresh GunWorld, so no pool
 * carries over.
 */
#include "GunWorld.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// An enemy's body on the enemy layer, shootable.
std::string EnemyTarget(const std::string& name, glm::vec3 position) {
    return R"({"name": ")" + name + R"(", "layer": 9, "position": )" + Vec(position) + R"(, "components": [
        {"type": "SceneObjectEntity", "componentProcessors": ["AddEnemyComponent", "AddShootableComponent"]},
        {"type": "AddHealthComponent", "health": 1000},
        {"type": "BoxCollider", "size": [1, 1, 1]}]})";
}

// Matches pools by the address of their template, not by name. Null means that no pool exists for
// the template, which the test reads as an effect that was never spawned.
ObjectPool* PoolOf(GunWorld& gun, const std::string& templateName) {
    for (ObjectPool* pool : gun.pools->Pools()) {
        if (pool->Template() == &gun.world.assets().GetTemplate(templateName)) {
            return pool;
        }
    }
    return nullptr;
}

TEST(HitEffects, AShotOnAnEnemyBleedsAndAnyOtherShotSparks) {
    struct Case {
        bool enemy;
        bool bloodSet;
        const char* spawned;
        const char* notSpawned;
    };
    // Only the first entry names Case: it fixes the element type of the list, and the other
    // entries convert to it. The third entry is the fallback, an enemy hit with no blood template
    // set.
    for (auto [enemy, bloodSet, spawned, notSpawned] :
         {Case{true, true, "Blood", "Hit"}, {false, true, "Hit", "Blood"}, {true, false, "Hit", "Blood"}}) {
        GunWorld gun;
        gun.world.AddTemplate("Blood", R"({"name": "Blood", "components": [
            {"type": "SceneObjectEntity", "componentProcessors": ["AddHitExplosionComponent"]}]})");
        if (bloodSet) {
            gun.playerConfig.weaponConfig.enemyHitExplosionTemplate = TemplateRef("Blood");
        }
        gun.Start({RigObjects()[0], RigObjects()[1], RigObjects()[2],
                   enemy ? EnemyTarget("Target", {0, 0, 10}) : TargetObject("Target", {0, 0, 10}, 1000.0f)});
        gun.FireOneShot();
        const std::string what = std::string(enemy ? "enemy" : "wall") + (bloodSet ? ", blood set" : "");
        ObjectPool* pool = PoolOf(gun, spawned);
        ASSERT_NE(pool, nullptr) << what;
        EXPECT_EQ(pool->HighWaterMark(), 1) << what;
        EXPECT_EQ(PoolOf(gun, notSpawned), nullptr) << what;
        gun.world.RunFixedSteps(30); // past the effect's half second
        EXPECT_EQ(pool->Count(), 1) << what << ": back in its pool";
    }
}

} // namespace
} // namespace Quillon::Testing
