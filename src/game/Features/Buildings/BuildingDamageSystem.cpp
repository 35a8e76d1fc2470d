/*
 * Wears buildings down by the number of enemies attacking them. It relies on
 * AttackingEnemiesCount, which BuildingAttackingSystem raises and ResetBuildingCounts clears, and
 * takes one fixed step's worth of health at a time. Setting Dead hands the building on to
 * BuildingDeadSystem and to the views that listen for it.
 */
#include "game/Features/Buildings/BuildingDamageSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/FrameTimer.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "platform/di/DiContainer.h"

#include <algorithm>

namespace Quillon {

BuildingDamageSystem::BuildingDamageSystem(Contexts& contexts)
    : _contexts(contexts), _buildings(contexts.game->GetGroup(
                               Matcher::AllOf({GameComponentsLookup::Building, GameComponentsLookup::Health,
                                               GameComponentsLookup::AttackingEnemiesCount})
                                   .NoneOf({GameComponentsLookup::Dead, GameComponentsLookup::Safe}))) {}

void BuildingDamageSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
    _frameTimer = &container.Resolve<FrameTimer>();
}

void BuildingDamageSystem::Execute() {
    // Outside Gameplay the round is not being fought: a won level's last attackers do no harm.
    MetaContext& meta = *_contexts.meta;
    if (!IsInGameState(meta, GameState::Gameplay)) {
        return;
    }
    _buildings.GetEntities(_buildingBuffer); // Dead leaves the group
    for (GameEntity* building : _buildingBuffer) {
        const int attackers = building->attackingEnemiesCount().value;
        if (attackers < _enemyConfig->minEnemyCountAbleToDmg) {
            continue;
        }
        // At 2 damage per second, 5 attackers and a step of 0.02 s, this is 2 * 5 * 0.02 = 0.2
        // health.
        const float damage =
            _enemyConfig->enemyDamagePerSec * static_cast<float>(attackers) * _frameTimer->FixedStep();
        // Clamped so that health ends exactly at zero: 0.1 left minus 0.2 gives 0, not -0.1.
        const float health = std::max(building->health().value - damage, 0.0f);
        if (health != building->health().value) {
            building->ReplaceHealth(health);
        }
        // Outside the change check above, so a building already at zero health still dies here.
        if (health <= 0.0f) {
            building->isDead(true);
        }
    }
}

} // namespace Quillon
