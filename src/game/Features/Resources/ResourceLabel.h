#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyStoredResourcesListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "game/Features/Resources/ResourceType.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

#include <string>

namespace Quillon {

class Contexts;

// Shows the banked amount of one resource type in the label on its object. With `richText` the
// label's designer text is a format whose "{0}" becomes the amount; otherwise the label shows the
// bare number.
class ResourceLabel final : public Behaviour, public IAnyStoredResourcesListener, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyStoredResources(MetaEntity& entity, const std::map<ResourceType, int>& values) override;
    void OnDestroy() override;

    ResourceType resourceType = ResourceType::Coin;
    bool richText = false;

private:
    void Show(int amount);

    std::string _format;
    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
