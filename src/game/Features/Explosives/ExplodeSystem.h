#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Quillon {

class Collider;
class Contexts;
class ExplosiveConfig;

// An explosive that died bursts: loose bodies in its radius are thrown about and every other
// shootable there gets a damage request. Buildings are neither pushed nor damaged, and enemy
// bodies are not pushed (they are walked by their navigation agents).
class ExplodeSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    static constexpr int kHitColliderCount = 100;

    explicit ExplodeSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> explosives) override;

private:
    void Explode(GameEntity& explosive);

    Contexts& _contexts;
    std::vector<Collider*> _hitColliders;
    ExplosiveConfig* _explosiveConfig = nullptr;
};

} // namespace Quillon
