#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Features/Enemies/EnemyType.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/physics/RaycastHit.h"

#include <glm/vec3.hpp>

namespace Quillon {

class EnemyTally;

class Contexts;
class EnemyConfig;
class IObjectPoolService;
class SceneObject;

// Turns spawn requests into enemies during Gameplay (never while a level loads): bodies from the
// pool, placed at random in the spawn point's radius (on the ground found below an underground
// spawn point), given their spawn point and path and started, and linked to their entities. Stops
// once the current stage has spawned more than its share; skips requests whose spawn point is
// gone, inactive or full.
class SpawnEnemiesSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit SpawnEnemiesSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> requests) override;

private:
    bool IsStageMaxCountReached(const GameEntity& stage) const;
    glm::vec3 SpawnPosition(const GameEntity& spawnPoint);
    SceneObject& CreateEnemyBasedOnType(EnemyType type);
    void SpawnEnemy(GameEntity& stage, GameEntity& spawnPoint, GameEntity& path, EnemyType type);

    // The ray of an underground spawn point starts this far above it.
    static constexpr glm::vec3 _groundoffset{0.0f, 1.0f, 0.0f};
    static constexpr float kGroundRayLength = 6.0f;

    Contexts& _contexts;
    EnemyConfig* _enemyConfig = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
    EnemyTally* _tally = nullptr; // optional: counts the round for the harness
    RaycastHit _groundInfo;
};

} // namespace Quillon
