/*
 * Tests the screens around a level load: the transition overlay, the loading window, windows tied
 * to a state or result, and the level and zone displays. Scenes are built from JSON and their
 * behaviours injected by hand; a test then replaces values on the meta context and runs frames.
 * Frame passes those changes to the listeners before the scene updates, so a view reacts in the
 * same frame. A load is a TaskSource that the test completes or fails when it chooses, which puts
 * its end at an exact point in the timeline.
 */
#include "game/Common/UI/Window.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Features/FlowScreens/LevelLabels.h"
#include "game/Features/FlowScreens/LevelWidgetView.h"
#include "game/Features/FlowScreens/LoadingWindow.h"
#include "game/Features/FlowScreens/StateWindows.h"
#include "game/Features/FlowScreens/TransitionEffectView.h"
#include "game/Features/FlowScreens/ZoneProgressBar.h"
#include "game/Features/GameState/GameStateService.h"
#include "game/Features/Level/LevelService.h"
#include "game/Features/Level/ZoneList.h"
#include "platform/async/Task.h"
#include "platform/di/DiContainer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UiMaterial.h"
#include "support/InMemoryStorage.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace Quillon {
namespace {

// The overlay's references all point back to its own object, which carries the canvas group, the
// image and the view together. startShown is written into disableResetOnStart: true leaves the
// overlay visible at start, false lets it reset to hidden.
std::string OverlayScene(bool startShown) {
    return std::string(R"({"objects": [{"name": "Overlay", "id": "overlay", "components": [
        {"type": "Canvas"}, {"type": "RectTransform"}, {"type": "CanvasGroup"},
        {"type": "Image", "material": {"config": "Wipe"}},
        {"type": "TransitionEffectView", "image": {"ref": "overlay", "component": "Image"},
         "globalRect": {"ref": "overlay", "component": "RectTransform"},
         "globalCanvas": {"ref": "overlay", "component": "CanvasGroup"}, "disableResetOnStart": )") +
           (startShown ? "true" : "false") + R"(}]},
      {"name": "Loading", "components": [{"type": "CanvasGroup"}, {"type": "Window"}, {"type": "LoadingWindow"}]}]})";
}

// contexts is declared before world, so it is destroyed after it and outlives the views, which own
// listener entities in it.
class FlowScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        container.BindInstance(contexts);
        world.assets().AddConfigText("Wipe", R"({"type": "UiMaterial", "shader": "ui/wipe",
            "floats": [{"name": "_Transition", "value": 0}]})");
    }
    void Load(const std::string& scene) {
        world.LoadScene("Flow", scene);
        // Loading does not inject, so each behaviour is injected here, before the first frame
        // runs. Whatever a scene's behaviours need must be bound in the container before Load is
        // called.
        for (SceneObject* object : world.scenes().GetSceneByName("Flow")->allSceneObjects()) {
            for (Behaviour* behaviour : object->GetComponents<Behaviour>()) {
                container.Inject(*behaviour);
            }
        }
    }
    // One rendered frame: the game's per-frame listeners, then the scene's behaviours and tweens.
    void Frame() {
        events.Execute();
        world.RunFrame();
    }
    void FramesFor(double seconds) {
        // Unscaled time keeps advancing when the time scale is zero, so this loop also ends in a
        // paused game. The small tolerance keeps rounding in the summed frame times from adding
        // one frame too many.
        const double end = world.app().unscaledTime() + seconds;
        while (world.app().unscaledTime() < end - 1e-6) {
            Frame();
        }
    }
    void StartLoad(TaskSource<>& load) { contexts.meta->ReplaceLevelLoading(load.task()); }

    TransitionEffectView& overlay() { return world.Get<TransitionEffectView>("Overlay"); }
    const CanvasGroup& group() { return world.Get<CanvasGroup>("Overlay"); }
    bool Hidden() {
        // All three must hold: the tween has finished, nothing is visible and clicks pass through.
        // Alpha alone would miss an overlay that is invisible but still swallows input.
        return !overlay().sequence().IsPlaying() && group().alpha() == 0.0f && !group().blocksRaycasts();
    }
    float Wipe() { return world.Get<Image>("Overlay").material()->GetFloat("_Transition"); }

    Contexts contexts;
    Testing::SceneTestWorld world;
    DiContainer container;
    MetaEventSystems events{contexts};
};

