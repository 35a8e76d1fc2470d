#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <string>

namespace Quillon {

class Contexts;

// A diagnostic outside the system trees: each run marks every enemy's agent destination with a
// red line 5 units up and logs how the agents stand:
// "Enemies: {0}, Pending: {1}, Ready: {2}, Invalid: {3}, Moving: {4}, Reserve: {5}".
class DebugNavAgentSystem final : public IExecuteSystem {
public:
    explicit DebugNavAgentSystem(Contexts& contexts);
    void Execute() override;

    // The line of the last run.
    const std::string& lastLine() const { return _lastLine; }

private:
    Group<GameEntity>& _enemies;
    std::string _lastLine;
};

} // namespace Quillon
