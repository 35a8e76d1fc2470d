/*
 * Tests windows and the helper components that react when one opens or closes: sub-panels, fades,
 * bounces, tweens, animators, particles and the back key. A window switches its canvas group's
 * alpha, input and hit testing together. Frame calls pass from the update manager to the top
 * window and on to its child windows and listeners, so a closed window cuts off everything below
 * it. Time moves only when a test runs frames, which lets delays be checked just before and just
 * after they end.
 */
#include "game/Common/UI/ActivateGroupOnWindowOpenClose.h"
#include "game/Common/UI/AnimateWindowOpenClose.h"
#include "game/Common/UI/CanvasExtensions.h"
#include "game/Common/UI/CanvasGroupBouncyAnimation.h"
#include "game/Common/UI/CanvasGroupExtensions.h"
#include "game/Common/UI/CanvasGroupFadeAnimation.h"
#include "game/Common/UI/EnableAnimationInWindow.h"
#include "game/Common/UI/HardwareButton.h"
#include "game/Common/UI/ParticleOnWindowOpen.h"
#include "game/Common/UI/SingleWindowGroup.h"
#include "game/Common/UI/TweenAnimateWindow.h"
#include "game/Common/UI/Window.h"
#include "game/Common/Utilities/UpdateManager.h"
#include "platform/animation/Animator.h"
#include "platform/di/DiContainer.h"
#include "platform/input/Input.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace Quillon {
namespace {

struct CountingListener : IUpdateable {
    int calls = 0;
    void UpdateCallback() override { ++calls; }
};

// Windows made in code under an update manager; each is injected as a scene's context would.
class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.EmptyScene();
        updates = &SceneObject::Create("Updates").AddComponent<UpdateManager>();
        // Has to be bound before a window is injected, because a window with no other window above
        // it registers with this manager.
        container.BindInstance(*updates);
    }

    // A window on a new object (closed when `open` is false), under `parent` when given.
    Window& MakeWindow(const std::string& name, SceneObject* parent = nullptr, bool open = true) {
        SceneObject& object = SceneObject::Create(name, parent != nullptr ? &parent->transform() : nullptr);
        object.AddComponent<CanvasGroup>();
        Window& window = object.AddComponent<Window>();
        container.Inject(window);
        // The starting state is set before a test can call Watch(), so it does not appear in the
        // event counts.
        window.SetActive(open);
        return window;
    }

    struct EventCounts {
        int opened = 0;
        int closed = 0;
        void OnOpened(Window*) { ++opened; }
        void OnClosed(Window*) { ++closed; }
    };
    EventCounts& Watch(Window& window) {
        // Each counter is allocated on its own because the events keep its address. Stored
        // directly in the vector, the counters would move when it grows.
        auto& counts = *_counts.emplace_back(std::make_unique<EventCounts>());
        window.Opened().Add(&counts, &EventCounts::OnOpened);
        window.Closed().Add(&counts, &EventCounts::OnClosed);
        return counts;
    }

    Testing::SceneTestWorld world;
    DiContainer container;
    UpdateManager* updates = nullptr;

private:
    std::vector<std::unique_ptr<EventCounts>> _counts;
};

TEST_F(WindowTest, OpenAndCloseSwitchVisibilityInputAndHitTestingTogetherAndCloseOnlyAnOpenWindow) {
    Window& window = MakeWindow("Screen", nullptr, false);
    EventCounts& events = Watch(window);
    auto* group = window.GetComponent<CanvasGroup>();
    window.Close();
    EXPECT_EQ(events.closed, 0);
    window.Open();
    EXPECT_TRUE(window.IsActive());
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_TRUE(group->interactable() && group->blocksRaycasts());
    window.Open();
    EXPECT_EQ(events.opened, 2); // raised again even when open
    window.Close();
    // Unlike a repeated Open(), a repeated Close() raises nothing: two calls give one event.
    window.Close();
    EXPECT_EQ(events.closed, 1);
    EXPECT_FALSE(group->interactable() || group->blocksRaycasts());
}