TEST_F(FlowScreenTest, TheOverlayCopiesItsMaterialAndStartsHidden) {
    Load(OverlayScene(false));
    Frame();
    const Image& image = world.Get<Image>("Overlay");
    // Animating the shared config would change the wipe for every user of that asset, so the image
    // must hold a different object with the same shader.
    EXPECT_NE(image.material(), world.assets().GetConfig("Wipe").get()) << "a copy to animate";
    EXPECT_EQ(image.material()->shader, "ui/wipe");
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(world.Get<Window>("Loading").IsActive());
}

TEST_F(FlowScreenTest, AShortLoadKeepsTheOverlayForTheMinimumShowTimeInRealTimeEvenWhilePaused) {
    Load(OverlayScene(false));
    Frame();
    world.app().timeScale(0.0f); // the game paused under the load
    TaskSource<> load;
    StartLoad(load);
    Frame();
    EXPECT_TRUE(group().blocksRaycasts()) << "input blocked from the start";
    EXPECT_TRUE(world.Get<Window>("Loading").IsActive());
    // The load ends after about 0.05 s, well inside the minimum of 0.25 s. The next 0.1 s still
    // leaves the timer below it, and the last 0.15 s brings the waits to 0.3 s, past the minimum.
    FramesFor(0.05);
    load.SetResult();
    Frame();
    EXPECT_FALSE(world.Get<Window>("Loading").IsActive()) << "the loading window goes with the load";
    FramesFor(0.1);
    EXPECT_TRUE(group().blocksRaycasts()) << "still shown at 0.15 s";
    EXPECT_LT(overlay().showTimer(), 0.25f);
    FramesFor(0.15);
    EXPECT_FALSE(overlay().isPlaying()) << "hidden after 0.25 s of real time";
    // isPlaying turns false when hiding begins; the fade out still needs these frames before
    // Hidden can hold.
    FramesFor(0.6);
    EXPECT_TRUE(Hidden());
    EXPECT_EQ(Wipe(), 0.0f);
}

TEST_F(FlowScreenTest, ASecondLoadRestartsTheOverlayAndOnlyTheLatestLoadsEndHidesIt) {
    Load(OverlayScene(false));
    Frame();
    TaskSource<> first;
    StartLoad(first);
    FramesFor(0.5);
    EXPECT_EQ(group().alpha(), 1.0f);
    EXPECT_NEAR(Wipe(), 1.0f, 1e-4f) << "fully shown";
    TaskSource<> second;
    // Replaces the load while the first is still pending, so the overlay is fully shown when it
    // has to start over.
    StartLoad(second);
    Frame();
    EXPECT_LT(Wipe(), 0.5f) << "played again from its start";
    EXPECT_LT(overlay().showTimer(), 0.05f) << "the show timer starts again";
    // The first task is stale by now. Its end must not hide an overlay that belongs to the second,
    // even after a full second of frames.
    first.SetResult();
    FramesFor(1.0);
    EXPECT_TRUE(group().blocksRaycasts()) << "the first load's end leaves the second's overlay";
    EXPECT_TRUE(world.Get<Window>("Loading").IsActive());
    second.SetResult();
    FramesFor(1.0);
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(world.Get<Window>("Loading").IsActive());
}

TEST_F(FlowScreenTest, AFailedLoadStillHidesTheOverlayUnblocksInputAndIsLogged) {
    Load(OverlayScene(false));
    Frame();
    TaskSource<> load;
    StartLoad(load);
    FramesFor(0.1);
    // The failure travels through the task as an exception, and its text must come out in the log
    // after the object and component names.
    load.SetException(std::make_exception_ptr(std::runtime_error("no scene \"Broken\"")));
    FramesFor(1.0);
    EXPECT_TRUE(Hidden());
    EXPECT_FALSE(group().interactable());
    EXPECT_FALSE(world.Get<Window>("Loading").IsActive());
    EXPECT_TRUE(
        world.log().Contains("Overlay (TransitionEffectView): the level load failed: no scene \"Broken\""));
}

TEST_F(FlowScreenTest, AnOverlayThatStartsShownHidesAfterTheMinimumShowTime) {
    Load(OverlayScene(true));
    Frame();
    EXPECT_EQ(group().alpha(), 1.0f);
    EXPECT_TRUE(group().blocksRaycasts());
    // No load was ever started, so only the minimum show time can end this overlay.
    FramesFor(1.0);
    EXPECT_TRUE(Hidden());
}

