#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Entering Gameplay starts the round with every amount at 0.
class ResetRoundResourcesSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit ResetRoundResourcesSystem(Contexts& contexts);

protected:
    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
