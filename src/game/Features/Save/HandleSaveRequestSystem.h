#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class IStorageService;

// Writes the store out once for every raised save request (however many came since the last
// pass) and lowers the flag, whether the write succeeds or not.
class HandleSaveRequestSystem final : public ReactiveSystem<MetaEntity>, public IInjectable {
public:
    explicit HandleSaveRequestSystem(Contexts& contexts);

    void Inject(DiContainer& container) override;

protected:
    bool Filter(MetaEntity& entity) override;
    void Execute(std::span<MetaEntity* const> entities) override;

private:
    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
};

} // namespace Quillon
