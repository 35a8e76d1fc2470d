#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyStoredResourcesListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class Contexts;

// One slot per key the player owns: slot i shows keysOn[i] while there are more than i banked
// keys, keysOff[i] otherwise.
class KeyIndicator final : public Behaviour, public IAnyStoredResourcesListener, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyStoredResources(MetaEntity& entity, const std::map<ResourceType, int>& values) override;
    void OnDestroy() override;

    std::vector<Ref<SceneObject>> keysOn;
    std::vector<Ref<SceneObject>> keysOff;

private:
    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
