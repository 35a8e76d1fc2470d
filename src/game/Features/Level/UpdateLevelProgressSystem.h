#pragma once

#include "platform/ecs/Systems.h"

namespace Quillon {

class Contexts;

// During Gameplay, sets LevelProgress to the share of every stage's kill target reached so far
// (kills beyond a stage's target do not count).
class UpdateLevelProgressSystem final : public IExecuteSystem {
public:
    explicit UpdateLevelProgressSystem(Contexts& contexts);
    void Execute() override;

private:
    Contexts& _contexts;
};

} // namespace Quillon
