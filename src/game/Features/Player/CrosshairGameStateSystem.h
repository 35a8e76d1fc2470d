#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Every game-state change hides the crosshair. The first entry into play records where it stands
// as its home; every later entry puts it back there.
class CrosshairGameStateSystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit CrosshairGameStateSystem(Contexts& contexts);

protected:
    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
