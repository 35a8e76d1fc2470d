#pragma once

#include "game/Common/Pooling/PrewarmConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/ConfigRef.h"

namespace Quillon {

class IObjectPoolService;

// Fills the pools of its configuration when its scene starts, so the effects that play often
// (hit sparks, dust, blasts) are made before play rather than during it.
class PrewarmPools final : public Behaviour, public IInjectable {
public:
    ConfigRef<PrewarmConfig> prewarmConfig;

    void Inject(DiContainer& container) override;
    void Start() override;

private:
    IObjectPoolService* _objectPoolService = nullptr;
};

} // namespace Quillon
