/*
 * Follows signals from the moment they are raised until listeners have heard them and they are
 * gone. Raising a signal creates a meta entity. EndFrame then runs the event systems, which pass
 * it to the listener entities, and the cleanup systems, which destroy what was heard. Scene
 * components get their listener entities through injection and not through Awake, so objects that
 * have never been active can still hear a signal. The last test stands apart: it checks the
 * move-in and move-out animation in a world of its own, without signals.
 */
#include "game/Common/UI/Window.h"
#include "game/Core/Entities/Generated/Contexts.h"
#include "game/Core/Entities/Generated/Meta/MetaCleanupSystems.h"
#include "game/Core/Entities/Generated/Meta/MetaEventSystems.h"
#include "game/Features/Signals/ActivateOnSignal.h"
#include "game/Features/Signals/InvokeOnSignal.h"
#include "game/Features/Signals/MoveInOutAnimation.h"
#include "game/Features/Signals/ParamSignal.h"
#include "game/Features/Signals/SignalButton.h"
#include "game/Features/Signals/SignalEvent.h"
#include "game/Features/Signals/SignalWindow.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillon {
namespace {

// Signals A, B and C (C is a ParamSignal), a button raising A, an event raising A then B,
// listeners of every kind.
constexpr const char* kScene = R"({"objects": [
    {"name": "Button", "components": [{"type": "RectTransform"}, {"type": "Button"},
        {"type": "SignalButton", "signal": {"config": "SignalA"}}]},
    {"name": "Event", "id": "event", "components": [{"type": "SignalEvent",
        "signals": [{"config": "SignalA"}, {"config": "SignalB"}]}]},
    {"name": "Shown", "active": false, "components": [{"type": "ActivateOnSignal", "startActive": false,
        "activateSignals": [{"config": "SignalA"}], "deactivateSignals": [{"config": "SignalB"}]}]},
    {"name": "StartsShown", "active": false, "components": [{"type": "ActivateOnSignal", "startActive": true}]},
    {"name": "Relay", "components": [{"type": "InvokeOnSignal", "activateSignals": [{"config": "SignalC"}],
        "OnActivateSignal": {"calls": [{"target": {"ref": "event", "component": "SignalEvent"}, "method": "Signal"}]}}]},
    {"name": "Panel", "components": [{"type": "CanvasGroup"}, {"type": "Window"},
        {"type": "SignalWindow", "openSignals": [{"config": "SignalA"}], "closeSignals": [{"config": "SignalB"}]}]}
]})";

class SignalTest : public ::testing::Test {
protected:
    void SetUp() override {
        container.BindInstance(contexts);
        // The scene refers to these configs by name, so they are added before it loads.
        world.assets().AddConfigText("SignalA", R"({"type": "Signal"})");
        world.assets().AddConfigText("SignalB", R"({"type": "Signal"})");
        world.assets().AddConfigText("SignalC", R"({"type": "ParamSignal"})");
        world.LoadScene("Signals", kScene);
        // Injection is what registers the listeners and applies the start state, on inactive
        // objects too.
        for (Behaviour* behaviour : AllBehaviours()) {
            container.Inject(*behaviour);
        }
        world.RunFrame();
    }
    // Lists the objects of the scene by hand. An object added to the scene text must be added here
    // as well, or its behaviours are never injected.
    std::vector<Behaviour*> AllBehaviours() {
        std::vector<Behaviour*> all;
        for (const char* path : {"Button", "Event", "Shown", "StartsShown", "Relay", "Panel"}) {
            for (Behaviour* behaviour : world.Find(path).GetComponents<Behaviour>()) {
                all.push_back(behaviour);
            }
        }
        return all;
    }
    // The end of a rendered frame as the per-frame tree runs it: events, then cleanup.
    void EndFrame() {
        events.Execute();
        cleanup.Cleanup();
    }
    // Picks the signal by the last letter of its name: "SignalB"[6] is 'B', and 'B' - 'A' is 1,
    // the second entry of the Event object. Just SignalA and SignalB are valid arguments, since
    // Event lists no others.
    const Signal* SignalNamed(const char* name) {
        return world.Get<SignalEvent>("Event").signals[name[6] - 'A'].get();
    }
    // Counts the signals that are raised and not yet cleaned up.
    int SignalEntities() { return static_cast<int>(contexts.meta->GetGroup(MetaMatcher::Signal()).count()); }
    // Records the signals a listener of its own hears, in order.
    struct Recorder final : IAnySignalListener {
        // Holds the pointers as they arrive, so tests compare signals by identity and position.
        std::vector<const Signal*> heard;
        void OnAnySignal(MetaEntity&, const Signal* value) override { heard.push_back(value); }
    };

