/*
 * Hands idle enemies near a turret to that turret until its capacity is filled. Execute picks the
 * turrets that can take more, and Lure searches the detection sphere, marks the enemies and stores
 * the new count. Marks take effect at once, so an enemy within reach of two turrets goes to the
 * one handled first.
 */
#include "game/Features/Turrets/TurretAttractorSystem.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameMatcher.h"
#include "game/Core/SceneBinding/EntityLink.h"
#include "game/Features/Enemies/EnemyConfig.h"
#include "game/Features/GameState/GameStateQueries.h"
#include "game/Features/Turrets/TurretQueries.h"
#include "platform/di/DiContainer.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

TurretAttractorSystem::TurretAttractorSystem(Contexts& contexts)
    : _contexts(contexts), _turrets(contexts.game->GetGroup(GameMatcher::Turret())),
      _enemyColliders(kEnemyColliderCount) {}

void TurretAttractorSystem::Inject(DiContainer& container) {
    _enemyConfig = &container.Resolve<EnemyConfig>();
}

void TurretAttractorSystem::Execute() {
    MetaContext& meta = *_contexts.meta;
    if (!IsInGameState(meta, GameState::Gameplay)) {
        return;
    }
    // Walks a copy of the group, so entity changes made by Lure cannot disturb the iteration.
    _turrets.GetEntities(_buffer);
    for (GameEntity* turret : _buffer) {
        // These checks are Lure's preconditions: it reads the detection sphere, the count and the
        // bound transform without testing them again.
        if (!IsTurretInService(*turret) || !turret->hasBuildingEnemyCapacity() ||
            !turret->hasTargetingEnemiesCount() || BoundTransformOf(*turret) == nullptr) {
            continue;
        }
        const int capacity = turret->buildingEnemyCapacity().value;
        if (turret->targetingEnemiesCount().value < capacity) {
            Lure(*turret, capacity);
        }
    }
}

void TurretAttractorSystem::Lure(GameEntity& turret, int capacity) {
    const DetectionSphereComponent& sphere = turret.detectionSphere();
    const int count =
        Physics::OverlapSphereNonAlloc(sphere.center, sphere.radius, _enemyColliders,
                                       _enemyConfig->enemyLayer, QueryTriggerInteraction::Ignore);
    const glm::vec3 turretPosition = BoundTransformOf(turret)->position();
    int targeting = turret.targetingEnemiesCount().value;
    // With a capacity of 5 and 3 already targeting, at most two enemies are taken. An enemy with
    // several colliders counts once, because its new attack target rules out the later hits.
    for (int i = 0; i < count && targeting < capacity; ++i) {
        GameEntity* enemy = LinkedEntity(_enemyColliders[i]->sceneObject());
        // Enemies already heading for a building walk past.
        if (enemy == nullptr || !enemy->isEnemy() || enemy->isDead() || enemy->hasAttackTarget()) {
            continue;
        }
        enemy->AddAttackTarget(EntityRef<GameEntity>(&turret));
        enemy->ReplaceEnemyDestinationRequest(turretPosition);
        ++targeting;
    }
    // The component is replaced once after the loop, and not at all when nobody was lured, so an
    // unchanged count causes no update.
    if (targeting != turret.targetingEnemiesCount().value) {
        turret.ReplaceTargetingEnemiesCount(targeting);
    }
}

} // namespace Quillon
