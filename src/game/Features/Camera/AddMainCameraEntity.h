#pragma once

#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// Registers the Camera on its object as the unique Meta MainCamera the aiming systems use.
// Destroying the behaviour destroys that entity, so nothing keeps a destroyed camera.
class AddMainCameraEntity final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    // Throws when the object has no Camera or another MainCamera is registered.
    void Init(Contexts& contexts);
    void OnDestroy() override;

private:
    EntityRef<MetaEntity> _entity;
};

} // namespace Quillon