    // Declared first and so destroyed last: scene listeners remove their entities from these
    // contexts when they are destroyed.
    Contexts contexts;
    Testing::SceneTestWorld world;
    DiContainer container;
    // Built from contexts, so it has to stay below that member.
    MetaEventSystems events{contexts};
    MetaCleanupSystems cleanup{contexts};
};

TEST_F(SignalTest, AButtonClickIsHeardOnceByAnInactiveObjectThatItShows) {
    SceneObject& shown = world.Find("Shown");
    ASSERT_FALSE(shown.activeSelf());
    // The press creates the signal entity at once, but listeners are called in EndFrame.
    world.Get<Button>("Button").Press();
    EXPECT_FALSE(shown.activeSelf()) << "heard only in the frame's event pass";
    EndFrame();
    EXPECT_TRUE(shown.activeSelf()) << "its listener entity is not tied to its activity";
    EXPECT_TRUE(world.Get<Window>("Panel").IsActive());
    EXPECT_EQ(SignalEntities(), 0) << "gone once heard";

    world.RunFrames(2); // its own first activation (Awake) does not hide it again
    EXPECT_TRUE(shown.activeSelf());
    // Hidden by hand before a second event pass. If the signal entity had survived the first one,
    // the object would be shown again.
    shown.SetActive(false);
    EndFrame();
    EXPECT_FALSE(shown.activeSelf()) << "a signal is heard only once";
}

TEST_F(SignalTest, ActivateOnSignalSetsItsStartStateOnceAtLoad) {
    EXPECT_TRUE(world.Find("StartsShown").activeSelf()) << "authored inactive, startActive";
    EXPECT_FALSE(world.Find("Shown").activeSelf());
    for (Behaviour* behaviour : AllBehaviours()) {
        container.Inject(*behaviour); // a second injection sets nothing again
    }
    // Shown has startActive false, so if its first Awake or a later frame applied the start state
    // again, it would be hidden.
    world.Find("Shown").SetActive(true);
    world.RunFrames(2);
    EXPECT_TRUE(world.Find("Shown").activeSelf());
}

TEST_F(SignalTest, TwoSignalsOfAFrameArriveInOrderAndADeactivateSignalHides) {
    Recorder recorder;
    // The entity is given a pointer to this local, so no event pass may run once the test body has
    // returned.
    contexts.meta->CreateEntity()->AddAnySignalListener(&recorder);
    // One call raises A and then B into the same batch. The end state depends on the order: B last
    // leaves things hidden, A last would leave them shown.
    world.Get<SignalEvent>("Event").Signal();
    EndFrame();
    ASSERT_EQ(recorder.heard.size(), 2u);
    EXPECT_EQ(recorder.heard[0], SignalNamed("SignalA"));
    EXPECT_EQ(recorder.heard[1], SignalNamed("SignalB"));
    EXPECT_FALSE(world.Find("Shown").activeSelf()) << "shown by A, then hidden by B";
    EXPECT_FALSE(world.Get<Window>("Panel").IsActive()) << "opened by A, then closed by B";
}

TEST_F(SignalTest, ASignalRaisedByAListenerDuringThePassIsHeardInTheNextFrame) {
    Recorder recorder;
    contexts.meta->CreateEntity()->AddAnySignalListener(&recorder);
    // Taken from Relay, the one object of the scene that refers to SignalC.
    const Signal* relay = world.Get<InvokeOnSignal>("Relay").activateSignals[0].get();
    // The config's type must have produced the derived class, which then travels the same path as
    // a plain Signal.
    ASSERT_NE(dynamic_cast<const ParamSignal*>(relay), nullptr);
    // No scene object raises SignalC, so its entity is made directly. Hearing it makes Relay call
    // Signal on Event, which raises A and B in the middle of the pass.
    contexts.meta->CreateEntity()->AddSignal(relay);
    EndFrame();
    ASSERT_EQ(recorder.heard.size(), 1u) << "A and B were raised after the event system took its batch";
    // Three signals were raised in this frame. Cleanup destroyed the entity of C, which had been
    // heard, and left those of A and B.
    EXPECT_EQ(SignalEntities(), 2) << "kept for the next pass, not destroyed unheard";
    EndFrame();
    // One signal from the first pass and two from the second make three.
    ASSERT_EQ(recorder.heard.size(), 3u);
    EXPECT_EQ(recorder.heard[1], SignalNamed("SignalA"));
    EXPECT_EQ(recorder.heard[2], SignalNamed("SignalB"));
    EXPECT_EQ(SignalEntities(), 0);
    EndFrame();
    EXPECT_EQ(recorder.heard.size(), 3u) << "each heard once";
}

