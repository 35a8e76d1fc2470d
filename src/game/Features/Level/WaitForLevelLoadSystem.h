#pragma once

#include "platform/di/IInjectable.h"
#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;
class LevelService;

// Removes LevelLoading once its load has finished. A failed load is reported once and followed by
// the load of a level that worked, so the same failure never comes back on every step.
class WaitForLevelLoadSystem final : public IExecuteSystem, public IInjectable {
public:
    explicit WaitForLevelLoadSystem(Contexts& contexts);
    void Inject(DiContainer& container) override;
    void Execute() override;

private:
    Contexts& _contexts;
    LevelService* _levelService = nullptr;
};

} // namespace Quillon
