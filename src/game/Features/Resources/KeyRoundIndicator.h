/*
 * Declares a scene widget that is notified of round changes but also keeps the contexts, because
 * the banked part of its sum does not come with the notification.
 */
#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnyRoundResourcesListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Ref.h"

#include <vector>

namespace Quillon {

class Contexts;

// KeyIndicator during a round: counts the banked keys plus the keys picked up so far.
class KeyRoundIndicator final : public Behaviour, public IAnyRoundResourcesListener, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);

    void OnAnyRoundResources(MetaEntity& entity, const std::map<ResourceType, int>& values) override;
    void OnDestroy() override;

    // Slot i pairs keysOn[i] with keysOff[i], so both lists need the same length.
    std::vector<Ref<SceneObject>> keysOn;
    std::vector<Ref<SceneObject>> keysOff;

private:
    void Show(int roundKeys);

    Contexts* _contexts = nullptr;
    // Once set, it makes a repeated Init do nothing.
    EntityRef<MetaEntity> _listener;
};

} // namespace Quillon
