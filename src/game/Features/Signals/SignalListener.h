#pragma once

#include "game/Core/Entities/Generated/Listeners/IAnySignalListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEntity.h"
#include "platform/di/IInjectable.h"
#include "platform/ecs/EntityRef.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class Contexts;

// Base of the behaviours that react to signals: on injection it registers as a signal listener
// on a Meta entity of its own (not tied to the object's activity, so an inactive object hears
// signals too) and runs OnLoaded once; when destroyed it destroys that entity.
class SignalListener : public Behaviour, public IAnySignalListener, public IInjectable {
public:
    // Also here: an object destroyed without ever being active gets no OnDestroy.
    ~SignalListener() override;

    void Inject(DiContainer& container) final;
    void Init(Contexts& contexts);
    void OnDestroy() override;

protected:
    // Once, when first injected (at load, whether the object is active or not).
    virtual void OnLoaded() {}

private:
    EntityRef<MetaEntity> _listenerEntity;
};

} // namespace Quillon
