/*
 * Tests the scene behaviours that set or follow the game state: the state and result buttons, and
 * the component that shows an object in chosen states. Buttons are clicked by calling their
 * pointer methods, and their effect is read from the service or the contexts. Changes reach
 * listeners only when DeliverEvents runs, and delays advance only when the application runs
 * frames, so each test controls the two separately.
 */
#include "GameStateTestWorld.h"

#include "game/Core/Entities/Generated/Listeners/IAnyGameResultListener.h"
#include "game/Core/Entities/Generated/Listeners/IAnyGameStateListener.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Features/GameState/EnableOnGameState.h"
#include "game/Features/GameState/EnterGameStateSystem.h"
#include "game/Features/GameState/GameResultButton.h"
#include "game/Features/GameState/GameStateButton.h"
#include "platform/app/Application.h"
#include "platform/di/DiContainer.h"

#include <vector>

namespace Quillon {
namespace {

// Counts entries so that a test can tell a state set again from one left alone; the current state
// looks the same either way.
class CountingEnterSystem final : public EnterGameStateSystem {
public:
    using EnterGameStateSystem::EnterGameStateSystem;
    int entries = 0;

protected:
    void OnEnter(GameState previous) override { ++entries; }
};

// Records what the listeners of the state and the result hear in one pass of the event systems.
class StateAndResultListener final : public IAnyGameStateListener, public IAnyGameResultListener {
public:
    void OnAnyGameState(MetaEntity&, GameState current, GameState) override { states.push_back(current); }
    void OnAnyGameResult(MetaEntity&, GameResult value) override { results.push_back(value); }
    std::vector<GameState> states;
    std::vector<GameResult> results;
};

// Behaviours in a scene of the headless application, injected from a container.
class GameStateBehaviourTest : public Testing::GameStateTestWorld {
protected:
    // The bindings must exist before AddInjected is used, and the empty scene gives CreateObject
    // somewhere to put its objects.
    GameStateBehaviourTest() {
        container.BindInstance(contexts);
        container.BindInstance(service);
        app.scenes().LoadSceneFromString("Test", R"({"objects": []})");
    }

    // Adds the behaviour to a new object and injects it at once, so a test can call its pointer
    // methods without running a frame.
    template <class T>
    T& AddInjected(const char* name) {
        T& behaviour = app.scenes().CreateObject(name).AddComponent<T>();
        container.Inject(static_cast<Behaviour&>(behaviour));
        return behaviour;
    }

    // One rendered frame's delivery of the listener events.
    void DeliverEvents() { events.Execute(); }

