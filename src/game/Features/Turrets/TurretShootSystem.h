#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/Systems.h"
#include "platform/physics/RaycastHit.h"

#include <vector>

namespace Quillon {

class Contexts;
class FrameTimer;
class PlayerConfig;
class TurretConfig;

// Every step, fires each turret whose shot is due along its cannon's facing; an enemy hit first
// gets a damage request and the turret shows the shot.
class TurretShootSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit TurretShootSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    // A new turret's first shot is one interval after the step that first sees it, however long
    // the clock ran before the level was loaded.
    void ArmNewTurrets(float now);
    void Shoot(GameEntity& turret, const Transform& cannon);

    Contexts& _contexts;
    Group<GameEntity>& _turrets;
    Collector<GameEntity> _newTurrets;
    std::vector<GameEntity*> _buffer;
    RaycastHit _shootTarget;
    TurretConfig* _turretConfig = nullptr;
    PlayerConfig* _playerConfig = nullptr;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