TEST_F(WindowTest, ChildWindowsGetFrameCallsOnlyWhileEveryWindowAboveThemIsOpen) {
    Window& parent = MakeWindow("Parent");
    Window& child = MakeWindow("Child", &parent.sceneObject());
    CountingListener listener;
    child.Subscribe(listener);
    world.RunFrames(2);
    EXPECT_EQ(listener.calls, 2);
    // The child itself stays open. Closing the window above it is enough to stop its listeners, so
    // the count stays at 2.
    parent.Close();
    world.RunFrames(2);
    EXPECT_EQ(listener.calls, 2);
    // Now the other way round: the parent is open again, but the closed child passes nothing on.
    parent.Open();
    child.Close();
    world.RunFrame();
    EXPECT_EQ(listener.calls, 2);
    // The listener is a local variable while the child lives on in the world, so it has to be
    // removed before the test returns.
    child.Unsubscribe(listener);
}

TEST_F(WindowTest, ADestroyedChildWindowLeavesItsParentAndTheUpdateManagerLeavesTheTopOne) {
    Window& parent = MakeWindow("Parent");
    Window& child = MakeWindow("Child", &parent.sceneObject());
    ASSERT_EQ(parent.updateListenerCount(), 1u);
    const std::size_t managed = updates->listeners().size();
    world.scenes().Destroy(child.sceneObject());
    world.RunFrame();
    EXPECT_EQ(parent.updateListenerCount(), 0u);
    world.RunFrame(); // the parent calls no destroyed child
    world.scenes().Destroy(parent.sceneObject());
    world.RunFrame();
    // Both windows are gone, yet the count drops by one only. The child was registered with its
    // parent and not with the manager.
    EXPECT_EQ(updates->listeners().size(), managed - 1);
}

TEST_F(WindowTest, OpeningAWindowOfASingleWindowGroupClosesTheOpenSiblingsOnly) {
    SceneObject& groupObject = SceneObject::Create("Group");
    Window& a = MakeWindow("A", &groupObject);
    Window& b = MakeWindow("B", &groupObject, false);
    Window& c = MakeWindow("C", &groupObject);
    Window& nested = MakeWindow("Nested", &a.sceneObject());
    // Adding the group closes nothing, although A and C are both open at this point. It acts when
    // one of its windows opens.
    groupObject.AddComponent<SingleWindowGroup>();
    EventCounts& aEvents = Watch(a);
    EventCounts& bEvents = Watch(b);
    EventCounts& cEvents = Watch(c);

    b.Open();
    EXPECT_TRUE(b.IsActive());
    EXPECT_FALSE(a.IsActive());
    EXPECT_FALSE(c.IsActive());
    EXPECT_TRUE(nested.IsActive()); // not a direct child of the group
    EXPECT_EQ(aEvents.closed, 1);
    EXPECT_EQ(cEvents.closed, 1);
    EXPECT_EQ(bEvents.closed, 0);

    a.Open();
    EXPECT_EQ(bEvents.closed, 1);
    EXPECT_EQ(cEvents.closed, 1); // already closed: not raised again
}

class WindowHelperTest : public WindowTest {
protected:
    // A sub-panel with its own canvas group inside a closed window.
    void SetUp() override {
        WindowTest::SetUp();
        window = &MakeWindow("Window", nullptr, false);
        SceneObject& panel = SceneObject::Create("Panel", &window->transform());
        panelGroup = &panel.AddComponent<CanvasGroup>();
        // The panel starts hidden like its window, so if it shows later, that is the helper's
        // doing.
        CanvasGroupExtensions::SetActive(*panelGroup, false);
        activate = &panel.AddComponent<ActivateGroupOnWindowOpenClose>();
    }

    Window* window = nullptr;
    CanvasGroup* panelGroup = nullptr;
    ActivateGroupOnWindowOpenClose* activate = nullptr;
};

TEST_F(WindowHelperTest, ASubPanelShowsHalfASecondOfRealTimeAfterItsWindowOpensAlsoWhenTimeStands) {
    activate->delayOpen = 0.5f;
    // With the time scale at 0, a delay counted in game time would never end, and the panel would
    // stay hidden.
    world.app().timeScale(0.0f);
    window->Open();
    // 0.45 s is just short of the 0.5 s delay, and the further 0.1 s below makes 0.55 s, just past
    // it. The margins leave room for the length of a frame.
    world.RunFor(0.45);
    EXPECT_FALSE(CanvasExtensions::IsVisible(*panelGroup));
    world.RunFor(0.1);
    EXPECT_TRUE(CanvasExtensions::IsVisible(*panelGroup));
    EXPECT_TRUE(panelGroup->interactable() && panelGroup->blocksRaycasts());
    window->Close(); // no close delay: at once
    EXPECT_FALSE(CanvasExtensions::IsVisible(*panelGroup));
    EXPECT_FALSE(panelGroup->interactable() || panelGroup->blocksRaycasts());
}

