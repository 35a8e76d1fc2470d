#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstdint>

namespace Quillon {

class CollectibleConfig;
class Contexts;
class LevelService;
class ResourceService;

// The most keys a player holds before key pickups stop showing.
inline constexpr int kMaxBankedKeys = 3;

// Whether key pickups show on a level: only on every `numLevelsForKeys`-th completed level (none
// when that is 0 or less) and only while fewer than three keys are banked.
bool KeyPickupsStay(std::int64_t completedLevels, int numLevelsForKeys, int bankedKeys);

// As key pickups are bound at level load, hides them on a level that offers no keys.
class EnableKeySystem final : public ReactiveSystem<GameEntity>, public IInjectable {
public:
    explicit EnableKeySystem(Contexts& contexts);
    void Inject(DiContainer& container) override;

protected:
    bool Filter(GameEntity& entity) override;
    void Execute(std::span<GameEntity* const> keys) override;

private:
    CollectibleConfig* _collectibleConfig = nullptr;
    LevelService* _levelService = nullptr;
    ResourceService* _resourceService = nullptr;
};

} // namespace Quillon