TEST_F(SignalTest, AnUnknownSignalChangesNothingAndIsGoneAfterTheFrame) {
    world.assets().AddConfigText("Stray", R"({"type": "Signal"})");
    // Loaded beside the first scene, whose objects are still looked up below.
    world.LoadScene("Stray", R"({"objects": [{"name": "Stray", "components": [
        {"type": "SignalEvent", "signals": [{"config": "Stray"}]}]}]})");
    SignalEvent& stray = world.Get<SignalEvent>("Stray");
    container.Inject(static_cast<Behaviour&>(stray));
    stray.Signal();
    // Closed first, so that a panel opened by the stray signal would stand out.
    world.Get<Window>("Panel").Close();
    EndFrame();
    EXPECT_FALSE(world.Find("Shown").activeSelf());
    EXPECT_FALSE(world.Get<Window>("Panel").IsActive());
    EXPECT_EQ(SignalEntities(), 0);
}

TEST_F(SignalTest, DestroyedListenersTakeTheirListenerEntitiesWithThemEvenIfNeverActive) {
    ASSERT_FALSE(world.Find("Shown").activeSelf()) << "never awoken, so it gets no OnDestroy";
    // Taken while the three objects still exist. Each of them owns one listener entity, so the
    // count must fall by exactly 3.
    const int before = contexts.meta->count();
    for (const char* path : {"Shown", "Relay", "Panel"}) {
        world.scenes().Destroy(world.Find(path));
    }
    world.RunFrame();
    EXPECT_EQ(contexts.meta->count(), before - 3);
    // A listener entity left behind would be called here on a component that no longer exists.
    world.Get<SignalEvent>("Event").Signal();
    EndFrame(); // nothing left to call
    EXPECT_EQ(SignalEntities(), 0);
}

} // namespace
} // namespace Quillon

namespace Quillon {
namespace {

TEST(MoveInOutAnimationTest, HidesItsObjectOnceAtLoadThenMovesInFromTheStartAndOutBackwards) {
    Testing::SceneTestWorld world;
    DiContainer container;
    // The authored alpha of 0.5 is neither end of the tween from 0 to 1, so the values checked
    // below show that the tween has run. Autoplay is off, so that MoveIn and MoveOut alone start
    // it.
    world.LoadScene("Move",
                    R"({"objects": [{"name": "Panel", "components": [{"type": "CanvasGroup", "alpha": 0.5},
        {"type": "TweenAnimation", "property": "Alpha", "from": [0, 0, 0, 0], "to": [1, 0, 0, 0],
         "duration": 0.2, "ease": "Linear", "autoplay": false},
        {"type": "MoveInOutAnimation"}]}]})");
    auto& move = world.Get<MoveInOutAnimation>("Panel");
    container.Inject(static_cast<Behaviour&>(move));
    SceneObject& panel = world.Find("Panel");
    EXPECT_FALSE(panel.activeSelf()) << "hidden at load";
    // A second injection before the first activation must not leave anything behind that hides the
    // panel later.
    container.Inject(static_cast<Behaviour&>(move));
    move.MoveIn();
    world.RunFrames(2);
    EXPECT_TRUE(panel.activeSelf()) << "its first activation does not hide it again";
    // 0.3 seconds is longer than the tween's 0.2, so it has reached its end.
    world.RunFor(0.3);
    EXPECT_FLOAT_EQ(world.Get<CanvasGroup>("Panel").alpha(), 1.0f);
    move.MoveOut();
    world.RunFor(0.3);
    EXPECT_FLOAT_EQ(world.Get<CanvasGroup>("Panel").alpha(), 0.0f) << "played back to its start";
    move.MoveIn();
    // A single frame covers less than half of the tween, so an alpha below 0.5 shows that it began
    // again at 0.
    world.RunFrame();
    EXPECT_LT(world.Get<CanvasGroup>("Panel").alpha(), 0.5f) << "again from the start";
}

} // namespace
} // namespace Quillon
