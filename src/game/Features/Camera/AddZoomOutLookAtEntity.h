#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// Registers its object's transform as the unique Meta ZoomOutLookAt the player's look-at uses,
// only when the object is active in the hierarchy. Destroying the behaviour destroys that entity.
class AddZoomOutLookAtEntity final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    // Throws when another ZoomOutLookAt is registered.
    void Init(Contexts& contexts);
    void OnDestroy() override;

private:
    EntityRef<MetaEntity> _entity;
};

} // namespace Quillon
