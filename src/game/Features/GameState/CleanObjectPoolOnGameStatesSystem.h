#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class IObjectPoolService;

// Entering MainMenu takes every handed-out pooled object back to its pool.
class CleanObjectPoolOnGameStatesSystem final : public ReactiveSystem<MetaEntity>, public IInjectable {
public:
    explicit CleanObjectPoolOnGameStatesSystem(Contexts& contexts);
    using ReactiveSystem::Execute; // the pass; the protected overload below handles the entities

    void Inject(DiContainer& container) override;

protected:
    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

private:
    IObjectPoolService* _objectPoolService = nullptr;
    Contexts& _contexts;
};

} // namespace Quillon
