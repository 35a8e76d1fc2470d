#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Sets the level progress back to 0 whenever the current level is set.
class ResetLevelProgressSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit ResetLevelProgressSystem(Contexts& contexts);

protected:
    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
