#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyRoundResourcesListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace Quillon {

class Contexts;

// Writes the coins picked up this round into the Label on its object, after `prefix`.
class RoundCoinsHudLabel final : public Behaviour, public IAnyRoundResourcesListener, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyRoundResources(MetaEntity& entity, const std::map<ResourceType, int>& values) override;
    void OnDestroy() override;

    std::string prefix;

private:
    void Show(int coins);

    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
