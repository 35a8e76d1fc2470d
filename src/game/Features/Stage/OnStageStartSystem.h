#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class FrameTimer;

// When a stage starts, the deployment counters start again: none deployed, as of now.
class OnStageStartSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit OnStageStartSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> stages) override;

private:
    Contexts& _contexts;
    FrameTimer* _frameTimer = nullptr;
};

} // namespace Quillon
