#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

namespace Quillon {

class Contexts;
class IStorageService;

// As pickups are bound at level load, removes those whose record says they were banked before.
// Looks the record up whatever persistentCollectibles says.
class DestroyClaimedCollectiblesSystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit DestroyClaimedCollectiblesSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> pickups) override;

private:
    Contexts& _contexts;
    IStorageService* _storageService = nullptr;
};

} // namespace Quillon
