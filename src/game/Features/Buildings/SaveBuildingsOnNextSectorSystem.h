#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Quillon {

class Contexts;

// When play has moved past a sector, that sector's buildings become Safe. The sector comes with the
// NextSectorRequest and is noted the moment the request is made: the request is destroyed at the
// end of the rendered frame, which may come before this system's next run. A sector that is still
// current (the last one of the level) is not left and keeps its buildings in play.
class SaveBuildingsOnNextSectorSystem final : public IReactiveSystem, private IGroupObserver<GameEntity> {
public:
    explicit SaveBuildingsOnNextSectorSystem(Contexts& contexts);
    ~SaveBuildingsOnNextSectorSystem() override;

    void Execute() override;
    void Activate() override;
    void Deactivate() override;
    void Clear() override;

private:
    void OnEntityAdded(Group<GameEntity>& group, GameEntity& entity, int index,
                       IComponent* component) override;
    void OnEntityRemoved(Group<GameEntity>&, GameEntity&, int, IComponent*) override {}
    void OnEntityReplaced(Group<GameEntity>& group, GameEntity& entity, int index, IComponent* previous,
                          IComponent* next) override;
    bool ReadsComponents() const override { return false; }

    void SaveBuildingsOf(const GameEntity& sector);

    Group<GameEntity>& _requests;
    Group<GameEntity>& _buildings;
    std::vector<EntityRef<GameEntity>> _clearedSectors;
    std::vector<EntityRef<GameEntity>> _sectorBuffer;
    std::vector<GameEntity*> _buildingBuffer;
    bool _active = false;
};

} // namespace Quillon
