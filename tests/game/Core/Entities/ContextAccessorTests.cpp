/*
 * Exercises access at the level of a context: unique components and flags kept on a single holder
 * entity, lookup of entities by collider or scene object, and listing and resetting the contexts.
 * Each test builds its own Contexts, so entity counts start at zero and nothing carries over. The
 * context accessors create, find and destroy the holder, which is otherwise an ordinary entity
 * that can be read and extended directly. Misuse is expected to surface as EcsException, in two
 * tests down to the exact text.
 */
#include "game/Core/Entities/Generated/Contexts.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace Quillon;

namespace {
// Engine objects are only keys here; they are never dereferenced.
template <class T>
T* FakeObject(int id) {
    // Different ids give different non-null addresses, 16 bytes apart: id 1 becomes 0x1010 and id
    // 2 becomes 0x1020. The same id gives the same pointer again, so a key can be rebuilt where it
    // is needed.
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(0x1000 + 16 * id));
}
} // namespace

TEST(UniqueComponents, ReplaceCreatesTheHolderWhenThereIsNoneAndReusesItAfterwards) {
    Contexts contexts;
    MetaContext& meta = *contexts.meta;

    meta.ReplaceGameState(GameState::MainMenu, GameState::None);
    MetaEntity* holder = meta.gameStateEntity();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(meta.hasGameState());
    EXPECT_EQ(meta.gameState().current, GameState::MainMenu);

    meta.ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    // The same pointer and a count of 1 show that the second Replace updated the holder in place
    // instead of adding an entity.
    EXPECT_EQ(meta.gameStateEntity(), holder);
    EXPECT_EQ(meta.count(), 1);
    EXPECT_EQ(holder->gameState().current, GameState::Gameplay);
    EXPECT_EQ(holder->gameState().previous, GameState::MainMenu);
}

TEST(UniqueComponents, SetOnAnExistingHolderFailsWithTheMessageAndHint) {
    Contexts contexts;
    contexts.meta->SetGameState(GameState::None, GameState::None);
    try {
        contexts.meta->SetGameState(GameState::MainMenu, GameState::None);
        // FAIL returns from the test, so a second Set that wrongly succeeded cannot slip past the
        // checks in the handler.
        FAIL() << "a second SetGameState must fail";
    } catch (const EcsException& error) {
        EXPECT_EQ(error.message(),
                  "Could not set GameState!\nMeta already has an entity with Quillon.GameStateComponent!");
        EXPECT_EQ(error.hint(),
                  "You should check if the context already has a gameStateEntity before setting "
                  "it or use context.ReplaceGameState().");
    }
    // The refused call must leave no trace: no second entity, and still the value of the first
    // call.
    EXPECT_EQ(contexts.meta->count(), 1);
    EXPECT_EQ(contexts.meta->gameState().current, GameState::None);
}

TEST(UniqueComponents, RemoveDestroysTheWholeHolderEntity) {
    Contexts contexts;
    MetaEntity* holder = contexts.meta->SetGameResult(GameResult::Success);
    // The extra component shows that removal takes the holder with everything on it, so data that
    // must outlive the result cannot live there.
    holder->AddPosition({1, 2, 3});

    contexts.meta->RemoveGameResult();

    EXPECT_FALSE(holder->isEnabled());
    EXPECT_EQ(contexts.meta->count(), 0);
    EXPECT_FALSE(contexts.meta->hasGameResult());
}

TEST(UniqueComponents, ReadingOrRemovingAMissingOneFailsNamingIt) {
    Contexts contexts;
    try {
        contexts.meta->gameState();
        FAIL() << "reading a missing unique component must fail";
    } catch (const EcsException& error) {
        EXPECT_EQ(error.message(),
                  "Could not get GameState!\nMeta has no entity with Quillon.GameStateComponent!");
    }
    EXPECT_THROW(contexts.meta->RemoveGameState(), EcsException);
}

TEST(UniqueComponents, ADataHolderMayBeAnyEntityButOnlyOne) {
    Contexts contexts;
    GameEntity* sector = contexts.game->CreateEntity();
    sector->AddCurrentSector(2);
    EXPECT_EQ(contexts.game->currentSectorEntity(), sector);
    EXPECT_EQ(contexts.game->currentSector().index, 2);

    contexts.game->CreateEntity()->AddCurrentSector(3);
    // Adding a second holder is not refused at line level; the conflict shows only when the
    // context is asked for the one holder.
    EXPECT_THROW(contexts.game->currentSectorEntity(), EcsException);
}

