#pragma once

#include "platform/async/Task.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"

namespace Quillon {

class IObjectPoolService;

// Placed on a pooled template: each time the object is enabled it goes back to its pool `delay`
// seconds (scaled game time) later.
class DespawnAfer : public Behaviour, public IInjectable {
public:
    float delay = 0.0f;

    void Inject(DiContainer& container) override;
    void OnEnable() override;
    void Despawn();

private:
    Task<> DespawnLater();

    IObjectPoolService* _objectPoolService = nullptr;
};

} // namespace Quillon
