/*
 * Checks what the accessors of a single entity do: adding, replacing and removing components,
 * switching flags and keeping listeners in a component. Values are read back through the entity
 * after a change, and misuse such as adding twice or reading what was removed must throw
 * EcsException. Components shared by several contexts are reached through one interface, so a
 * single helper can work on game, meta and input entities. The last test pins the numbers and
 * names of the component slots.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Quillon;

namespace {
// Does nothing when called, since the test only needs two distinct listener addresses to register
// and compare.
struct NullGameStateListener final : IAnyGameStateListener {
    void OnAnyGameState(MetaEntity&, GameState, GameState) override {}
};

// Takes the component's interface instead of a concrete entity class. The presence check picks Add
// for the first value and Replace for later ones, because a second Add is refused, as the spawn
// request test below shows.
void MoveTo(IPositionEntity& entity, glm::vec3 position) {
    if (entity.hasPosition()) {
        entity.ReplacePosition(position);
    } else {
        entity.AddPosition(position);
    }
}
} // namespace

TEST(EntityAccessors, AddReplaceAndRemoveSetEveryField) {
    Contexts contexts;
    GameEntity* request = contexts.game->CreateEntity();
    GameEntity* spawnPoint = contexts.game->CreateEntity();

    request->AddEnemySpawnRequest(spawnPoint, nullptr, EnemyType::BigZombie, 3);
    EXPECT_EQ(request->enemySpawnRequest().spawnPoint.Get(), spawnPoint);
    EXPECT_EQ(request->enemySpawnRequest().path.Get(), nullptr);
    EXPECT_EQ(request->enemySpawnRequest().type, EnemyType::BigZombie);
    EXPECT_EQ(request->enemySpawnRequest().count, 3);
    // The component is still there, so Add must throw; overwriting is the job of Replace.
    EXPECT_THROW(request->AddEnemySpawnRequest(nullptr, nullptr, EnemyType::Zombie, 1), EcsException);

    // The two references swap places and the count goes from 3 to 1, so a stale or crossed field
    // shows in the checks below.
    request->ReplaceEnemySpawnRequest(nullptr, spawnPoint, EnemyType::Zombie, 1);
    EXPECT_EQ(request->enemySpawnRequest().spawnPoint.Get(), nullptr);
    EXPECT_EQ(request->enemySpawnRequest().path.Get(), spawnPoint);
    EXPECT_EQ(request->enemySpawnRequest().count, 1);

    request->RemoveEnemySpawnRequest();
    EXPECT_FALSE(request->hasEnemySpawnRequest());
    EXPECT_THROW(request->RemoveEnemySpawnRequest(), EcsException);
    EXPECT_THROW(request->enemySpawnRequest(), EcsException);
}

TEST(EntityAccessors, APooledComponentGetsEveryFieldOfTheNewValue) {
    Contexts contexts;
    MetaEntity* entity = contexts.meta->CreateEntity();
    entity->AddRoundResources({{ResourceType::Coin, 5}, {ResourceType::Gem, 1}});
    entity->RemoveRoundResources();

    // The second value has one entry under a different key. If a reused component merged its map
    // instead of taking the new one, Coin and Gem would still sit next to Key.
    entity->AddRoundResources({{ResourceType::Key, 2}});

    EXPECT_EQ(entity->roundResources().values, (std::map<ResourceType, int>{{ResourceType::Key, 2}}));
}

TEST(EntityAccessors, FlagsChangeOnlyWhenTheValueChanges) {
    Contexts contexts;
    GameEntity* enemy = contexts.game->CreateEntity();
    enemy->isMoving(true);
    // Setting a flag to the value it already has is accepted, unlike adding a data component
    // twice.
    enemy->isMoving(true);
    EXPECT_TRUE(enemy->isMoving());
    enemy->isMoving(false);
    enemy->isMoving(false);
    EXPECT_FALSE(enemy->isMoving());

    MetaEntity* save = contexts.meta->CreateEntity();
    save->flagCloudSaveSyncCompleted(true);
    EXPECT_TRUE(save->flagCloudSaveSyncCompleted());
}

TEST(EntityAccessors, SharedComponentsAreReachedThroughOneInterfacePerComponent) {
    Contexts contexts;
    GameEntity* game = contexts.game->CreateEntity();
    MetaEntity* meta = contexts.meta->CreateEntity();
    InputEntity* input = contexts.input->CreateEntity();

    MoveTo(*game, {1, 0, 0});
    MoveTo(*meta, {0, 2, 0});
    MoveTo(*input, {0, 0, 3});
    // The input entity already has a position from the line above, so this call takes the Replace
    // branch and 4 takes the place of 3.
    MoveTo(*input, {0, 0, 4});

    EXPECT_EQ(game->position().value, glm::vec3(1, 0, 0));
    EXPECT_EQ(meta->position().value, glm::vec3(0, 2, 0));
    EXPECT_EQ(input->position().value, glm::vec3(0, 0, 4));
    // Slot constants belong to a context, so each entity is asked with the lookup of its own
    // context.
    EXPECT_TRUE(game->HasComponent(GameComponentsLookup::Position));
    EXPECT_TRUE(input->HasComponent(InputComponentsLookup::Position));
}

TEST(ListenerAccessors, RemovingTheLastListenerRemovesTheComponentOnlyWhenAsked) {
    // Both modes run the same steps on fresh contexts, so they can differ only in what is left
    // after the last listener has gone.
    for (bool removeComponentWhenEmpty : {true, false}) {
        Contexts contexts;
        NullGameStateListener first, second;
        MetaEntity* carrier = contexts.meta->CreateEntity();
        carrier->AddAnyGameStateListener(&first);
        // A second listener joins the list of the existing component instead of being refused, and
        // the list keeps the order of registration.
        carrier->AddAnyGameStateListener(&second);
        EXPECT_EQ(carrier->anyGameStateListener().value,
                  (std::vector<IAnyGameStateListener*>{&first, &second}));

        carrier->RemoveAnyGameStateListener(&first, removeComponentWhenEmpty);
        // One listener remains, so the flag has no effect yet and both modes give the same list.
        EXPECT_EQ(carrier->anyGameStateListener().value, (std::vector<IAnyGameStateListener*>{&second}));

        carrier->RemoveAnyGameStateListener(&second, removeComponentWhenEmpty);
        // With true the component goes with its last listener. With false it stays with an empty
        // list, so its presence alone does not mean that somebody is listening.
        EXPECT_EQ(carrier->hasAnyGameStateListener(), !removeComponentWhenEmpty)
            << "removeComponentWhenEmpty " << removeComponentWhenEmpty;
        if (!removeComponentWhenEmpty) {
            EXPECT_TRUE(carrier->anyGameStateListener().value.empty());
        }
    }
}

TEST(ComponentsLookup, HasEverySlotOfTheCatalogueWithListenersLast) {
    EXPECT_EQ(GameComponentsLookup::TotalComponents, 147);
    EXPECT_EQ(MetaComponentsLookup::TotalComponents, 44);
    EXPECT_EQ(InputComponentsLookup::TotalComponents, 16);
    EXPECT_EQ(GameComponentsLookup::componentNames().size(), 147u);
    EXPECT_EQ(MetaComponentsLookup::componentTypes().size(), 44u);

    struct Case {
        const std::vector<std::string>& names;
        const std::vector<std::string>& types;
        int slot;
        const char* name;
    };
    // The slots sit at the borders of the tables. In the game context 124 is the last slot before
    // the listeners, 125 the first listener and 146 the last of 147 slots; in the input context 15
    // is the last of 16.
    const Case cases[] = {
        {GameComponentsLookup::componentNames(), GameComponentsLookup::componentTypes(), 0, "Timer"},
        {GameComponentsLookup::componentNames(), GameComponentsLookup::componentTypes(), 124, "Velocity"},
        {GameComponentsLookup::componentNames(), GameComponentsLookup::componentTypes(), 125,
         "AttackingListener"},
        {GameComponentsLookup::componentNames(), GameComponentsLookup::componentTypes(), 146,
         "UndergroundRemovedListener"},
        {MetaComponentsLookup::componentNames(), MetaComponentsLookup::componentTypes(), 8, "GameState"},
        {MetaComponentsLookup::componentNames(), MetaComponentsLookup::componentTypes(), 29,
         "AnyConfirmIAPListener"},
        {InputComponentsLookup::componentNames(), InputComponentsLookup::componentTypes(), 4, "SceneObject"},
        {InputComponentsLookup::componentNames(), InputComponentsLookup::componentTypes(), 15,
         "AnyPressedRemovedListener"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.names[c.slot], c.name) << "slot " << c.slot;
        // The type name is built from the short name, so slot 0 must read
        // "Quillon.TimerComponent".
        EXPECT_EQ(c.types[c.slot], std::string("Quillon.") + c.name + "Component") << "slot " << c.slot;
    }
    // The named constant must agree with the position in the tables, where slot 8 was checked
    // above.
    EXPECT_EQ(MetaComponentsLookup::GameState, 8);
}
