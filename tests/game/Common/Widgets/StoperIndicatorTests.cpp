/*
 * Checks a countdown label that shows hours and minutes and changes once a minute. Time left is
 * rounded up to whole minutes, so the first change comes after the odd seconds and later ones
 * every 60 s. The tests set a time as seconds or as a moment, run the world, then read the label
 * and the minute count. WidgetWorld ties the wall clock to the world's unscaled time, which makes
 * moments exact.
 */
#include "WidgetWorld.h"

#include "game/Common/UI/Widgets/StoperIndicator.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {
// The label sits on the indicator's own object, so the tests fetch both by the name "Stoper".
constexpr const char* kScene = R"({"objects": [
    {"name": "Timer", "components": [{"type": "Timer"}]},
    {"name": "Stoper", "components": [{"type": "Label"}, {"type": "StoperIndicator"}]}]})";
}

TEST(StoperIndicator, ShowsHoursAndMinutesWithTwoDigitsBelowTenHours) {
    for (const auto& [minutes, text] : std::vector<std::pair<int, std::string>>{
             {125, "02:05"}, {600, "10:00"}, {60, "01:00"}, {59, "00:59"}, {0, "00:00"}, {1439, "23:59"}}) {
        EXPECT_EQ(StoperIndicator::Show(minutes), text) << minutes;
    }
}

TEST(StoperIndicator, CountsDownInRealTimeWhateverTheTimeScaleAndStopsAtZero) {
    WidgetWorld world;
    world.LoadScene("Test", kScene);
    world.RunFrame();
    auto& stoper = world.Get<StoperIndicator>("Stoper");
    auto& label = world.Get<Label>("Stoper");
    // 3599 s is 59 min 59 s, shown as 60 minutes. After 59 s exactly 59 minutes remain, so the
    // change falls between the checks at 58.9 s and 59.1 s.
    stoper.SetTime(3599);
    EXPECT_EQ(label.text(), "01:00");
    world.app().timeScale(0.0f);
    world.RunFor(58.9);
    EXPECT_EQ(label.text(), "01:00");
    world.RunFor(0.2);
    EXPECT_EQ(label.text(), "00:59");
    world.RunFor(59 * 60.0 + 2.0);
    EXPECT_EQ(label.text(), "00:00");
    EXPECT_EQ(stoper.minutes(), 0);
    world.RunFor(180.0);
    EXPECT_EQ(label.text(), "00:00") << "never below zero";
    EXPECT_EQ(stoper.minutes(), 0);
}

TEST(StoperIndicator, ANewTimeReplacesThePendingUpdateAndAPastMomentShowsZero) {
    WidgetWorld world;
    world.LoadScene("Test", kScene);
    world.RunFrame();
    auto& stoper = world.Get<StoperIndicator>("Stoper");
    auto& label = world.Get<Label>("Stoper");
    stoper.SetTime(30);
    // 7510 s rounds up to 126 minutes, and the first change is due after 10 s. Had the schedule of
    // the 30 s call survived, it would also fire within the 30.5 s run.
    stoper.SetTime(DateTime::Now().AddSeconds(125 * 60 + 10));
    EXPECT_EQ(label.text(), "02:06");
    world.RunFor(30.5);
    EXPECT_EQ(label.text(), "02:05") << "only the second schedule runs: 10 s, not 30 s, then a minute";
    stoper.SetTime(DateTime::Now().AddSeconds(-20));
    EXPECT_EQ(label.text(), "00:00");
    world.RunFor(120.0);
    EXPECT_EQ(label.text(), "00:00");
}

TEST(StoperIndicator, DisablingTheObjectAbortsThePendingUpdate) {
    WidgetWorld world;
    world.LoadScene("Test", kScene);
    world.RunFrame();
    auto& stoper = world.Get<StoperIndicator>("Stoper");
    // 125 s rounds up to 3 minutes with a change due after 5 s; the object is inactive by then, so
    // the count stays at 3.
    stoper.SetTime(125);
    stoper.SetActive(false);
    world.RunFor(10.0);
    EXPECT_EQ(stoper.minutes(), 3);
}
