/*
 * Checks the cleanup systems that clear one-pass data from the Game, Input and Meta contexts. Some
 * components take their whole entity with them, others are just removed from an entity that stays.
 * Each test fills a context, runs Cleanup and checks what survives by flags and entity counts. The
 * last test looks at the lists of systems themselves, as their order and number are part of what
 * is promised.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameCleanupSystems.h"
#include "game/Core/Entities/Generated/Input/InputCleanupSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"

#include <gtest/gtest.h>

using namespace Quillon;

TEST(CleanupSystems, DestroyModeDestroysEveryEntityHoldingTheComponent) {
    Contexts contexts;
    GameCleanupSystems cleanup(contexts);
    GameEntity* spawnPoint = contexts.game->CreateEntity();
    GameEntity* first = contexts.game->CreateEntity();
    // The spawn point is merely referred to by the request and doesn't hold the component itself,
    // so it must survive.
    first->AddEnemySpawnRequest(spawnPoint, nullptr, EnemyType::Zombie, 1);
    GameEntity* second = contexts.game->CreateEntity();
    second->AddEnemySpawnRequest(spawnPoint, nullptr, EnemyType::BigZombie, 2);
    contexts.game->CreateEntity()->AddNextSectorRequest(nullptr);

    cleanup.Cleanup();

    EXPECT_FALSE(first->isEnabled());
    EXPECT_FALSE(second->isEnabled());
    EXPECT_TRUE(spawnPoint->isEnabled());
    // Four entities were created: the spawn point, two spawn requests and one sector request. The
    // three requests go, which leaves 1.
    EXPECT_EQ(contexts.game->count(), 1);
}

TEST(CleanupSystems, RemoveModeRemovesTheComponentAndKeepsTheEntity) {
    Contexts contexts;
    GameCleanupSystems cleanup(contexts);
    GameEntity* player = contexts.game->CreateEntity();
    player->isShoot(true);
    // isShoot and isShooting are separate flags: cleanup clears the first and must leave the
    // second alone.
    player->isShooting(true);
    GameEntity* enemy = contexts.game->CreateEntity();
    // This component carries data while the next is a plain flag, so both forms of removal are
    // covered on one entity.
    enemy->AddEnemyDestinationRequest({1, 2, 3});
    enemy->isRetractNavPathRequest(true);

    cleanup.Cleanup();

    EXPECT_TRUE(player->isEnabled());
    EXPECT_FALSE(player->isShoot());
    EXPECT_TRUE(player->isShooting());
    EXPECT_TRUE(enemy->isEnabled());
    EXPECT_FALSE(enemy->hasEnemyDestinationRequest());
    EXPECT_FALSE(enemy->isRetractNavPathRequest());
}

TEST(CleanupSystems, InputAndMetaCleanupDestroyTheirOnePassEntities) {
    Contexts contexts;
    InputCleanupSystems inputCleanup(contexts);
    MetaCleanupSystems metaCleanup(contexts);
    contexts.input->CreateEntity()->AddTrigger(nullptr, nullptr, CollisionEventType::Enter);
    contexts.input->CreateEntity()->AddCollision(nullptr, nullptr, CollisionEventType::Exit, nullptr);
    contexts.input->CreateEntity()->AddDragInput({1, 0});
    // Set on the context and not on an entity made here, yet it too must be gone after cleanup,
    // since only the touch remains.
    contexts.input->SetSwipe({0, 1});
    InputEntity* touch = contexts.input->CreateEntity();
    touch->isPressed(true);
    contexts.meta->isLevelLoaded(true);
    contexts.meta->CreateEntity()->AddSignal(nullptr);
    // The game state has to last between passes, so it is the one Meta entity left once the
    // level-loaded flag and the signal are gone.
    contexts.meta->SetGameState(GameState::MainMenu, GameState::None);

    inputCleanup.Cleanup();
    metaCleanup.Cleanup();

    EXPECT_EQ(contexts.input->count(), 1);
    EXPECT_TRUE(touch->isEnabled());
    // Counting the entities proves that they were destroyed and not just stripped of their
    // components.
    EXPECT_EQ(contexts.meta->count(), 1);
    EXPECT_TRUE(contexts.meta->hasGameState());
}

TEST(CleanupSystems, HaveOnlyTheCleanupRoleInTheirListedOrder) {
    Contexts contexts;
    GameCleanupSystems game(contexts);
    InputCleanupSystems input(contexts);
    MetaCleanupSystems meta(contexts);

    // Empty execute and initialize lists show that these groups do nothing outside the cleanup
    // step.
    EXPECT_TRUE(game.executeSystems().empty());
    EXPECT_TRUE(game.initializeSystems().empty());
    // The sizes are fixed numbers, so adding or dropping a cleanup system means changing them
    // here.
    EXPECT_EQ(game.cleanupSystems().size(), 9u);
    EXPECT_EQ(input.cleanupSystems().size(), 4u);
    EXPECT_EQ(meta.cleanupSystems().size(), 2u);

    // The first Game cleanup removes TurretShoot, the last destroys NextSectorRequest entities.
    GameEntity* turret = contexts.game->CreateEntity();
    turret->isTurretShoot(true);
    GameEntity* request = contexts.game->CreateEntity();
    request->AddNextSectorRequest(nullptr);
    // Runs the first system alone: the turret's flag goes while the sector request stays, which
    // shows that the request belongs to a later system.
    game.cleanupSystems().front()->Cleanup();
    EXPECT_FALSE(turret->isTurretShoot());
    EXPECT_TRUE(request->isEnabled());
    // The last system then destroys the request, which fixes both ends of the order.
    game.cleanupSystems().back()->Cleanup();
    EXPECT_FALSE(request->isEnabled());
}