    Application app;
    DiContainer container;
    MetaEventSystems events{contexts};
};

TEST_F(GameStateBehaviourTest, AStateButtonToTheCurrentStateChangesNothing) {
    CountingEnterSystem mainMenu(contexts, GameState::MainMenu);
    service.SetState(GameState::MainMenu);
    mainMenu.Execute();
    ASSERT_EQ(mainMenu.entries, 1);

    auto& button = AddInjected<GameStateButton>("Play");
    button.dstState = GameState::MainMenu;
    button.OnPointerClick();
    mainMenu.Execute();
    EXPECT_EQ(mainMenu.entries, 1) << "no enter system runs";
    // A replacement would have moved MainMenu into the previous slot. None shows that the button
    // compared the states itself and never called for a change, since the service would enter the
    // same state again.
    EXPECT_EQ(previous(), GameState::None);

    button.dstState = GameState::Gameplay;
    button.OnPointerClick();
    EXPECT_EQ(current(), GameState::Gameplay);
    EXPECT_EQ(previous(), GameState::MainMenu);
}

TEST_F(GameStateBehaviourTest, AResultButtonEndsTheRoundAndListenersHearBothInOneFrame) {
    service.SetState(GameState::Gameplay);
    // Delivers the Gameplay change before the listener exists, so that the lists below hold only
    // what the button caused.
    DeliverEvents();
    StateAndResultListener listener;
    MetaEntity* carrier = contexts.meta->CreateEntity();
    carrier->AddAnyGameStateListener(static_cast<IAnyGameStateListener*>(&listener));
    carrier->AddAnyGameResultListener(static_cast<IAnyGameResultListener*>(&listener));

    struct Case {
        bool isSucces;
        GameResult result;
    };
    // In the second round the state is already GameOver. The button sets it again, and the
    // listener must still hear it along with the new result.
    for (auto [isSucces, result] : {Case{false, GameResult::Failure}, {true, GameResult::Success}}) {
        listener.states.clear();
        listener.results.clear();
        auto& button = AddInjected<GameResultButton>("Result");
        button.isSucces = isSucces;
        button.OnPointerUp();
        EXPECT_EQ(current(), GameState::GameOver);
        EXPECT_EQ(contexts.meta->gameResult().value, result);

        DeliverEvents();
        EXPECT_EQ(listener.states, std::vector<GameState>{GameState::GameOver});
        EXPECT_EQ(listener.results, std::vector<GameResult>{result});
    }
}

// A screen object carrying EnableOnGameState and the panel it shows, loaded as the designer writes it.
class EnableOnGameStateTest : public GameStateBehaviourTest {
protected:
    // Returns the injected behaviour and keeps its panel in the member below. The panel starts
    // inactive, so a test that finds it active knows that the behaviour showed it.
    EnableOnGameState& LoadScreen(float delay) {
        app.scenes().assets().AddSceneText("Screens", R"({"objects": [
                {"name": "Panel", "id": "panel", "active": false},
                {"name": "Screen", "components": [{"type": "EnableOnGameState", "toEnable": {"ref": "panel"},
                    "states": ["Gameplay", "GameOver"], "delay": )" +
                                                          std::to_string(delay) + "}]}]}");
        Scene& scene = app.scenes().LoadScene("Screens");
        panel = scene.Find("Panel");
        auto& behaviour = *scene.Find("Screen")->GetComponent<EnableOnGameState>();
        container.Inject(static_cast<Behaviour&>(behaviour));
        return behaviour;
    }

    // Runs no frame, so no time passes here: whatever a test sees right after it happened without
    // delay.
    void Enter(GameState state) {
        service.SetState(state);
        DeliverEvents();
    }

    SceneObject* panel = nullptr;
};

TEST_F(EnableOnGameStateTest, WithoutDelayTheObjectFollowsEveryStateChangeAtOnce) {
    EnableOnGameState& screen = LoadScreen(0);
    EXPECT_EQ(screen.states, (std::vector<GameState>{GameState::Gameplay, GameState::GameOver}));
    Enter(GameState::Gameplay);
    EXPECT_TRUE(panel->activeSelf());
    Enter(GameState::MainMenu);
    EXPECT_FALSE(panel->activeSelf());
    Enter(GameState::GameOver);
    EXPECT_TRUE(panel->activeSelf());
    // Entering a listed state again must leave the panel shown.
    Enter(GameState::GameOver);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(EnableOnGameStateTest, WithADelayTheObjectIsShownAfterItAndALaterChangeDoesNotCancelThat) {
    LoadScreen(0.5f);
    Enter(GameState::Gameplay);
    // At 60 frames a second, 15 frames are 0.25 s, half the delay. The 20 that follow make 35
    // frames, about 0.58 s, past the 0.5 s at which the panel is due.
    app.RunFrames(15); // 0.25 s
    EXPECT_FALSE(panel->activeSelf());
    Enter(GameState::MainMenu);
    EXPECT_FALSE(panel->activeSelf());
    app.RunFrames(20); // 0.58 s after the show began
    EXPECT_TRUE(panel->activeSelf()) << "the pending show is not cancelled";
}

TEST_F(EnableOnGameStateTest, DestroyingTheBehaviourDestroysItsListenerEntity) {
    EnableOnGameState& screen = LoadScreen(0);
    // Taken before any state is set, because the state itself may add an entity and blur the
    // comparison.
    const int withListener = contexts.meta->count();
    Destroy(screen.sceneObject());
    app.RunFrame();
    EXPECT_EQ(contexts.meta->count(), withListener - 1);
    // With no delay, a surviving listener would show the panel within this call.
    Enter(GameState::Gameplay);
    EXPECT_FALSE(panel->activeSelf());
}

} // namespace
} // namespace Quillon