TEST_F(FlowScreenTest, DestroyedViewsTakeTheirListenerEntitiesWithThem) {
    const int before = contexts.meta->count();
    Load(OverlayScene(false));
    Frame();
    // One listener entity each for the overlay view and the loading window.
    EXPECT_EQ(contexts.meta->count(), before + 2);
    world.scenes().Destroy(world.Find("Overlay"));
    world.scenes().Destroy(world.Find("Loading"));
    world.RunFrame();
    EXPECT_EQ(contexts.meta->count(), before);
    TaskSource<> load;
    StartLoad(load);
    // A listener entity left behind would make this pass call into a destroyed view.
    Frame(); // nothing left to call
}

// Windows opened by state or result, closed at start otherwise.
TEST_F(FlowScreenTest, StateAndResultWindowsOpenOnTheirValueOnly) {
    // Set before the scene loads, so the windows find a state and a result already in place when
    // they start.
    contexts.meta->ReplaceGameState(GameState::MainMenu, GameState::None);
    contexts.meta->ReplaceGameResult(GameResult::None);
    Load(R"({"objects": [
        {"name": "Menu", "components": [{"type": "CanvasGroup"}, {"type": "Window"}, {"type": "GameStateWindow", "state": "MainMenu"}]},
        {"name": "Play", "components": [{"type": "CanvasGroup"}, {"type": "Window"}, {"type": "GameStateWindow", "state": "Gameplay"}]},
        {"name": "Win", "components": [{"type": "CanvasGroup"}, {"type": "Window"}, {"type": "GameResultWindow", "result": "Success"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "CanvasGroup"}, {"type": "Window"}, {"type": "CloseWindowOnGameStart"}]}]})");
    // Only the world runs here, without the event systems, so Menu has to open from the value it
    // finds at start and not from a change event.
    world.RunFrame();
    EXPECT_TRUE(world.Get<Window>("Menu").IsActive());
    EXPECT_FALSE(world.Get<Window>("Play").IsActive());
    EXPECT_FALSE(world.Get<Window>("Win").IsActive());
    // The object is written inactive in the scene, yet it ends up active with its window closed:
    // being hidden is then the window's matter and no longer the object's.
    EXPECT_TRUE(world.Find("Hidden").activeSelf());
    EXPECT_FALSE(world.Get<Window>("Hidden").IsActive());

    contexts.meta->ReplaceGameState(GameState::Gameplay, GameState::MainMenu);
    Frame();
    EXPECT_TRUE(world.Get<Window>("Play").IsActive());
    EXPECT_TRUE(world.Get<Window>("Menu").IsActive()) << "never closed by another state";
    contexts.meta->ReplaceGameResult(GameResult::Success);
    Frame();
    EXPECT_TRUE(world.Get<Window>("Win").IsActive());
}

