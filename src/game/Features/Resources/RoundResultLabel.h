#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "game/Features/Resources/ResourceType.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace Quillon {

class Contexts;

// On entering GameOver, shows the round amount of one resource type in the label on its object,
// followed directly by `iconToApped` (a sprite tag, say). Other states leave the text alone.
class RoundResultLabel : public Behaviour, public IAnyGameStateListener, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyGameState(MetaEntity& entity, GameState current, GameState previous) override;
    void OnDestroy() override;

    std::string iconToApped;

protected:
    explicit RoundResultLabel(ResourceType resourceType) : _resourceType(resourceType) {}

private:
    ResourceType _resourceType;
    Contexts* _contexts = nullptr;
    EntityRef<MetaEntity> _listener;
};

// The round's coins on the result screen.
class RoundCoinsLabel final : public RoundResultLabel {
public:
    RoundCoinsLabel() : RoundResultLabel(ResourceType::Coin) {}
};

// The round's gems on the result screen.
class RoundGemsLabel final : public RoundResultLabel {
public:
    RoundGemsLabel() : RoundResultLabel(ResourceType::Gem) {}
};

} // namespace Quillon