TEST(UniqueFlags, SettingTrueTwiceLeavesOneEntityAndFalseDestroysIt) {
    Contexts contexts;
    GameContext& game = *contexts.game;

    game.isPaused(true);
    game.isPaused(true);
    EXPECT_TRUE(game.isPaused());
    EXPECT_EQ(game.count(), 1);
    GameEntity* holder = game.pausedEntity();
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->isPaused());

    game.isPaused(false);
    EXPECT_FALSE(game.isPaused());
    EXPECT_FALSE(holder->isEnabled());
    EXPECT_EQ(game.count(), 0);
    // A missing flag is no error: the lookup gives null, whereas reading a missing unique data
    // component throws.
    EXPECT_EQ(game.pausedEntity(), nullptr);
}

TEST(UniqueFlags, UsePrefixedAccessorsWhereTheCatalogueSaysSo) {
    Contexts contexts;
    contexts.meta->flagSaveRequest(true);
    EXPECT_TRUE(contexts.meta->flagSaveRequest());
    EXPECT_TRUE(contexts.meta->saveRequestEntity()->flagSaveRequest());
    contexts.meta->flagSaveRequest(false);
    EXPECT_EQ(contexts.meta->count(), 0);
}

TEST(PrimaryIndices, FindTheEntityByKeyInItsOwnContext) {
    Contexts contexts;
    auto* collider = FakeObject<Collider>(1);
    auto* object = FakeObject<SceneObject>(2);
    GameEntity* body = contexts.game->CreateEntity();
    body->AddCollider(collider);
    body->AddSceneObject(object);
    InputEntity* touch = contexts.input->CreateEntity();
    // The same key is used in two contexts, and each index must answer with its own entity.
    touch->AddSceneObject(object);

    EXPECT_EQ(contexts.game->GetEntityWithCollider(collider), body);
    EXPECT_EQ(contexts.game->GetEntityWithSceneObject(object), body);
    EXPECT_EQ(contexts.input->GetEntityWithSceneObject(object), touch);
    EXPECT_EQ(contexts.game->GetEntityWithCollider(FakeObject<Collider>(3)), nullptr);

    // Replacing the component has to move the index entry: the old key stops matching and the new
    // one finds the same entity.
    body->ReplaceCollider(FakeObject<Collider>(3));
    EXPECT_EQ(contexts.game->GetEntityWithCollider(collider), nullptr);
    EXPECT_EQ(contexts.game->GetEntityWithCollider(FakeObject<Collider>(3)), body);

    body->Destroy();
    EXPECT_EQ(contexts.game->GetEntityWithSceneObject(object), nullptr);
}

TEST(PrimaryIndices, TheColliderIndexRefusesASecondEntityWithTheSameCollider) {
    Contexts contexts;
    auto* collider = FakeObject<Collider>(1);
    GameEntity* first = contexts.game->CreateEntity();
    first->AddCollider(collider);
    GameEntity* second = contexts.game->CreateEntity();

    // Unlike a unique component added to a second entity, a duplicate key is refused at once, and
    // the key keeps leading to the first entity.
    EXPECT_THROW(second->AddCollider(collider), EcsException);
    EXPECT_EQ(contexts.game->GetEntityWithCollider(collider), first);
}

TEST(Contexts, ListsAllContextsAsGameInputMeta) {
    Contexts contexts;
    auto all = contexts.allContexts();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->contextInfo().name, "Game");
    EXPECT_EQ(all[1]->contextInfo().name, "Input");
    EXPECT_EQ(all[2]->contextInfo().name, "Meta");
    EXPECT_EQ(&Contexts::sharedInstance(), &Contexts::sharedInstance());
}

TEST(Contexts, ResetDestroysEveryEntityAndRestartsCreationIndices) {
    Contexts contexts;
    contexts.game->CreateEntity();
    contexts.game->CreateEntity();
    IContext& game = *contexts.allContexts()[0];

    game.Reset();

    EXPECT_EQ(game.count(), 0);
    // Two entities were created before, so without the restart this index would be 2.
    EXPECT_EQ(contexts.game->CreateEntity()->creationIndex(), 0);
}
