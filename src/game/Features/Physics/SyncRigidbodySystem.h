#pragma once

#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

class Contexts;
class GameEntity;
template <class TEntity>
class Group;

// Copies the pose of every entity with a rigid body into its components after the step.
class SyncRigidbodySystem final : public IExecuteSystem {
public:
    explicit SyncRigidbodySystem(Contexts& contexts);
    void Execute() override;

private:
    Group<GameEntity>& _group;
    std::vector<GameEntity*> _buffer;
};

} // namespace Quillon
