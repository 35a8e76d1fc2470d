#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyRoundResourcesListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "game/Features/Resources/ResourceType.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// Shows the running total of one resource type during a round: banked plus picked up so far.
class RoundResourceLabel final : public Behaviour, public IAnyRoundResourcesListener, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyRoundResources(MetaEntity& entity, const std::map<ResourceType, int>& values) override;
    void OnDestroy() override;

    ResourceType resourceType = ResourceType::Coin;

private:
    void Show(int roundAmount);

    Contexts* _contexts = nullptr;
    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