TEST_F(WindowHelperTest, AWindowClosedBeforeTheOpenDelayEndsKeepsItsSubPanelHidden) {
    activate->delayOpen = 0.5f;
    activate->delayClose = 0.2f;
    window->Open();
    // The window closes at 0.3 s, before the panel is due to show at 0.5 s. Running on to 1.3 s
    // passes that moment, so a show that was not cancelled would be seen.
    world.RunFor(0.3);
    window->Close();
    world.RunFor(1.0);
    EXPECT_FALSE(CanvasExtensions::IsVisible(*panelGroup));

    // And the other way round: a reopening cancels the pending hide.
    activate->delayOpen = 0.0f;
    window->Open();
    ASSERT_TRUE(CanvasExtensions::IsVisible(*panelGroup));
    // The close delay is still 0.2 s, so this leaves a hide pending. The 0.5 s run below goes past
    // it, and the panel may only stay visible if the reopening cancelled it.
    window->Close();
    window->Open();
    world.RunFor(0.5);
    EXPECT_TRUE(CanvasExtensions::IsVisible(*panelGroup));
}

TEST_F(WindowTest, AFadeOnOpenIsStoppedByTheCloseFadeAndRunsInRealTime) {
    Window& window = MakeWindow("Faded", nullptr, false);
    auto fadeIn = std::make_shared<CanvasGroupFadeAnimation>();
    fadeIn->duration = 0.5f;
    fadeIn->isIn = true;
    auto fadeOut = std::make_shared<CanvasGroupFadeAnimation>();
    fadeOut->duration = 0.5f;
    fadeOut->isIn = false;
    auto& animate = window.sceneObject().AddComponent<AnimateWindowOpenClose>();
    animate.animationOpen = ConfigRef<CanvasGroupAnimation>(fadeIn);
    animate.animationClose = ConfigRef<CanvasGroupAnimation>(fadeOut);
    auto* group = window.GetComponent<CanvasGroup>();

    world.app().timeScale(0.0f);
    window.Open();
    // Half of the 0.5 s fade. The wide bounds around 0.5 allow for frame steps while still ruling
    // out both a fade that has not started and one that has finished.
    world.RunFor(0.25);
    EXPECT_GT(group->alpha(), 0.3f);
    EXPECT_LT(group->alpha(), 0.7f);
    window.Close();
    world.RunFor(0.6);
    // The fade in would have brought it back to 1 had it gone on.
    EXPECT_EQ(group->alpha(), 0.0f);
    // Three switches without a frame between them leave several fades started at once. The last
    // call decides, so the alpha has to end at 1.
    window.Open();
    window.Close();
    window.Open();
    world.RunFor(0.6);
    EXPECT_EQ(group->alpha(), 1.0f);
}

TEST_F(WindowTest, ABouncyOpeningIsPreparedOnFirstUseAndReplaysEachTime) {
    Window& window = MakeWindow("Bouncy", nullptr, false);
    auto bouncy = std::make_shared<CanvasGroupBouncyAnimation>();
    bouncy->fadeDuration = 0.2f;
    bouncy->bounceDuration = 0.4f;
    bouncy->bounceSize = 0.5f;
    auto& animate = window.sceneObject().AddComponent<AnimateWindowOpenClose>();
    animate.animationOpen = ConfigRef<CanvasGroupAnimation>(bouncy);
    auto* group = window.GetComponent<CanvasGroup>();
    group->alpha(1.0f); // the sequence fades to the group's own alpha

    // The first round prepares the sequence and the second replays it. Alpha and scale must be
    // below 1 after one frame both times, so a sequence left standing at its end would fail in
    // round 1.
    for (int round = 0; round < 2; ++round) {
        window.Open();
        world.RunFrame();
        EXPECT_LT(group->alpha(), 1.0f) << "round " << round;
        EXPECT_LT(window.transform().localScale().x, 1.0f) << "round " << round;
        // Longer than both the 0.2 s fade and the 0.4 s bounce, so alpha and scale have settled at
        // 1.
        world.RunFor(0.5);
        EXPECT_EQ(group->alpha(), 1.0f) << "round " << round;
        EXPECT_FLOAT_EQ(window.transform().localScale().x, 1.0f) << "round " << round;
        window.Close();
    }
}

