#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <array>
#include <vector>

namespace Quillon {

class Collider;
class Contexts;
class EnemyConfig;

// During Gameplay, marks as Attacking the enemies that stand in the damage box of the building they
// target, and counts them on the building. Standing in another building's box does nothing.
// Reads: buildings (not Dead, not Safe) with BuildingDamageBox and both counts; enemies' AttackTarget.
// Writes: Attacking on enemies, AttackingEnemiesCount on buildings.
class BuildingAttackingSystem final : public IExecuteSystem, public IInjectable {
public:
    static constexpr int kMaxEnemyColliders = 2000;

    explicit BuildingAttackingSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    void MarkAttackers(GameEntity& building);

    Contexts& _contexts;
    EnemyConfig* _enemyConfig = nullptr;
    Group<GameEntity>& _buildings;
    std::vector<GameEntity*> _buildingBuffer;
    // More colliders than this in one box: only the first ones reported count on that step.
    std::array<Collider*, kMaxEnemyColliders> _enemyColliders{};
};

} // namespace Quillon
