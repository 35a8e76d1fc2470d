#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Ends the round as won (GameOver, Success) when the level progress reaches 1.
class FinishLevelSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit FinishLevelSystem(Contexts& contexts);

protected:
    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
