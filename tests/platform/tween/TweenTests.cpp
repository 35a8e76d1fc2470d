/*
 * Checks the tween manager without a scene. Tests create tweens with To from a getter and setter
 * pair, adjust them through the returned handle, step the manager by chosen times and compare the
 * value with one worked out by hand. An update spends any delay first, reads the start value when
 * the tween first moves, then writes the eased value and runs callbacks. Property's functions hold
 * its address, so a property must stay in place for as long as its tween may be updated.
 */
#include "TweenTestSupport.h"

#include "platform/tween/TweenManager.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {

// GoogleTest builds a new fixture for each test, so tweens and counts do not carry over from one
// test to the next.
class TweenTest : public ::testing::Test {
protected:
    TweenManager manager;
    Property<float> alpha;

    // Linear, so the expected value is start + (to - start) * elapsed / duration. It returns the
    // handle so that a test can chain further settings.
    Tween Fade(float to, float duration) {
        return manager.To(alpha.Get(), alpha.Set(), to, duration).SetEase(Ease::Linear);
    }
};

} // namespace

TEST_F(TweenTest, AValueTweenRunsFromTheValueItFindsAtFirstPlayToItsEndThenGoesAway) {
    alpha.value = 2.f;
    Tween tween = Fade(10.f, 1.f);
    alpha.value = 4.f; // changed after creation, before the tween first moves
    // The start is read now, as 4: 4 + 6 * 0.25 = 5.5. Had it been read at creation, as 2, the
    // result would be 4.
    RunFrames(manager, 1, 0.25f);
    EXPECT_FLOAT_EQ(alpha.value, 5.5f);
    RunFrames(manager, 3, 0.25f);
    EXPECT_FLOAT_EQ(alpha.value, 10.f);
    EXPECT_FALSE(tween.IsActive()); // auto-kill
    // Time after the end must not write again: the four writes belong to the four updates before
    // this one.
    RunFrames(manager, 1, 0.25f);
    EXPECT_EQ(alpha.writes, 4);
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TweenTest, ADelayPassesBeforeTheStartValueIsRead) {
    Fade(3.f, 1.f).SetDelay(0.5f);
    RunFrames(manager, 1, 0.25f);
    EXPECT_EQ(alpha.writes, 0);
    alpha.value = 1.f;
    // The delay has 0.25 s left, and the rest of this step goes to the fade instead of being lost:
    // 1 + 2 * 0.25 = 1.5. The start is the 1 set during the delay.
    RunFrames(manager, 1, 0.5f); // 0.25 s into the fade
    EXPECT_FLOAT_EQ(alpha.value, 1.5f);
}

