/*
 * Tests the game state feature as a whole: what it sets when initialised, how it answers the boot
 * event, and what its systems do on entering a state. The fixture binds the services, and Start
 * injects and initialises the tree. After that a test sets states through the service and calls
 * Execute for each pass.
 */
#include "GameStateTestWorld.h"

#include "game/Common/Pooling/IObjectPoolService.h"
#include "game/Common/Storage/SaveKeys.h"
#include "game/Core/Boot/BootStrapper.h"
#include "game/Features/GameState/GameStateSystem.h"
#include "platform/di/DiContainer.h"

namespace Quillon {
namespace {

// Counts Clean calls and throws from all other methods, so an unexpected use of the pool fails the
// test instead of passing unnoticed.
class CountingPool final : public IObjectPoolService {
public:
    SceneObject& Create(const SceneObject&, const glm::vec3&, const glm::quat&) override { throw Unused(); }
    SceneObject& Create(const SceneObject&) override { throw Unused(); }
    void Destroy(SceneObject&) override { throw Unused(); }
    void Prewarm(const SceneObject&, int) override { throw Unused(); }
    void Prewarm(const PrewarmConfig&) override { throw Unused(); }
    void Clear() override { throw Unused(); }
    void Clean() override { ++cleans; }

    int cleans = 0;

private:
    static std::logic_error Unused() { return std::logic_error("not used by these tests"); }
};

// The fixed-step feature of the game state, injected and initialised as the game does.
class GameStateSystemTest : public Testing::GameStateTestWorld {
protected:
    GameStateSystemTest() {
        container.BindInstance(contexts);
        container.Bind<IStorageService>().FromInstance(storage);
        container.BindInstance(service);
        container.Bind<IObjectPoolService>().FromInstance(pool);
    }
    // BootDone is reached through a static function and outlives the fixture, so the feature has
    // to stop listening before its members go. Some tests have already torn it down, so a repeated
    // TearDown must be harmless.
    ~GameStateSystemTest() override { feature.TearDown(); }

    void Start() {
        // Injection comes first, so that the systems have their services when Initialize runs.
        feature.IncjectSelfAndChildren(container);
        feature.Initialize();
    }

    CountingPool pool;
    DiContainer container;
    GameStateSystem feature{contexts};
};

TEST_F(GameStateSystemTest, InitialisingSetsNoneAndBootDoneSetsTheStoredStartingState) {
    Start();
    EXPECT_EQ(current(), GameState::None);
    EXPECT_EQ(previous(), GameState::None);

    service.SetState(GameState::MainMenu); // the level load
    BootStrapper::BootDone().Invoke();
    EXPECT_EQ(current(), GameState::MainMenu) << "MainMenu when nothing is stored";
    // The previous state was None before the event; MainMenu here proves that the event set the
    // state a second time.
    EXPECT_EQ(previous(), GameState::MainMenu);
}

TEST_F(GameStateSystemTest, BootDoneSetsAStoredStartingStateEvenOutsideTheEnum) {
    struct Case {
        int stored;
        GameState expected;
    };
    // A stored 0 gives None, unlike a missing value, which gives MainMenu. The 7 is passed on as
    // it is, without a range check.
    for (auto [stored, expected] : {Case{2, GameState::Gameplay}, {0, GameState::None}, {7, GameState(7)}}) {
        storage.SetInt(SaveKeys::startingGameSate, stored);
        Start();
        BootStrapper::BootDone().Invoke();
        EXPECT_EQ(current(), expected) << "stored " << stored;
        // Without this, the next Start would initialise a tree that is still listening.
        feature.TearDown();
    }
}

TEST_F(GameStateSystemTest, ATornDownTreeNoLongerHearsBootDone) {
    Start();
    feature.TearDown();
    BootStrapper::BootDone().Invoke();
    EXPECT_EQ(current(), GameState::None);
}

TEST_F(GameStateSystemTest, EnteringMainMenuCleansTheObjectPools) {
    Start();
    feature.Execute();
    EXPECT_EQ(pool.cleans, 0) << "None was entered";

    // Two replacements before one pass still clean the pools once.
    service.SetState(GameState::MainMenu);
    service.SetState(GameState::MainMenu);
    feature.Execute();
    EXPECT_EQ(pool.cleans, 1);

    service.SetState(GameState::Gameplay);
    feature.Execute();
    EXPECT_EQ(pool.cleans, 1);

    service.SetState(GameState::MainMenu);
    feature.Execute();
    EXPECT_EQ(pool.cleans, 2);
}

TEST_F(GameStateSystemTest, EnteringGameOverRaisesTheSaveRequest) {
    Start();
    service.SetState(GameState::GameOver);
    feature.Execute();
    EXPECT_TRUE(contexts.meta->flagSaveRequest());
}

} // namespace
} // namespace Quillon
