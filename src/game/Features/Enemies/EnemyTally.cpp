/*
 * Keeps one set of counters per enemy kind and clears them when a round starts. It watches the
 * group of game state entities from construction to destruction, so the reset needs no call from
 * outside. Counting and reading both go through Mutable, which rejects values that are not enemy
 * kinds before the array is touched.
 */
#include "game/Features/Enemies/EnemyTally.h"

#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Features/GameState/GameState.h"

#include <stdexcept>
#include <string>

namespace Quillon {

// Mutable also uses the null result to recognise values outside the enum, so a new kind needs a
// case here before it can be counted.
const char* EnemyTypeName(EnemyType type) {
    switch (type) {
    case EnemyType::Zombie:
        return "Zombie";
    case EnemyType::BigZombie:
        return "BigZombie";
    }
    return nullptr;
}

EnemyTally::EnemyTally(Contexts& contexts) : _gameStates(contexts.meta->GetGroup(MetaMatcher::GameState())) {
    _gameStates.AddObserver(this);
}

// The group holds a pointer to this object, so it must be withdrawn before the object goes away;
// the group has to outlive the tally.
EnemyTally::~EnemyTally() {
    _gameStates.RemoveObserver(this);
}

// Added or replaced: every entry into Gameplay starts a round.
void EnemyTally::OnEntityAdded(Group<MetaEntity>&, MetaEntity& entity, int, IComponent*) {
    if (entity.hasGameState() && entity.gameState().current == GameState::Gameplay) {
        Reset();
    }
}

EnemyKindTally& EnemyTally::Mutable(EnemyType type) {
    const auto index = static_cast<std::size_t>(type);
    // A negative value turns into a huge index, and the size check also stops a kind that has a
    // name but no entry in kTypes.
    if (EnemyTypeName(type) == nullptr || index >= _tallies.size()) {
        throw std::invalid_argument("EnemyTally: " + std::to_string(static_cast<int>(type)) +
                                    " is not an enemy type");
    }
    return _tallies[index];
}

const EnemyKindTally& EnemyTally::Of(EnemyType type) const {
    // The cast only reuses the check and lookup in Mutable, which changes nothing itself; the
    // caller gets a const reference.
    return const_cast<EnemyTally*>(this)->Mutable(type);
}

// Zero is accepted and changes no count, though the type is still checked.
void EnemyTally::CountDeployed(EnemyType type, int count) {
    if (count < 0) {
        throw std::invalid_argument("EnemyTally: cannot deploy " + std::to_string(count) + " enemies");
    }
    Mutable(type).deployed += count;
}

void EnemyTally::CountKilled(EnemyType type) {
    ++Mutable(type).killed;
}

void EnemyTally::CountRecycled(EnemyType type) {
    ++Mutable(type).recycled;
}

bool EnemyTally::CountKilled(const GameEntity& enemy) {
    if (!enemy.hasEnemyKind()) {
        return false;
    }
    CountKilled(enemy.enemyKind().value);
    return true;
}

bool EnemyTally::CountRecycled(const GameEntity& enemy) {
    if (!enemy.hasEnemyKind()) {
        return false;
    }
    CountRecycled(enemy.enemyKind().value);
    return true;
}

int EnemyTally::TotalKilled() const {
    int total = 0;
    for (const EnemyKindTally& tally : _tallies) {
        total += tally.killed;
    }
    return total;
}

void EnemyTally::Reset() {
    _tallies = {};
}

} // namespace Quillon