// Adds a game of two zones, with five and three levels, and a scene with the labels and a zone bar
// of six widgets. Six is more than either zone needs, so surplus widgets are always present.
class LevelViewTest : public FlowScreenTest {
protected:
    void SetUp() override {
        // The base set-up binds the contexts and must come before Load at the end of this one.
        FlowScreenTest::SetUp();
        for (int levels : {5, 3}) {
            ZoneConfig zone;
            zone.levels.resize(static_cast<std::size_t>(levels), LevelConfig{"Level"});
            zoneList.zones.push_back(zone);
        }
        container.BindInstance(levelService);
        world.assets().AddConfigText("Played", R"({"type": "UiMaterial", "tint": [0.3, 0.8, 0.3, 1]})");
        world.assets().AddConfigText("Grey", R"({"type": "UiMaterial", "tint": [0.5, 0.5, 0.5, 1]})");
        std::string widgets;
        std::string refs;
        // Index 0 gives object "W0" with id "w0" and an indicator with id "i0". The list of
        // references grows in the same order, so stage widget i stands for level i of the zone. A
        // comma goes before each entry but the first.
        for (int i = 0; i < 6; ++i) {
            const std::string n = std::to_string(i);
            widgets += std::string(i ? "," : "") + R"({"name": "W)" + n + R"(", "id": "w)" + n +
                       R"(", "components": [{"type": "Image"}, {"type": "LevelWidgetView",
                "backgroundSprite": {"ref": "w)" +
                       n + R"(", "component": "Image"},
                "activeMaterial": {"config": "Played"}, "inactiveMaterial": {"config": "Grey"},
                "currentIndicator": {"ref": "i)" +
                       n + R"(", "component": "Image"}}],
                "children": [{"name": "Indicator", "id": "i)" +
                       n + R"(", "components": [{"type": "Image"}]}]})";
            refs += std::string(i ? "," : "") + R"({"ref": "w)" + n + R"(", "component": "LevelWidgetView"})";
        }
        Load(R"({"objects": [
            {"name": "Level", "components": [{"type": "Label"}, {"type": "LevelLabel", "mode": "Absolute", "offset": 1}]},
            {"name": "InZone", "components": [{"type": "Label"}, {"type": "LevelLabel", "mode": "WithinZone", "offset": 1}]},
            {"name": "Zone", "components": [{"type": "ZoneLabel", "offset": 1}], "children": [{"name": "Text", "components": [{"type": "Label"}]}]},
            {"name": "Bar", "components": [{"type": "ZoneProgressBar", "stageWidgets": [)" +
             refs + R"(]}], "children": [)" + widgets + "]}]}");
    }
    void Place(int zone, int level) {
        // level counts from zero within the zone. The config is the zone's first whatever the
        // level, which makes no difference here because all levels are copies of the same one. The
        // stored pointers refer into zoneList, so it must not be resized after set-up.
        contexts.meta->ReplaceCurrentLevel(level, &zoneList.zones[static_cast<std::size_t>(zone)].levels[0]);
        // The zone is replaced only when its number changes, so a move within a zone raises a
        // level change alone.
        if (!contexts.meta->hasCurrentZone() || contexts.meta->currentZone().number != zone) {
            contexts.meta->ReplaceCurrentZone(zone, &zoneList.zones[static_cast<std::size_t>(zone)]);
        }
        Frame();
    }
    std::string Text(const char* path) { return world.Get<Label>(path).text(); }

    // Declaration order matters: levelService is built from the members above it.
    ZoneList zoneList;
    Testing::InMemoryStorage storage;
    GameStateService gameStateService{contexts, storage};
    LevelService levelService{zoneList, contexts, gameStateService, world.scenes()};
};

TEST_F(LevelViewTest, LabelsCountLevelsOverTheGameOrWithinTheZoneFromOne) {
    Place(0, 0);
    EXPECT_EQ(Text("Level"), "1") << "the first level of the game";
    EXPECT_EQ(Text("InZone"), "1");
    EXPECT_EQ(Text("Zone/Text"), "1");
    // Level index 3 plus the label's offset of 1 shows 4.
    Place(0, 3);
    EXPECT_EQ(Text("Level"), "4");
    Place(1, 0);
    // Five levels of the first zone, plus index 0, plus the offset of 1, makes 6, while the label
    // within the zone starts again at 1.
    EXPECT_EQ(Text("Level"), "6") << "one more than the first zone's five levels";
    EXPECT_EQ(Text("InZone"), "1");
    EXPECT_EQ(Text("Zone/Text"), "2");
}

TEST_F(LevelViewTest, TheZoneBarMarksPlayedCurrentAndComingLevelsAndHidesExtraWidgets) {
    Place(0, 2);
    using State = LevelWidgetView::State;
    // With level index 2 current, widgets 0 and 1 are behind it and 3 and 4 ahead.
    const State expected[] = {State::Previous, State::Previous, State::Current, State::Next, State::Next};
    for (int i = 0; i < 5; ++i) {
        const std::string path = "Bar/W" + std::to_string(i);
        const auto& widget = world.Get<LevelWidgetView>(path);
        EXPECT_TRUE(widget.sceneObject().activeSelf()) << path;
        EXPECT_EQ(widget.state(), expected[i]) << path;
        // Only played levels get the active material. The current level shares the inactive one
        // with those to come and is told apart by its indicator.
        EXPECT_EQ(world.Get<Image>(path).material(),
                  (i < 2 ? widget.activeMaterial : widget.inactiveMaterial).get())
            << path;
        EXPECT_EQ(world.Get<Image>(path + "/Indicator").enabled(), i == 2) << path;
    }
    EXPECT_FALSE(world.Find("Bar/W5").activeSelf()) << "the zone has five levels";
    // Moving to a shorter zone must hide widgets that were in use a moment ago, not just the one
    // that never was.
    Place(1, 0);
    EXPECT_FALSE(world.Find("Bar/W3").activeSelf()) << "the second zone has three";
    EXPECT_TRUE(world.Find("Bar/W2").activeSelf());
    EXPECT_EQ(world.Get<LevelWidgetView>("Bar/W0").state(), State::Current);
}

} // namespace
} // namespace Quillon
