/*
 * Runs the save feature against an in-memory store and checks two things apart: what is put into
 * the store, and when the store is written out, which saveCount tells. A test builds a tree of
 * systems, passes it to Start for injection and initialization, then calls RunPass once for each
 * simulated step. Write-outs are asked for through one flag on the meta context: the component
 * system raises it when a watched component changes, and the save system lowers it in the pass
 * that writes. The reset test adds a scene world, because its console command lives on a scene
 * component.
 */
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Loop/InjectableFeature.h"
#include "game/Features/GameState/SaveGameOnGameOverSystem.h"
#include "game/Features/Resources/ResourceInstaller.h"
#include "game/Features/Resources/ResourceService.h"
#include "game/Features/Resources/ResourceSystems.h"
#include "game/Features/Save/ConsoleCommands.h"
#include "game/Features/Save/SaveComponentSystem.h"
#include "game/Features/Save/SaveInstaller.h"
#include "game/Features/Save/SaveService.h"
#include "game/Features/Save/SaveSystem.h"
#include "platform/console/Console.h"
#include "platform/di/DiContainer.h"
#include "support/InMemoryStorage.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace Quillon {
namespace {

// Fresh contexts, an in-memory store and the console bound in a container; trees run pass by pass.
class SaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        container.BindInstance(contexts);
        // Bound under the interface, so systems asking for IStorageService get this store and the
        // tests can read its counters.
        container.Bind<IStorageService>().FromInstance(storage);
        container.BindInstance(console);
    }

    void Start(InjectableFeature& tree) {
        // Injection comes before Initialize, so that initialization can already use the injected
        // services.
        tree.IncjectSelfAndChildren(container);
        tree.Initialize();
    }
    static void RunPass(InjectableFeature& tree) {
        tree.Execute();
        tree.Cleanup();
    }

    Contexts contexts;
    Testing::InMemoryStorage storage;
    Console console;
    // Declared last and so destroyed first, while the objects bound into it still exist.
    DiContainer container;
};

TEST_F(SaveTest, TwoRequestsInOneStepGiveOneWriteOut) {
    SaveSystem save(contexts);
    Start(save);
    contexts.meta->flagSaveRequest(true);
    // The request is a flag and not a count, so raising it again before the pass changes nothing.
    contexts.meta->flagSaveRequest(true);
    RunPass(save);
    EXPECT_EQ(storage.saveCount, 1);
    EXPECT_FALSE(contexts.meta->flagSaveRequest());
    RunPass(save);
    EXPECT_EQ(storage.saveCount, 1) << "no request, no write-out";

    // A request raised after the last one was served counts as new, so the total goes from 1 to 2.
    contexts.meta->flagSaveRequest(true);
    RunPass(save);
    EXPECT_EQ(storage.saveCount, 2);
}

TEST_F(SaveTest, AFailedWriteOutLowersTheRequestAndIsNotRetried) {
    SaveSystem save(contexts);
    Start(save);
    storage.failSaves = true;
    contexts.meta->flagSaveRequest(true);
    // The exception leaves RunPass and cuts the pass short, yet the flag must already be down
    // afterwards.
    EXPECT_THROW(RunPass(save), std::runtime_error);
    EXPECT_FALSE(contexts.meta->flagSaveRequest());
    storage.failSaves = false;
    RunPass(save);
    // The one counted is the failed attempt. With the flag down, the later pass adds none although
    // the store works again.
    EXPECT_EQ(storage.saveCount, 1);
}

// What the store held for one key at each write-out.
struct SaveSnapshots {
    IStorageService* storage;
    std::vector<int> coins;
    // The fallback of -1 tells a missing key from a stored amount of 0.
    void OnSaving() { coins.push_back(storage->GetInt("qln.resource.Coin", -1)); }
};

TEST_F(SaveTest, AWonRoundIsWrittenOutOnceOnEnteringGameOverBeforeItsBankedAmountsReachTheStore) {
    // The fixed-step tree's order: the game-state systems, the resources, then saving.
    container.BeginInstall();
    // Installed before Start, so the resource bindings exist when the tree is injected.
    container.Install<ResourceInstaller>();
    container.EndInstall();
    InjectableFeature tree("FixedStepSystems");
    tree.Add<SaveGameOnGameOverSystem>(contexts);
    tree.Add<ResourceSystems>(contexts);
    tree.Add<SaveSystem>(contexts);
    Start(tree);
    SaveSnapshots snapshots{&storage, {}};
    storage.Saving().Add(&snapshots, &SaveSnapshots::OnSaving);

    contexts.meta->ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    RunPass(tree);
    GameEntity* pickup = contexts.game->CreateEntity();
    // These 30 coins are picked up during play, one pass before the round ends.
    pickup->AddResource(Resource{ResourceType::Coin, 30});
    pickup->isCollected(true);
    RunPass(tree);

    // Result and state are both set before the pass, so a system reacting to the game-over finds
    // the result in place.
    contexts.meta->ReplaceGameResult(GameResult::Success);
    contexts.meta->ReplaceGameState(GameState::GameOver, GameState::Gameplay);
    RunPass(tree);
    EXPECT_EQ(storage.saveCount, 1);
    EXPECT_EQ(snapshots.coins, std::vector<int>{0}) << "the banked coins go into the store one pass later";
    // This pass puts the 30 coins into the store but writes nothing out, so saveCount stays at 1.
    RunPass(tree);
    EXPECT_EQ(storage.GetInt("qln.resource.Coin"), 30);
    EXPECT_EQ(storage.saveCount, 1);
    // The store is a fixture member and outlives the local listener, so the listener has to be
    // taken off before the test returns.
    storage.Saving().Remove(&snapshots, &SaveSnapshots::OnSaving);
}

