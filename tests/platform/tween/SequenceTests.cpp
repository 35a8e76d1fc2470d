/*
 * Tests sequences, which place tweens, callbacks, pauses and other sequences on one timeline and
 * play them as a single unit. Tests build the timeline first and then advance the manager, because
 * a sequence that has started accepts no more entries. Most expected values come from simple sums:
 * the timeline position minus an entry's start, divided by its duration. The manager lives in the
 * fixture, so each test begins with no tweens.
 */
#include "TweenTestSupport.h"

#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {

class SequenceTest : public ::testing::Test {
protected:
    TweenManager manager;

    // With linear ease and a property starting at 0, the value is the target times the elapsed
    // share of the duration.
    Tween Linear(Property<float>& property, float to, float duration) {
        return manager.To(property.Get(), property.Set(), to, duration).SetEase(Ease::Linear);
    }
};

} // namespace

TEST_F(SequenceTest, TweensPlayAtTheTimesTheyWerePlacedAt) {
    Property<float> a, b, c, d;
    Sequence sequence = manager.CreateSequence();
    sequence
        .Append(Linear(a, 1.f, 1.f)) // at 0
        .Join(Linear(b, 1.f, 0.5f))  // at 0 too
        .Append(Linear(c, 1.f, 1.f)) // at 1
        .Insert(0.5f, Linear(d, 1.f, 0.25f));
    // The timeline is a from 0 to 1, b from 0 to 0.5, d from 0.5 to 0.75 and c from 1 to 2, so the
    // latest end is 2.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.f);
    RunFrames(manager, 3, 0.25f);
    EXPECT_FLOAT_EQ(a.value, 0.75f);
    EXPECT_FLOAT_EQ(b.value, 1.f);
    // At 0.75 the place of c has not been reached, so it must not have written even its start
    // value.
    EXPECT_EQ(c.writes, 0);
    EXPECT_FLOAT_EQ(d.value, 1.f);
    RunFrames(manager, 3, 0.25f);
    EXPECT_FLOAT_EQ(c.value, 0.5f);
    RunFrames(manager, 2, 0.25f);
    EXPECT_FLOAT_EQ(c.value, 1.f);
    // Reaching the end removes the sequence together with its tweens, as automatic killing is on
    // unless switched off.
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(SequenceTest, ATweensDelayInsideASequenceCountsFromItsPlace) {
    Property<float> a;
    Sequence sequence = manager.CreateSequence();
    sequence.Insert(0.5f, Linear(a, 1.f, 1.f).SetDelay(0.5f));
    // Placed at 0.5, delayed by 0.5 and 1 second long. Movement begins at 1, so nothing is written
    // at 0.9, and 1.5 is half way.
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.f);
    RunFrames(manager, 1, 0.9f);
    EXPECT_EQ(a.writes, 0);
    RunFrames(manager, 1, 0.6f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
}

// The level-transition overlay: shown by a restart, hidden by playing back, reused.
TEST_F(SequenceTest, PlayedBackToItsStartASequenceRestoresItsTweensAndSaysSo) {
    Property<float> scale{1.f}, alpha, transition;
    bool blocksInput = false;
    Sequence show = manager.CreateSequence();
    // From makes the scale run from 8 down to 1, although the property already holds 1.
    show.Insert(0.f, manager.To(scale.Get(), scale.Set(), 1.f, 0.4f).From(8.f).SetEase(Ease::OutQuint))
        .Insert(0.f, Linear(alpha, 1.f, 0.1f))
        .Insert(0.2f, Linear(transition, 1.f, 0.25f));
    // Kept after its end so it can be played back and restarted; without SetAutoKill(false) the
    // first completion would remove it.
    show.SetUnscaled().SetAutoKill(false).Pause();
    show.OnPlay([&] { blocksInput = true; }).OnComplete([&] { blocksInput = true; }).OnRewind([&] {
        blocksInput = false;
    });
    auto frames = [&](int count) {
        for (int i = 0; i < count; ++i) {
            // Scaled time stands still here, so movement proves that the sequence follows unscaled
            // time.
            manager.Update(0.f, 0.05f);
        }
    };
    frames(4);
    EXPECT_EQ(scale.writes + alpha.writes + transition.writes, 0); // made stopped

    show.Restart();
    // Set by OnPlay within Restart itself, before any frame has run.
    EXPECT_TRUE(blocksInput);
    frames(1);
    EXPECT_FLOAT_EQ(alpha.value, 0.5f);
    // One frame is 0.05, half of alpha's 0.1, while transition starts only at 0.2.
    EXPECT_EQ(transition.writes, 0);
    // Ten frames make 0.5 seconds, just past the timeline's end at 0.45.
    frames(9);
    EXPECT_TRUE(show.IsComplete());
    EXPECT_FLOAT_EQ(scale.value, 1.f);
    EXPECT_FLOAT_EQ(transition.value, 1.f);

    show.PlayBackwards();
    // Back by 0.1 to about 0.35, which lies inside transition's span, so it has begun to fall.
    frames(2);
    EXPECT_LT(transition.value, 1.f);
    frames(8);
    EXPECT_FALSE(show.IsPlaying());
    EXPECT_FALSE(blocksInput);
    // Back at the start the scale shows its From value of 8, not the 1 the property held before.
    EXPECT_FLOAT_EQ(scale.value, 8.f);
    EXPECT_FLOAT_EQ(alpha.value, 0.f);
    EXPECT_FLOAT_EQ(transition.value, 0.f);

    show.Restart(); // a second load while shown starts over
    frames(1);
    EXPECT_FLOAT_EQ(alpha.value, 0.5f);
}

TEST_F(SequenceTest, CompleteShowsEveryTweenAtItsEndWithoutPlaying) {
    Property<float> a, b;
    Sequence sequence = manager.CreateSequence();
    sequence.Append(Linear(a, 1.f, 1.f)).Append(Linear(b, 2.f, 1.f));
    sequence.SetAutoKill(false).Pause();
    // Jumps to the end of a timeline that has not played, so both tweens have to write their final
    // values in order.
    sequence.Complete();
    EXPECT_FLOAT_EQ(a.value, 1.f);
    EXPECT_FLOAT_EQ(b.value, 2.f);
    EXPECT_TRUE(sequence.IsComplete());
    sequence.PlayBackwards();
    // Back from 2 to 0.5: b is rewound past its start at 1 and restored to 0, and a is half way.
    RunFrames(manager, 1, 1.5f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_FLOAT_EQ(b.value, 0.f);
}

TEST_F(SequenceTest, GoingForwardLaterTweensWinAndGoingBackEarlierOnesRestoreTheStart) {
    Property<float> value;
    Sequence sequence = manager.CreateSequence();
    sequence.Append(Linear(value, 1.f, 1.f)).Append(Linear(value, 2.f, 1.f)); // the second starts at 1
    sequence.SetAutoKill(false);
    // A single large step crosses both tweens, so the first has to be finished before the second
    // reads its start value.
    RunFrames(manager, 1, 2.f);
    EXPECT_FLOAT_EQ(value.value, 2.f);
    sequence.PlayBackwards();
    // At 0.5 the second tween goes back to its start of 1 and then the first writes 0.5. In the
    // other order the 1 would remain.
    RunFrames(manager, 1, 1.5f);
    EXPECT_FLOAT_EQ(value.value, 0.5f);
}

TEST_F(SequenceTest, CallbacksRunWhenTheTimelinePassesThemOnEveryLoop) {
    Property<float> a;
    std::string calls;
    Sequence sequence = manager.CreateSequence();
    // Callbacks sit at 0, 0.5 and 1 whatever order they are added in, and the appended one goes to
    // the current end.
    sequence.InsertCallback(0.f, [&] { calls += "start "; })
        .Append(Linear(a, 1.f, 1.f))
        .InsertCallback(0.5f, [&] { calls += "half "; })
        .AppendCallback([&] { calls += "end "; });
    sequence.SetLoops(2);
    RunFrames(manager, 8, 0.25f);
    // Where the loops meet, the "end" of the first has to come before the "start" of the second.
    EXPECT_EQ(calls, "start half end start half end ");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, ALoopingSequenceStartsEachLoopFromTheSameState) {
    Property<float> a, b;
    Sequence sequence = manager.CreateSequence();
    sequence.Append(Linear(a, 1.f, 1.f)).Append(Linear(b, 1.f, 1.f));
    sequence.SetLoops(-1);
    // One loop lasts 2 seconds. The step runs through all of the first loop, and b then goes back
    // to 0 although it had reached 1.
    RunFrames(manager, 1, 2.5f); // half way through the second loop's first tween
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    EXPECT_FLOAT_EQ(b.value, 0.f);
}

TEST_F(SequenceTest, TweensInsideASequenceAnswerOnlyToIt) {
    Property<float> a;
    Tween inner = Linear(a, 1.f, 1.f).SetId("inner");
    Sequence sequence = manager.CreateSequence();
    sequence.Append(inner);
    // Pause and Kill on a placed tween are ignored without an error, as the movement below shows.
    inner.Pause();
    inner.Kill();
    EXPECT_EQ(manager.PauseById("inner"), 0);
    // The sequence is counted and the tween inside it is not.
    EXPECT_EQ(manager.activeCount(), 1);
    RunFrames(manager, 1, 0.5f);
    EXPECT_FLOAT_EQ(a.value, 0.5f);
    // Changing the delay would alter a timeline already laid out, so this is refused with an
    // exception instead of being ignored.
    EXPECT_THROW(inner.SetDelay(1.f), std::logic_error);
    sequence.Kill();
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceTest, KillingATweenInsideASequenceByTargetKillsTheSequence) {
    int panel = 0;
    Property<float> a, b;
    Sequence sequence = manager.CreateSequence();
    sequence.Append(Linear(a, 1.f, 1.f)).Append(Linear(b, 1.f, 1.f).SetTarget(&panel));
    // The target belongs only to the second tween, but the whole sequence goes and is counted
    // once; neither property is written afterwards.
    EXPECT_EQ(manager.KillByTarget(&panel), 1);
    EXPECT_FALSE(sequence.IsActive());
    RunFrames(manager, 2, 1.f);
    EXPECT_EQ(a.writes + b.writes, 0);
}

TEST_F(SequenceTest, TweensThatCannotGoInAreRefusedWithAReason) {
    Property<float> a;
    Sequence sequence = manager.CreateSequence();
    Tween dead = Linear(a, 1.f, 1.f);
    dead.Kill();
    EXPECT_THROW(sequence.Append(dead), std::invalid_argument);
    // A sequence inside itself would have no finite length.
    EXPECT_THROW(sequence.Append(sequence), std::invalid_argument);
    Tween placed = Linear(a, 1.f, 1.f);
    sequence.Append(placed);
    EXPECT_THROW(manager.CreateSequence().Append(placed), std::invalid_argument);
    Tween running = Linear(a, 1.f, 1.f);
    // This one frame starts both the free tween and the sequence, which sets up the next two
    // checks.
    RunFrames(manager, 1, 0.1f);
    EXPECT_THROW(manager.CreateSequence().Append(running), std::invalid_argument);
    EXPECT_THROW(sequence.Append(Linear(a, 1.f, 1.f)), std::logic_error); // the sequence has started
    PathOptions bySpeed;
    // The duration of a speed-based path is known only once it reads its starting point, so the
    // sequence could not tell where the next entry goes.
    bySpeed.speedBased = true;
    Tween path =
        manager.ToPath([] { return glm::vec3(0.f); }, [](glm::vec3) {}, {glm::vec3(1.f)}, 2.f, bySpeed);
    EXPECT_THROW(manager.CreateSequence().Append(path), std::invalid_argument);
    // A sequence takes only tweens made by its own manager.
    TweenManager otherManager;
    EXPECT_THROW(manager.CreateSequence().Append(otherManager.To(a.Get(), a.Set(), 1.f, 1.f)),
                 std::invalid_argument);
}

TEST_F(SequenceTest, SequencesNestInsideSequences) {
    Property<float> a, b;
    Sequence inner = manager.CreateSequence();
    inner.Append(Linear(a, 1.f, 1.f)).Append(Linear(b, 1.f, 1.f));
    Sequence outer = manager.CreateSequence();
    outer.AppendInterval(1.f).Append(inner);
    // The pause of 1 plus the inner sequence's 2.
    EXPECT_FLOAT_EQ(outer.Duration(), 3.f);
    // Once nested, the inner sequence is closed, because more entries would change the length the
    // outer one has already used.
    EXPECT_THROW(inner.Append(Linear(a, 1.f, 1.f)), std::logic_error);
    // At 2.5 the inner timeline stands at 1.5: a is done and b is half way.
    RunFrames(manager, 1, 2.5f);
    EXPECT_FLOAT_EQ(a.value, 1.f);
    EXPECT_FLOAT_EQ(b.value, 0.5f);
}
