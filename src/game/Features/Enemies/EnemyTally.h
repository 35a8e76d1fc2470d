#pragma once

#include "game/Features/Enemies/EnemyType.h"
#include "platform/ecs/Group.h"

#include <array>

namespace Quillon {

class Contexts;
class GameEntity;
class MetaEntity;

// What one round did with one kind of enemy.
struct EnemyKindTally {
    int deployed = 0; // spawned into the level
    int killed = 0;   // died
    int recycled = 0; // taken back without dying (stuck, off the navmesh, arrived)

    bool operator==(const EnemyKindTally&) const = default;
};

// Counts, per EnemyType, the enemies deployed, killed and taken back in the current round. A round
// starts each time Gameplay is entered, and the counts start again from zero then. The spawn, death
// and recycle systems count; the harness reads.
class EnemyTally final : public IGroupObserver<MetaEntity> {
public:
    static constexpr std::array<EnemyType, 2> kTypes{EnemyType::Zombie, EnemyType::BigZombie};

    explicit EnemyTally(Contexts& contexts);
    ~EnemyTally();
    EnemyTally(const EnemyTally&) = delete;
    EnemyTally& operator=(const EnemyTally&) = delete;

    // Throw std::invalid_argument for a value outside EnemyType, or a negative count.
    void CountDeployed(EnemyType type, int count = 1);
    void CountKilled(EnemyType type);
    void CountRecycled(EnemyType type);
    // The same for an enemy entity, by its EnemyKind; an enemy without one is not counted (false).
    bool CountKilled(const GameEntity& enemy);
    bool CountRecycled(const GameEntity& enemy);

    const EnemyKindTally& Of(EnemyType type) const;
    int TotalKilled() const;
    void Reset();

    void OnEntityAdded(Group<MetaEntity>& group, MetaEntity& entity, int index,
                       IComponent* component) override;
    void OnEntityRemoved(Group<MetaEntity>&, MetaEntity&, int, IComponent*) override {}
    bool ReadsComponents() const override { return false; }

private:
    EnemyKindTally& Mutable(EnemyType type);

    Group<MetaEntity>& _gameStates;
    std::array<EnemyKindTally, kTypes.size()> _tallies{};
};

// "Zombie", "BigZombie"; null for a value outside EnemyType.
const char* EnemyTypeName(EnemyType type);

} // namespace Quillon
