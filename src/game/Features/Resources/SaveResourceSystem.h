#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class IStorageService;

// Puts every banked amount into the store after StoredResources changed: once per pass, however
// many changes came since the last one. Writing the store out is a save request's job.
class SaveResourceSystem final : public ReactiveSystem<MetaEntity>, public IInjectable {
public:
    explicit SaveResourceSystem(Contexts& contexts);

    void Inject(DiContainer& container) override;

protected:
    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

private:
    IStorageService* _storageService = nullptr;
};

} // namespace Quillon
