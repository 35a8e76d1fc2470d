#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class IStorageService;

// Stores the current level and zone ("qln.level", "qln.zone") whenever the current level is set,
// before its scene has loaded.
class SaveLevelSystem final : public ReactiveSystem<MetaEntity>, public IInjectable {
public:
    explicit SaveLevelSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

private:
    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
};

} // namespace Quillon
