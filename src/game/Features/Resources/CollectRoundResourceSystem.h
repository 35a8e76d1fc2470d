#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class ResourceService;

// A won round banks its amounts. The round map stays as it is, for the result screen.
class CollectRoundResourceSystem final : public ReactiveSystem<MetaEntity>, public IInjectable {
public:
    explicit CollectRoundResourceSystem(Contexts& contexts);

    void Inject(DiContainer& container) override;

protected:
    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

private:
    Contexts& _contexts;
    ResourceService* _resourceService = nullptr;
};

} // namespace Quillon
