#pragma once

#include "game/Core/Entities/Generated/Input/InputEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// On the crosshair's screen element (with its RectTransform): makes the one Input crosshair entity
// when injected, and destroys it with the element.
class AddCrosshairInputEntity final : public Behaviour, public IInjectable {
public:
    void Inject(DiContainer& container) override;
    void Init(Contexts& contexts);
    void OnDestroy() override;

private:
    EntityRef<InputEntity> _entity;
};

} // namespace Quillon