TEST_F(SaveTest, TheCloudSaveHookFlagsANewMetaEntityEachTime) {
    container.Install<SaveInstaller>();
    SaveService& service = container.Resolve<SaveService>();
    // Two resolves must give the same object: the installer binds one shared service.
    EXPECT_EQ(&service, &container.Resolve<SaveService>());
    service.SetCloudSaveComplete();
    service.SetCloudSaveComplete();
    int flagged = 0;
    // Counts flagged entities, since each call makes its own. No system runs here that could
    // remove them between the two calls.
    for (MetaEntity* entity : contexts.meta->GetEntities()) {
        flagged += entity->flagCloudSaveSyncCompleted() ? 1 : 0;
    }
    EXPECT_EQ(flagged, 2);
}

// Keeps the level progress under one key.
class SaveLevelProgressSystem final : public SaveComponentSystem<MetaEntity, LevelProgressComponent> {
public:
    // The key and the component index tie the generic base to one component: the base watches that
    // index in the meta context and stores the value under the key.
    explicit SaveLevelProgressSystem(Contexts& contexts)
        : SaveComponentSystem(contexts, *contexts.meta, "test.progress",
                              MetaComponentsLookup::LevelProgress) {}
};

TEST_F(SaveTest, ASavedComponentIsStoredWhenItChangesAndDeletedWhenItGoes) {
    InjectableFeature tree;
    tree.Add<SaveLevelProgressSystem>(contexts);
    Start(tree);

    contexts.meta->ReplaceLevelProgress(0.25f);
    RunPass(tree);
    EXPECT_FLOAT_EQ(storage.GetObject<LevelProgressComponent>("test.progress").value, 0.25f);
    EXPECT_TRUE(contexts.meta->flagSaveRequest());

    // This tree has no SaveSystem to lower the flag, so the test does it. Otherwise the next check
    // would pass on the old request.
    contexts.meta->flagSaveRequest(false);
    contexts.meta->ReplaceLevelProgress(0.5f);
    // Two changes before one pass: the stored value is the one present when the pass runs, 0.75,
    // and 0.5 never shows.
    contexts.meta->ReplaceLevelProgress(0.75f);
    RunPass(tree);
    EXPECT_FLOAT_EQ(storage.GetObject<LevelProgressComponent>("test.progress").value, 0.75f);
    EXPECT_TRUE(contexts.meta->flagSaveRequest());

    contexts.meta->flagSaveRequest(false);
    // Removal counts as a change too. It deletes the key and asks for a write-out, or the old
    // value would stay in the written data.
    contexts.meta->RemoveLevelProgress();
    RunPass(tree);
    EXPECT_FALSE(storage.HasKey("test.progress"));
    EXPECT_TRUE(contexts.meta->flagSaveRequest());
}

class ResetGameTest : public SaveTest {
protected:
    // A member of the derived fixture, so its scene objects are destroyed before the console,
    // store and container of the base.
    Testing::SceneTestWorld world;
};

TEST_F(ResetGameTest, ResetGameFromTheConsoleClearsTheStore) {
    world.LoadScene("Dev",
                    R"({"objects": [{"name": "Console", "components": [{"type": "ConsoleCommands"}]}]})");
    // Injected before the first frame, because Start needs the console to register on.
    container.Inject(static_cast<Behaviour&>(world.Get<ConsoleCommands>("Console")));
    storage.SetInt("qln.resource.Coin", 100);
    storage.SetString("qln.currentSkin", "Gold");
    // An int, a string and an object under unrelated names show that the reset is not limited to
    // one kind of value.
    storage.SetObject("qln.object", 3);
    world.RunFrame(); // Start registers the command

    ConsoleResult result = console.Execute("ResetGame");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(storage.keyCount(), 0);
    EXPECT_EQ(storage.GetInt("qln.resource.Coin", -1), -1);

    world.scenes().Destroy(world.Find("Console"));
    // After this frame the destroyed component has taken its command off the console, which
    // outlives it.
    world.RunFrame();
    EXPECT_FALSE(console.HasCommand("ResetGame"));
}

} // namespace
} // namespace Quillon
