#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Game/GameEventSystems.h"
#include "game/Features/Pause/PauseBlende.h"
#include "game/Features/Pause/PauseButton.h"
#include "game/Features/Pause/PauseInstaller.h"
#include "game/Features/Pause/PauseService.h"
#include "platform/di/DiContainer.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

// A headless application (its frames advance the game's tweens), fresh contexts, and the pause
// service as its installer makes it (at once, when installing ends).
class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.EmptyScene();
        container.BindInstance(contexts);
        container.BindInstance(world.app());
        container.BeginInstall();
        container.Install<PauseInstaller>();
        container.EndInstall();
        pause = &container.Resolve<PauseService>();
    }

    float TimeScale() { return world.app().timeScale(); }

    void EnterState(GameState state) { contexts.meta->ReplaceGameState(state, GameState::None); }

    // Before the world: behaviours destroyed with it still reach their listener entities.
    Contexts contexts;
    Testing::SceneTestWorld world;
    DiContainer container;
    PauseService* pause = nullptr;
};

// 0.2 s of unscaled time is 12 frames at 60 per second; one more is safely past it.
constexpr int kTweenFrames = 13;

TEST_F(PauseTest, PausingMarksThePauseAndBringsTheTimeScaleToZeroWithinAFifthOfASecond) {
    pause->SetPause(true);
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_TRUE(contexts.game->isPaused());
    world.RunFrames(6);
    EXPECT_GT(TimeScale(), 0.0f);
    EXPECT_LT(TimeScale(), 0.5f); // quadratic ease-out: most of the way down at half time
    world.RunFrames(kTweenFrames - 6);
    EXPECT_EQ(TimeScale(), 0.0f);

    pause->SetPause(false);
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_FALSE(contexts.game->isPaused());
    world.RunFrames(6);
    EXPECT_GT(TimeScale(), 0.0f);
    EXPECT_LT(TimeScale(), 0.5f); // quadratic ease-in: slow start
    world.RunFrames(kTweenFrames - 6);
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(PauseTest, PausingTwiceChangesNothingTheSecondTime) {
    pause->SetPause(true);
    GameEntity* flag = contexts.game->pausedEntity();
    world.RunFrames(6);
    pause->SetPause(true);
    EXPECT_EQ(contexts.game->pausedEntity(), flag);
    // The tween was not started over: it ends on its first schedule.
    world.RunFrames(kTweenFrames - 6);
    EXPECT_EQ(TimeScale(), 0.0f);
}

TEST_F(PauseTest, UnpausingMidwayTurnsTheTimeScaleAroundFromWhereItIs) {
    pause->SetPause(true);
    world.RunFrames(6);
    float previous = TimeScale();
    ASSERT_GT(previous, 0.0f);
    pause->SetPause(false);
    for (int frame = 0; frame < kTweenFrames; ++frame) {
        world.RunFrame();
        EXPECT_GE(TimeScale(), previous) << "frame " << frame << ": the pause tween is still running";
        previous = TimeScale();
    }
    EXPECT_EQ(TimeScale(), 1.0f);

    // And again: every pause starts from the time scale of that moment, never from an old one.
    pause->SetPause(true);
    world.RunFrames(3);
    const float paused = TimeScale();
    pause->SetPause(false);
    world.RunFrame();
    EXPECT_GE(TimeScale(), paused);
    EXPECT_LT(TimeScale(), paused + 0.05f);
}

TEST_F(PauseTest, ThePauseButtonTogglesThePauseOnlyDuringPlay) {
    PauseButton& button = SceneObject::Create("PauseButton").AddComponent<PauseButton>();
    container.Inject(button);

    for (GameState state : {GameState::None, GameState::MainMenu, GameState::GameOver}) {
        EnterState(state);
        button.OnPointerClick();
        EXPECT_FALSE(pause->IsPaused()) << static_cast<int>(state);
    }
    contexts.meta->RemoveGameState();
    button.OnPointerClick();
    EXPECT_FALSE(pause->IsPaused()) << "no game state";

    EnterState(GameState::Gameplay);
    button.OnPointerClick();
    EXPECT_TRUE(pause->IsPaused());
    button.OnPointerClick();
    EXPECT_FALSE(pause->IsPaused());
}

class PauseBlendeTest : public PauseTest {
protected:
    void SetUp() override {
        PauseTest::SetUp();
        overlay = &SceneObject::Create("Blend");
        blende = &overlay->AddComponent<PauseBlende>();
        container.Inject(*blende);
    }

    // Listeners hear of changes when the per-frame event systems run.
    void DeliverEvents() { events.Execute(); }

    GameEventSystems events{contexts};
    SceneObject* overlay = nullptr;
    PauseBlende* blende = nullptr;
};

TEST_F(PauseBlendeTest, TheOverlayIsHiddenFromInjectionAndShownWhileThePauseLasts) {
    EXPECT_FALSE(overlay->activeSelf());
    pause->SetPause(true);
    DeliverEvents();
    EXPECT_TRUE(overlay->activeSelf());
    pause->SetPause(false);
    DeliverEvents();
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(PauseBlendeTest, ALevelChangeEndsTheOverlaysRegistration) {
    contexts.game->Reset(); // what a level change does to the Game context
    pause->SetPause(true);
    DeliverEvents();
    EXPECT_FALSE(overlay->activeSelf());
}

TEST_F(PauseBlendeTest, ADestroyedOverlayTakesItsListenerEntityWithIt) {
    const int before = contexts.game->count();
    world.scenes().Destroy(*overlay);
    world.RunFrame();
    EXPECT_EQ(contexts.game->count(), before - 1);
    pause->SetPause(true);
    DeliverEvents(); // would call the destroyed behaviour
}

} // namespace
} // namespace Quillon