TEST_F(TweenTest, CompletionCallsBackOnceAndWithoutAutoKillTheTweenStaysForReuse) {
    int completions = 0;
    Tween kept = Fade(1.f, 0.5f).SetAutoKill(false).OnComplete([&] { ++completions; });
    // Runs for twice the duration, so a callback that fired on each update after the end would be
    // counted more than once.
    RunFrames(manager, 10, 0.1f);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_FALSE(kept.IsPlaying());
    kept.Restart();
    RunFrames(manager, 10, 0.1f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, TheEaseShapesTheProgress) {
    manager.To(alpha.Get(), alpha.Set(), 1.f, 1.f).SetEase(Ease::OutQuad);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, where a linear ease would give 0.5.
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(alpha.value, 0.75f);
}

TEST_F(TweenTest, VectorsColoursAndRotationsTweenTheSameWay) {
    Property<glm::vec2> anchor;
    Property<glm::vec3> position{glm::vec3(0.f, 0.f, 0.f)};
    Property<glm::vec4> colour{glm::vec4(1.f, 1.f, 1.f, 0.f)};
    Property<Color> tint{Color::white()};
    // glm takes w first, so this is the rotation by nothing.
    Property<glm::quat> rotation{glm::quat(1.f, 0.f, 0.f, 0.f)};
    const glm::quat quarterTurn = glm::angleAxis(glm::radians(90.f), glm::vec3(0.f, 1.f, 0.f));
    manager.To(anchor.Get(), anchor.Set(), glm::vec2(2.f, 4.f), 1.f).SetEase(Ease::Linear);
    manager.To(position.Get(), position.Set(), glm::vec3(10.f, 0.f, -10.f), 1.f).SetEase(Ease::Linear);
    manager.To(colour.Get(), colour.Set(), glm::vec4(0.f, 0.5f, 1.f, 1.f), 1.f).SetEase(Ease::Linear);
    manager.To(tint.Get(), tint.Set(), Color::Clear(), 1.f).SetEase(Ease::Linear);
    manager.To(rotation.Get(), rotation.Set(), quarterTurn, 1.f).SetEase(Ease::Linear);
    RunFrames(manager, 1, 0.5f);
    EXPECT_EQ(anchor.value, glm::vec2(1.f, 2.f));
    EXPECT_EQ(position.value, glm::vec3(5.f, 0.f, -5.f));
    EXPECT_EQ(colour.value, glm::vec4(0.5f, 0.75f, 1.f, 0.5f));
    EXPECT_EQ(tint.value, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    // A rotation has to be judged by its angle: half of a quarter turn is 45 degrees. glm returns
    // radians, hence the conversion and the tolerance.
    EXPECT_NEAR(glm::degrees(glm::angle(rotation.value)), 45.f, 1e-3f);
}

TEST_F(TweenTest, FromFixesTheStartValueAndMustMatchTheAnimatedType) {
    alpha.value = 0.7f;
    // From replaces the 0.7 found in the property: a quarter of the way from 0 is 0.25, while from
    // 0.7 it would be 0.775.
    Tween tween = Fade(1.f, 1.f).From(0.f);
    RunFrames(manager, 1, 0.25f);
    EXPECT_FLOAT_EQ(alpha.value, 0.25f);
    // The tween animates a float, so a vec3 start cannot be used and is refused with an exception.
    EXPECT_THROW(tween.From(glm::vec3(0.f)), std::invalid_argument);
}

TEST_F(TweenTest, AnUnscaledTweenRunsWhileTheGameIsPaused) {
    Property<float> scaledAlpha;
    // Keeps the default clock, the scaled one, and so stays at 0 while the other tween reaches 5 *
    // 0.1 = 0.5.
    manager.To(scaledAlpha.Get(), scaledAlpha.Set(), 1.f, 1.f).SetEase(Ease::Linear);
    Fade(1.f, 1.f).SetUnscaled();
    for (int i = 0; i < 5; ++i) {
        manager.Update(/*scaledDeltaTime*/ 0.f, /*unscaledDeltaTime*/ 0.1f);
    }
    EXPECT_FLOAT_EQ(alpha.value, 0.5f);
    EXPECT_FLOAT_EQ(scaledAlpha.value, 0.f);
}

TEST_F(TweenTest, EachTweenHasItsOwnTimeScale) {
    Tween slow = Fade(1.f, 1.f);
    // With an argument timeScale sets, without one it reads. At 0.5, a step of 0.5 s counts as
    // 0.25 s.
    slow.timeScale(0.5f);
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(alpha.value, 0.25f);
    EXPECT_FLOAT_EQ(slow.timeScale(), 0.5f);
}

TEST_F(TweenTest, ATweenOfAnotherTweensTimeScaleMakesItGlideToSpeed) {
    Tween route = Fade(10.f, 10.f).SetAutoKill(false);
    route.timeScale(0.f);
    manager
        .To([route] { return route.timeScale(); }, [route](float scale) { route.timeScale(scale); }, 1.f, 1.f)
        .SetEase(Ease::Linear);
    // Tweens update in the order they were made, and the sum depends on it: 4.5 * 0.1 = 0.45 s
    // with the route first, but 0.55 s if its scale were raised before it moved.
    RunFrames(manager, 10, 0.1f);
    EXPECT_FLOAT_EQ(route.timeScale(), 1.f);
    // The route moved first each frame, at the scale of the frame before: 0, 0.1, ..., 0.9.
    EXPECT_NEAR(route.Elapsed(), 0.45f, 1e-5f);
}

TEST_F(TweenTest, PausedTweensHoldAndPlayResumesThem) {
    int plays = 0;
    Tween tween = Fade(1.f, 1.f).OnPlay([&] { ++plays; });
    RunFrames(manager, 1, 0.25f);
    EXPECT_EQ(plays, 1); // made playing: OnPlay on its first update
    tween.Pause();
    RunFrames(manager, 4, 0.25f);
    EXPECT_FLOAT_EQ(alpha.value, 0.25f);
    tween.Play();
    // Playing a tween that already plays must not call OnPlay again, so the count is 2 and not 3.
    tween.Play();
    EXPECT_EQ(plays, 2);
    // Goes on from 0.25. The second that passed during the pause is not made up.
    RunFrames(manager, 1, 0.25f);
    EXPECT_FLOAT_EQ(alpha.value, 0.5f);
}

TEST_F(TweenTest, PlayingBackwardsReturnsToTheStartAndStopsThere) {
    int rewinds = 0;
    // Without SetAutoKill(false) the tween would be gone once complete, with nothing left to play
    // backwards.
    Tween tween = Fade(1.f, 1.f).SetAutoKill(false).OnRewind([&] { ++rewinds; });
    RunFrames(manager, 1, 1.f);
    ASSERT_TRUE(tween.IsComplete());
    tween.PlayBackwards();
    RunFrames(manager, 1, 0.25f);
    EXPECT_FLOAT_EQ(alpha.value, 0.75f);
    EXPECT_FALSE(tween.IsComplete());
    // Only 0.75 s is left to go back and the steps bring 1 s. The value stops at 0 and OnRewind
    // runs once, not on each further update.
    RunFrames(manager, 4, 0.25f);
    EXPECT_FLOAT_EQ(alpha.value, 0.f);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(rewinds, 1);
    // Play keeps the direction last set, so at the start only PlayForward can get the tween moving
    // again.
    tween.Play(); // still backwards, no room to move
    EXPECT_FALSE(tween.IsPlaying());
    tween.PlayForward();
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(alpha.value, 0.5f);
}

TEST_F(TweenTest, RestartGoesBackToTheStartAtOnceAndWaitsTheDelayAgain) {
    Tween tween = Fade(1.f, 1.f).SetDelay(0.5f).SetAutoKill(false);
    // 1.5 s covers the 0.5 s delay and the whole fade.
    RunFrames(manager, 3, 0.5f);
    ASSERT_FLOAT_EQ(alpha.value, 1.f);
    tween.Restart();
    EXPECT_FLOAT_EQ(alpha.value, 0.f);
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(alpha.value, 0.f);
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(alpha.value, 0.5f);
    // Called half way. Back at 0 with no delay, another 0.5 s gives 0.5 again; a tween that merely
    // continued would reach 1.
    tween.Restart(/*includeDelay*/ false);
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(alpha.value, 0.5f);
}

TEST_F(TweenTest, TheStartValueIsReadOnceUnlessRecaptureIsAsked) {
    Tween keeps = Fade(1.f, 1.f).SetAutoKill(false);
    Property<float> other{0.f};
    Tween rereads = manager.To(other.Get(), other.Set(), 1.f, 1.f)
                        .SetEase(Ease::Linear)
                        .SetAutoKill(false)
                        .SetRecaptureOnRestart();
    RunFrames(manager, 1, 0.5f);
    // Both values are changed from outside after their tweens have read a start of 0.
    alpha.value = 0.8f;
    other.value = 0.8f;
    keeps.Restart();
    rereads.Restart();
    // The first still starts from 0 and reaches 0.5. The second reads 0.8 as its new start: 0.8 +
    // 0.2 * 0.5 = 0.9.
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(alpha.value, 0.5f);
    EXPECT_FLOAT_EQ(other.value, 0.9f);
}

// The pause service's pair: time-scale tweens on unscaled time, kept and restarted.
TEST_F(TweenTest, UnpausingHalfWayThroughThePauseTweenTweensFromTheCurrentTimeScale) {
    Property<float> timeScale{1.f};
    auto makeTween = [&](float to, Ease ease) {
        // Unscaled because the tweened value is the time scale itself: on scaled time the pause
        // tween would slow down as it neared 0, and the unpause tween could not leave 0.
        return manager.To(timeScale.Get(), timeScale.Set(), to, 0.2f)
            .SetEase(ease)
            .SetUnscaled()
            .SetAutoKill(false)
            .Pause();
    };
    Tween pause = makeTween(0.f, Ease::OutQuad);
    Tween unpause = makeTween(1.f, Ease::InQuad);
    // Scaled time shrinks with the value being tweened, as it would in a running game.
    auto frame = [&] { manager.Update(0.02f * timeScale.value, 0.02f); };
    unpause.Pause();
    pause.Restart();
    // 5 * 0.02 s is half of the 0.2 s, where OutQuad has covered 0.75 of the way from 1 to 0.
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FLOAT_EQ(timeScale.value, 0.25f); // OutQuad at half way
    // Stops the first tween before the second starts, so that two tweens do not write the same
    // value.
    pause.Pause();
    // The first time this tween plays, so it reads 0.25 as its start. InQuad at half time adds a
    // quarter of the remaining 0.75, giving 0.4375.
    unpause.Restart();
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FLOAT_EQ(timeScale.value, 0.25f + 0.75f * 0.25f);
    for (int i = 0; i < 5; ++i) {
        frame();
    }
    EXPECT_FLOAT_EQ(timeScale.value, 1.f);
}

TEST_F(TweenTest, CompleteJumpsToTheEndButNotForEndlessLoops) {
    int completions = 0;
    // Complete must skip the delay as well, since no time passes in this test. With auto-kill on,
    // the tween is then gone.
    Tween tween = Fade(1.f, 1.f).SetDelay(3.f).OnComplete([&] { ++completions; });
    tween.Complete();
    EXPECT_FLOAT_EQ(alpha.value, 1.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());

    Property<float> pulse;
    Tween endless = manager.To(pulse.Get(), pulse.Set(), 1.f, 1.f).SetLoops(-1, LoopType::Yoyo);
    endless.Complete();
    EXPECT_FALSE(endless.IsComplete());
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, KillStopsATweenAndKillWithCompleteFinishesItFirst) {
    int kills = 0;
    Tween stopped = Fade(1.f, 1.f).OnKill([&] { ++kills; });
    RunFrames(manager, 1, 0.5f);
    stopped.Kill();
    // The value stays where the kill left it, so the remaining half of the fade is dropped.
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(alpha.value, 0.5f);
    EXPECT_FALSE(stopped.IsActive());
    EXPECT_EQ(kills, 1);

    Property<float> other;
    // Has not moved when it is killed, so the 2 can only come from the completion.
    Tween finished = manager.To(other.Get(), other.Set(), 2.f, 1.f);
    finished.Kill(/*complete*/ true);
    EXPECT_FLOAT_EQ(other.value, 2.f);
    EXPECT_FALSE(finished.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
    Property<float> restart;
    Property<float> yoyo;
    manager.To(restart.Get(), restart.Set(), 1.f, 1.f).SetEase(Ease::Linear).SetLoops(2);
    Tween backAndForth =
        manager.To(yoyo.Get(), yoyo.Set(), 1.f, 1.f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // After 1.5 s one loop is done. The first tween is half way through its second run, the other
    // half way back from 1.
    RunFrames(manager, 3, 0.5f);
    EXPECT_FLOAT_EQ(restart.value, 0.5f);
    EXPECT_FLOAT_EQ(yoyo.value, 0.5f);
    EXPECT_EQ(backAndForth.CompletedLoops(), 1);
    // The last loop ends at 1 for the restarting tween but at the start value, 0, for the yoyo.
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(restart.value, 1.f);
    EXPECT_FLOAT_EQ(yoyo.value, 0.f);
    EXPECT_FALSE(backAndForth.IsActive());

    Property<float> pulse;
    Tween endless =
        manager.To(pulse.Get(), pulse.Set(), 1.f, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    RunFrames(manager, 1000, 0.25f);
    EXPECT_TRUE(endless.IsPlaying());
    EXPECT_FLOAT_EQ(pulse.value, 0.f); // 250 s: an even number of loops, at a loop's end
}

TEST_F(TweenTest, TweensOfAnIdArePlayedRestartedAndKilledTogether) {
    Property<float> a;
    Property<float> b;
    Property<float> unrelated;
    // Makes paused tweens that outlive their end, so that calls by id are what moves them and they
    // can be restarted later.
    auto make = [&](Property<float>& property, const char* id) {
        return manager.To(property.Get(), property.Set(), 1.f, 1.f)
            .SetEase(Ease::Linear)
            .SetId(id)
            .SetAutoKill(false)
            .Pause();
    };
    Tween first = make(a, "open");
    // Settings made later through the handle reach the same tween as chained ones.
    first.SetDelay(0.5f);
    Tween second = make(b, "open");
    Tween third = make(unrelated, "close");
    EXPECT_EQ(manager.PlayById("open"), 2);
    // Of this second, `a` spends half on its delay and reaches 0.5, while `b` is finished. It is
    // still found by its id because auto-kill is off.
    RunFrames(manager, 1, 1.f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_FLOAT_EQ(b.value, 1.f);
    EXPECT_EQ(manager.TweensById("open").size(), 2u);

    EXPECT_EQ(manager.RestartById("open"), 2); // delays included
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(a.value, 0.f);
    EXPECT_FLOAT_EQ(b.value, 0.5f);

    EXPECT_EQ(manager.KillById("open"), 2);
    EXPECT_EQ(manager.KillById("missing"), 0);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FALSE(second.IsActive());
    EXPECT_TRUE(third.IsActive());
    EXPECT_EQ(unrelated.writes, 0);
}

TEST_F(TweenTest, KillingByTargetStopsTheTweensOfAnObjectThatWentAway) {
    // Only the addresses of these two serve, as keys for the tweens of an object.
    int camera = 0;
    int other = 0;
    Property<float> fov;
    Property<float> unrelated;
    manager.To(fov.Get(), fov.Set(), 30.f, 1.f).SetTarget(&camera);
    manager.To(fov.Get(), fov.Set(), 60.f, 1.f).SetTarget(&camera).SetDelay(1.f);
    Tween survivor = manager.To(unrelated.Get(), unrelated.Set(), 1.f, 1.f).SetTarget(&other);
    EXPECT_EQ(manager.KillByTarget(&camera), 2);
    // Two seconds would be enough for the delayed tween to start too, so zero writes prove that
    // both were killed.
    RunFrames(manager, 4, 0.5f);
    EXPECT_EQ(fov.writes, 0);
    EXPECT_GT(unrelated.writes, 0);
    EXPECT_EQ(manager.KillByTarget(&camera), 0);
    EXPECT_FALSE(survivor.IsActive()); // it completed
}

TEST_F(TweenTest, OfTwoTweensOnOnePropertyTheNewerWins) {
    Fade(1.f, 1.f).From(0.f);
    Fade(-1.f, 1.f).From(0.f);
    // Both write in this update, 0.5 and then -0.5. Updates run in creation order, so the last
    // write is the newer tween's.
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(alpha.value, -0.5f);
}

TEST_F(TweenTest, CallbacksMayKillTheirTweenAndMakeNewOnesWhichMoveFromTheNextUpdate) {
    Property<float> next;
    Tween chained;
    // Captures `first` by reference, which matters: the lambda is built before `first` has its
    // value, but runs only during an update, when the handle is set.
    Tween first = Fade(1.f, 0.5f).OnUpdate([&] {
        if (alpha.value >= 0.5f) {
            first.Kill();
            chained = manager.To(next.Get(), next.Set(), 1.f, 1.f).SetEase(Ease::Linear);
        }
    });
    // 0.25 s of 0.5 s already meets the condition, so the kill and the new tween happen inside
    // this update.
    RunFrames(manager, 1, 0.25f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(chained.IsActive());
    EXPECT_EQ(next.writes, 0);
    RunFrames(manager, 1, 0.25f);
    EXPECT_FLOAT_EQ(next.value, 0.25f);
    EXPECT_FLOAT_EQ(alpha.value, 0.5f);
}

TEST_F(TweenTest, AHandleToAKilledTweenNeverReachesTheTweenThatReusesItsPlace) {
    Tween old = Fade(1.f, 1.f);
    old.Kill();
    RunFrames(manager, 1, 0.1f); // the killed tween's place is recycled here
    Property<float> other;
    Tween fresh = manager.To(other.Get(), other.Set(), 1.f, 1.f);
    // The stale handle still exists, but calls on it must do nothing, even if the new tween has
    // taken the old one's place.
    old.Pause();
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old == fresh);
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_FALSE(Tween().IsActive());
}

TEST_F(TweenTest, ATweenThatThrowsIsKilledTheOthersMoveOnAndTheErrorReachesTheLoop) {
    Property<float> other;
    Tween faulty = Fade(1.f, 1.f).OnUpdate([] { throw std::runtime_error("view gone"); });
    // Made after the faulty tween, so it is still waiting for its turn when the callback throws.
    // It must move in that same update, before the exception leaves Update.
    manager.To(other.Get(), other.Set(), 1.f, 1.f).SetEase(Ease::Linear);
    EXPECT_THROW(manager.Update(0.25f, 0.25f), std::runtime_error);
    EXPECT_FALSE(faulty.IsActive());
    EXPECT_FLOAT_EQ(other.value, 0.25f);
    // The faulty tween is gone, so its callback does not throw again, and alpha keeps the 0.25
    // written before the exception.
    EXPECT_NO_THROW(manager.Update(0.25f, 0.25f));
    EXPECT_FLOAT_EQ(other.value, 0.5f);
    EXPECT_FLOAT_EQ(alpha.value, 0.25f);
}

TEST_F(TweenTest, ATweenWithoutASetterIsRefused) {
    // An empty setter is refused in To itself, before a tween is stored, instead of failing later
    // in an update.
    EXPECT_THROW(manager.To(alpha.Get(), std::function<void(float)>(), 1.f, 1.f), std::invalid_argument);
    EXPECT_EQ(manager.activeCount(), 0);
}
