#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// Registers its object's transform as the unique Meta ZoomLookAt: the target the zoom camera
// looks at and a drag steers. Destroying the behaviour destroys that entity.
class AddZoomLookAtEntity final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    // Throws when another ZoomLookAt is registered.
    void Init(Contexts& contexts);
    void OnDestroy() override;

private:
    EntityRef<MetaEntity> _entity;
};

} // namespace Quillon
