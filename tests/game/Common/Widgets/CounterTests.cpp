/*
 * Runs a countdown label in a widget world whose time is moved by RunFor, and reads the label text
 * and the finished callbacks. Set starts a countdown towards a moment, and On then registers what
 * to call at its end. BuildString is also tested by itself, with its digit count and formats
 * changed directly on the component.
 */
#include "WidgetWorld.h"

#include "game/Common/UI/Widgets/Counter.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
// Localization is off, so the prefix and suffix appear in the label as written here.
constexpr const char* kCounterScene = R"({"objects": [{"name": "Counter", "components": [
    {"type": "Label", "text": "designer text"},
    {"type": "Counter", "_prefix": "Next in", "_suffix": " left", "_useLocalization": false}]}]})";
}

TEST(Counter, NinetySecondsAheadShowsOneMinuteThirtyAndAtZeroStopsAndFinishesOnce) {
    WidgetWorld world;
    world.LoadScene("Test", kCounterScene);
    world.RunFrame();
    auto& counter = world.Get<Counter>("Counter");
    auto& label = world.Get<Label>("Counter");
    EXPECT_EQ(label.text(), "") << "Init clears the label";

    int finished = 0;
    // The extra half second keeps the checks away from a change of second: after 30.25 seconds
    // 60.25 remain, shown as 1m00s, and 61 more pass the end.
    counter.Set(DateTime::Now().AddSeconds(90.5), false);
    counter.On([&finished] { ++finished; });
    EXPECT_EQ(label.text(), "Next in 1m30s left");
    EXPECT_TRUE(counter.IsRunning());
    world.RunFor(30.25);
    EXPECT_EQ(label.text(), "Next in 1m00s left");
    world.RunFor(61.0);
    // The time is empty at the end, so the space after the prefix meets the one that begins the
    // suffix.
    EXPECT_EQ(label.text(), "Next in  left");
    EXPECT_FALSE(counter.IsRunning());
    world.RunFor(5.0);
    // Even a forced update after the end must not call the callback again.
    counter.UpdateField(true);
    EXPECT_EQ(finished, 1);
}

TEST(Counter, AFinishedCallbackThatStartsAnotherCountdownKeepsItsNewCallback) {
    WidgetWorld world;
    world.LoadScene("Test", kCounterScene);
    world.RunFrame();
    auto& counter = world.Get<Counter>("Counter");
    std::vector<std::string> calls;
    counter.Set(DateTime::Now().AddSeconds(2), false);
    counter.On([&] {
        calls.push_back("first");
        // Both calls happen while the first callback is still running. Clearing the callbacks
        // after that call would lose the second one.
        counter.Set(DateTime::Now().AddSeconds(3), false);
        counter.On([&] { calls.push_back("second"); });
    });
    world.RunFor(2.5);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(counter.IsRunning());
    world.RunFor(5.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST(Counter, BuildStringWritesTheSignificantPartsFromTheFirstNonZero) {
    WidgetWorld world;
    world.LoadScene("Test", kCounterScene);
    auto& counter = world.Get<Counter>("Counter");
    struct Case {
        double seconds;
        int digits;
        std::string expected;
    };
    for (const Case& c :
         {Case{86400 + 3 * 3600, 2, "1d3h"}, Case{3 * 3600 + 5 * 60, 2, "3h5m"}, Case{5 * 60 + 7, 2, "5m07s"},
          Case{7, 2, "07s"}, Case{3 * 3600 + 5 * 60 + 7, 3, "3h5m07s"}, Case{86400, 2, "1d0h"},
          Case{0, 2, ""}}) {
        // Parts are counted from the first non-zero one, and later zeros still count: with two
        // digits, 86400 seconds give 1d0h.
        counter._significantDigits = c.digits;
        EXPECT_EQ(counter.BuildString(TimeSpan::FromSeconds(c.seconds)), c.expected) << c.seconds;
    }
    counter._millisecondsFormat = ".{0:000}";
    counter._significantDigits = 2;
    EXPECT_EQ(counter.BuildString(TimeSpan::FromSeconds(7.25)), "07s.250");
    // The closing brace is missing, so the seconds appear as a bare 7, followed by .000 from the
    // milliseconds format.
    counter._secondsFormat = "{0:00s";
    EXPECT_EQ(counter.BuildString(TimeSpan::FromSeconds(7)), "7.000") << "a broken format shows the number";
    EXPECT_EQ(world.log().Texts(LogLevel::Warning).size(), 1u);
}
