// Counts heap allocations to show that warmed-up event and cleanup passes allocate nothing.
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Core/Entities/Generated/Input/InputEventSystems.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPausedRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyPressedListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyRoundResourcesListener.h"
#include "game/Core/Entities/Generated/Listeners/IAttackingRemovedListener.h"
#include "game/Core/Entities/Generated/Listeners/IMovingListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Quillon;
using Quillon::Testing::AllocationCount;

namespace {
// One object takes the calls of all three event groups, so a single counter covers the whole pass.
// Raising a counter allocates nothing, which keeps the listener itself out of the measurement.
struct CountingListener final : IAnyGameStateListener,
                                IAnyRoundResourcesListener,
                                IAnyPausedRemovedListener,
                                IAnyPressedListener,
                                IMovingListener,
                                IAttackingRemovedListener {
    long calls = 0;
    void OnAnyGameState(MetaEntity&, GameState, GameState) override { ++calls; }
    void OnAnyRoundResources(MetaEntity&, const std::map<ResourceType, int>&) override { ++calls; }
    void OnAnyPausedRemoved(GameEntity&) override { ++calls; }
    void OnAnyPressed(InputEntity&) override { ++calls; }
    void OnMoving(GameEntity&) override { ++calls; }
    void OnAttackingRemoved(GameEntity&) override { ++calls; }
};
} // namespace

TEST(EventAllocation, AWarmedUpEventPassAllocatesNothing) {
    Contexts contexts;
    GameEventSystems gameEvents(contexts);
    InputEventSystems inputEvents(contexts);
    MetaEventSystems metaEvents(contexts);
    CountingListener listener;
    // Three carriers with one listener for each of four context-wide events make 12 calls in a
    // pass.
    for (int carrier = 0; carrier < 3; ++carrier) {
        MetaEntity* metaCarrier = contexts.meta->CreateEntity();
        metaCarrier->AddAnyGameStateListener(&listener);
        metaCarrier->AddAnyRoundResourcesListener(&listener);
        contexts.game->CreateEntity()->AddAnyPausedRemovedListener(&listener);
        contexts.input->CreateEntity()->AddAnyPressedListener(&listener);
    }
    std::vector<GameEntity*> enemies;
    for (int i = 0; i < 200; ++i) {
        GameEntity* enemy = contexts.game->CreateEntity();
        enemy->AddMovingListener(&listener);
        enemy->AddAttackingRemovedListener(&listener);
        enemies.push_back(enemy);
    }
    InputEntity* touch = contexts.input->CreateEntity();
    const std::map<ResourceType, int> amounts{{ResourceType::Coin, 3}, {ResourceType::Gem, 1}};

    // Each flag ends in the state its listener waits for: paused and attacking end cleared,
    // pressed and moving end set. Switching to the opposite value first makes each later round a
    // real change, because the flags still hold their final values from the round before.
    auto change = [&] {
        contexts.meta->ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
        contexts.meta->ReplaceRoundResources(amounts);
        contexts.game->isPaused(true);
        contexts.game->isPaused(false);
        touch->isPressed(false);
        touch->isPressed(true);
        for (GameEntity* enemy : enemies) {
            enemy->isMoving(false);
            enemy->isMoving(true);
            enemy->isAttacking(true);
            enemy->isAttacking(false);
        }
    };
    auto pass = [&] {
        gameEvents.Execute();
        inputEvents.Execute();
        metaEvents.Execute();
    };
    // Two full rounds let storage that grows with use reach its working size, so the third round
    // can be measured without that growth.
    change();
    pass();
    change();
    pass();

    change();
    listener.calls = 0;
    // Read after the changes, so that what they allocate does not count. The difference is taken
    // before the assertions for the same reason.
    long before = AllocationCount();
    pass();
    long allocated = AllocationCount() - before;

    EXPECT_EQ(allocated, 0);
    // The sum is 12 calls from the carriers plus 400 from the enemies, 412 in all. Without this
    // check a pass that delivered nothing would also pass the allocation test.
    EXPECT_EQ(listener.calls, 3 * 4 + 2 * 200) << "every change was delivered to every listener";
}

TEST(EventAllocation, AWarmedUpCleanupPassAllocatesNothing) {
    Contexts contexts;
    GameCleanupSystems cleanup(contexts);
    GameEntity* player = contexts.game->CreateEntity();
    // Produces both kinds of work for the cleanup: a flag on an entity that stays, and 50 entities
    // that exist only to carry a request.
    auto request = [&] {
        player->isShoot(true);
        for (int i = 0; i < 50; ++i) {
            contexts.game->CreateEntity()->AddEnemySpawnRequest(player, nullptr, EnemyType::Zombie, i);
        }
    };
    request();
    cleanup.Cleanup();
    request();
    cleanup.Cleanup();

    request();
    long before = AllocationCount();
    cleanup.Cleanup();
    long allocated = AllocationCount() - before;

    EXPECT_EQ(allocated, 0);
    // The request entities are destroyed as a whole, while the player stays and merely loses its
    // flag.
    EXPECT_EQ(contexts.game->count(), 1);
    EXPECT_FALSE(player->isShoot());
}
