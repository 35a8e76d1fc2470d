#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;

// Leaving play stops loading and firing, even with the finger still down: the gun stays silent on
// the result screen, and the next round starts from a fresh press.
class StopGunOnLeavingGameplaySystem final : public ReactiveSystem<MetaEntity> {
public:
    explicit StopGunOnLeavingGameplaySystem(Contexts& contexts);

protected:
    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
