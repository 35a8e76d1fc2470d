#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Features/Player/HitExplosions.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/physics/RaycastHit.h"

#include <array>
#include <optional>

namespace Quillon {

class Contexts;
class IObjectPoolService;
class PlayerConfig;
class TimerService;
struct Ray;

// Fires one shot for each Shoot request while the gun is firing in play, and arms the next one a
// shootInterval later. The shot is a ray from the camera through the crosshair, scattered around
// the point it first hits, then swept as a sphere that damages every shootable collider on the line.
class ShootingSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    static constexpr float kMaxShotDistance = 5000.0f;
    static constexpr int kMaxShotHits = 20;

    explicit ShootingSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> entities) override;

private:
    void ArmNextShot(GameEntity& player);
    void Fire();
    glm::vec3 ScatteredDirection(const Ray& ray) const;
    // Whether the hit collider belongs to an enemy's body.
    static bool HitsEnemy(const RaycastHit& hit);

    Contexts& _contexts;
    PlayerConfig* _playerConfig = nullptr;
    TimerService* _timerService = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
    std::optional<HitExplosions> _hitExplosions;
    // The firing loop's one timer: a release and quick re-press finds it pending and waits for it,
    // so two loops never run at once.
    EntityRef<GameEntity> _shotTimer;
    std::array<RaycastHit, kMaxShotHits> _raycastHits;
    RaycastHit _initialHit;
    RaycastHit _effectHit;
};

} // namespace Quillon
