/*
 * Turns enemies that have reached their target building into attackers. Each step in Gameplay it
 * takes the matching buildings, runs a box query against the enemy layer for each, traces the
 * colliders back to their entities and flags those bound to that building. The count it writes is
 * what BuildingDamageSystem turns into damage, so the flag and the count have to move together.
 */
#include "game/Features/Buildings/BuildingAttackingSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/SceneBinding/EntityLink.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace Quillon {

BuildingAttackingSystem::BuildingAttackingSystem(Contexts& contexts)
    : _contexts(contexts),
      _buildings(contexts.game->GetGroup(
          Matcher::AllOf({GameComponentsLookup::Building, GameComponentsLookup::BuildingDamageBox,
                          GameComponentsLookup::TargetingEnemiesCount,
                          GameComponentsLookup::AttackingEnemiesCount})
              .NoneOf({GameComponentsLookup::Dead, GameComponentsLookup::Safe}))) {}

void BuildingAttackingSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
}

void BuildingAttackingSystem::Execute() {
    MetaContext& meta = *_contexts.meta;
    if (!IsInGameState(meta, GameState::Gameplay)) {
        return;
    }
    _buildings.GetEntities(_buildingBuffer);
    for (GameEntity* building : _buildingBuffer) {
        MarkAttackers(*building);
    }
}

void BuildingAttackingSystem::MarkAttackers(GameEntity& building) {
    // With 5 targeting and 5 attacking the query is skipped; with 5 and 3 it runs to look for the
    // other 2.
    const int targeting = building.targetingEnemiesCount().value;
    int attacking = building.attackingEnemiesCount().value;
    // Only enemies that target the building can attack it; once all of them do, the box has
    // nobody new to find.
    if (targeting <= 0 || attacking >= targeting) {
        return;
    }
    // Stays the identity rotation when the building has no transform; otherwise the box turns with
    // the building.
    glm::quat orientation(1.0f, 0.0f, 0.0f, 0.0f);
    if (building.hasTransform() && building.transform().instance != nullptr) {
        orientation = building.transform().instance->rotation();
    }
    const BuildingDamageBoxComponent& box = building.buildingDamageBox();
    const int found = Physics::OverlapBoxNonAlloc(box.center, box.halfExtents, _enemyColliders, orientation,
                                                  _enemyConfig->enemyLayer, QueryTriggerInteraction::Ignore);
    const int before = attacking;
    // The buffer is reused between buildings, so entries from `found` onwards may be left over
    // from an earlier query.
    for (int i = 0; i < found; ++i) {
        const Collider* collider = _enemyColliders[i];
        GameEntity* enemy = collider != nullptr ? LinkedEntity(collider->sceneObject()) : nullptr;
        if (enemy == nullptr || !enemy->hasAttackTarget() ||
            enemy->attackTarget().instance.Get() != &building) {
            continue;
        }
        // An enemy with two colliders in the box turns up twice; the flag set at the first hit
        // keeps it from being counted again.
        if (!enemy->isAttacking()) {
            enemy->isAttacking(true);
            ++attacking;
        }
    }
    if (attacking != before) {
        building.ReplaceAttackingEnemiesCount(attacking);
    }
}

} // namespace Quillon
