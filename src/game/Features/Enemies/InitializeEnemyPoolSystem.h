#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;
class EnemyConfig;
class IObjectPoolService;

// Fills the pool with enemy bodies and corpses before play, so spawning takes parked objects and
// never makes new ones: zombies (at least maxEnemiesOnScene of them), big zombies, corpses. The
// entity groups make room for a full scene too.
class InitializeEnemyPoolSystem final : public IInitializeSystem, public IInjectable {
public:
    InitializeEnemyPoolSystem() = default;
    void Inject(DiContainer& container) override;
    void Initialize() override;

private:
    EnemyConfig* _enemyConfig = nullptr;
    IObjectPoolService* _objectPoolService = nullptr;
    Contexts* _contexts = nullptr;
};

} // namespace Quillon
