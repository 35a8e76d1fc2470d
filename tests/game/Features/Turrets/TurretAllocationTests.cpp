/*
 * Measures heap use of the turret systems by stepping them by hand, outside the controller's
 * trees, so that nothing else runs in the measured stretch. The systems are injected, initialized,
 * warmed up, measured and finally torn down.
 */
#include "CombatWorld.h"
#include "TurretScenes.h"

#include "game/Features/Turrets/TurretSystems.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

namespace Quillon::Testing {
namespace {

// Built for hundreds of enemies: once warmed up, a step of aiming, firing and luring takes nothing
// from the heap, the damage requests it makes included.
TEST(TurretAllocation, AWarmedUpStepOfTheTurretSystemsAllocatesNothing) {
    CombatWorld combat;
    combat.Start();
    std::vector<std::string> objects{TurretObject({.capacity = 4})};
    for (int i = 0; i < 12; ++i) {
        // Rows of four, one unit apart: enemy 6 stands at x 0.5, z 4. All twelve are within the
        // detection radius of 10, three times the turret's capacity.
        objects.push_back(EnemyObject("Enemy" + std::to_string(i), {static_cast<float>(i % 4) - 1.5f, 0,
                                                                    3.0f + static_cast<float>(i / 4)}));
    }
    combat.LoadAndBind(SceneOf(objects));
    Physics::SyncTransforms();

    TurretSystems turrets(combat.contexts);
    turrets.IncjectSelfAndChildren(combat.container);
    turrets.Initialize();
    auto& requests = combat.contexts.game->GetGroup(GameMatcher::Damage());
    std::vector<GameEntity*> made;
    int shots = 0;
    auto step = [&] {
        combat.frameTimer.Update();
        turrets.Execute();
        turrets.Cleanup();
        // Copied out before destroying, since that changes the group; the vector is reused, so it
        // stops growing after the warm-up.
        requests.GetEntities(made);
        shots += static_cast<int>(made.size());
        for (GameEntity* request : made) {
            request->Destroy();
        }
        combat.contexts.game->GetGroup(GameMatcher::TurretShoot()).GetEntities(made);
        for (GameEntity* turret : made) {
            turret->isTurretShoot(false);
        }
    };
    // No frame runs between the steps, so a longer interval would not elapse.
    combat.turretConfig.shootInterval = 0.0f; // a shot on every step
    for (int i = 0; i < 20; ++i) {
        step();
    }
    const int shotsBefore = shots;
    const long before = AllocationCount();
    for (int i = 0; i < 200; ++i) {
        step();
    }
    EXPECT_EQ(AllocationCount() - before, 0);
    // Guards against an idle loop, which would allocate nothing either.
    EXPECT_EQ(shots - shotsBefore, 200) << "it fired on every step";
    EXPECT_EQ(combat.Entity("Turret").targetingEnemiesCount().value, 4);
    turrets.TearDown();
}

} // namespace
} // namespace Quillon::Testing