TEST_F(WindowTest, TweensNamedForOpeningRestartWhenTheWindowOpens) {
    Window& window = MakeWindow("Tweened", nullptr, false);
    auto& tweens = window.sceneObject().AddComponent<TweenAnimateWindow>();
    tweens.OnOpenTweenId = "pulse";
    container.Inject(tweens);
    float value = 0.0f;
    Tween pulse = Tween::To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 0.2f);
    // Without auto-kill turned off, the tween would be gone once it finished, and opening the
    // window would find nothing named "pulse" to restart.
    pulse.From(0.0f).SetAutoKill(false).SetId("pulse");
    world.RunFor(0.3);
    ASSERT_EQ(value, 1.0f);
    window.Open();
    // One frame into the 0.2 s tween the value lies strictly between 0 and 1: it has gone back to
    // the start and is moving again.
    world.RunFrame();
    EXPECT_LT(value, 1.0f);
    EXPECT_GT(value, 0.0f);
    // The tween's callbacks refer to the local `value`, and it does not end its own life, so it
    // has to be killed before the test returns.
    pulse.Kill();
}

TEST_F(WindowTest, AnAnimatorRunsOnlyWhileItsWindowIsOpenAndParticlesPlayAsItOpens) {
    Window& window = MakeWindow("Animated", nullptr, false);
    SceneObject& inside = SceneObject::Create("Inside", &window.transform());
    // Kept inactive while components are added, so that play-on-awake is off before the particle
    // system wakes and the helpers start with the animator and particles already in place.
    inside.SetActive(false);
    auto& animator = inside.AddComponent<Animator>();
    inside.AddComponent<EnableAnimationInWindow>();
    auto& particles = inside.AddComponent<ParticleSystem>();
    particles.playOnAwake(false);
    inside.AddComponent<ParticleOnWindowOpen>();
    inside.SetActive(true);
    ASSERT_FALSE(particles.isPlaying());

    window.Open();
    EXPECT_TRUE(animator.enabled());
    EXPECT_TRUE(particles.isPlaying());
    window.Close();
    EXPECT_FALSE(animator.enabled());
    // Stopped by hand so that the last check can tell whether the reopened window started the
    // particles again.
    particles.Stop();
    inside.SetActive(false); // a disabled helper no longer listens
    window.Open();
    EXPECT_FALSE(animator.enabled());
    EXPECT_FALSE(particles.isPlaying());
}

TEST_F(WindowTest, TheBackKeyClicksTheFirstEnabledButtonWhoseWindowIsOpen) {
    HardwareButton::ResetPress();
    Window& closed = MakeWindow("Closed", nullptr, false);
    Window& open = MakeWindow("Open");
    int closedClicks = 0;
    int openClicks = 0;
    auto makeButton = [&](Window& window, int& clicks) -> HardwareButton& {
        SceneObject& object = SceneObject::Create("Button", &window.transform());
        object.AddComponent<Button>().onClick().AddListener([&clicks] { ++clicks; });
        return object.AddComponent<HardwareButton>();
    };
    // The closed window's button is made first, so when it is passed over, the reason is its
    // window and not its place in the order.
    makeButton(closed, closedClicks);
    HardwareButton& first = makeButton(open, openClicks);
    int secondClicks = 0;
    makeButton(open, secondClicks);

    Input::FeedKey(KeyCode::Escape, true);
    world.RunFrame();
    Input::FeedKey(KeyCode::Escape, false);
    world.RunFrame();
    EXPECT_EQ(closedClicks, 0);
    EXPECT_EQ(openClicks + secondClicks, 1); // one press, one click
    EXPECT_EQ(openClicks, 1);

    // With the first button disabled, the next press goes to the second one in the same window:
    // the first stays at 1 click and the second reaches 1.
    first.enabled(false);
    Input::FeedKey(KeyCode::Escape, true);
    world.RunFrame();
    Input::FeedKey(KeyCode::Escape, false);
    world.RunFrame();
    EXPECT_EQ(openClicks, 1);
    EXPECT_EQ(secondClicks, 1);
}

} // namespace
} // namespace Quillon
