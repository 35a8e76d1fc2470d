/*
 * Exercises the calendar clock in three ways: reading the time through a replaceable source,
 * subtracting moments into a signed span, and parsing the text forms of a start time. The clock
 * source is static and so shared by the whole process, which is why the test that sets one clears
 * it again.
 */
#include "game/Common/Storage/DateTime.h"

#include <gtest/gtest.h>

#include <chrono>

namespace Quillon {
namespace {

TEST(WallClock, ASetClockIsReadByNowAndUtcNowUntilItIsTakenAway) {
    DateTime moment = DateTime::FromCivil(2026, 1, 1, 12, 0, 0);
    // The clock reads `moment` by reference, so advancing the variable advances the clock. It has
    // to be cleared before the variable goes out of scope.
    DateTime::SetClock([&moment] { return moment; });
    EXPECT_EQ(DateTime::UtcNow(), moment);
    EXPECT_EQ(DateTime::Now(), moment);
    moment = moment.AddSeconds(90);
    EXPECT_EQ(DateTime::Now().ToString(), "2026-01-01 12:01:30");
    DateTime::SetClock({});

    const DateTime system = DateTime::FromTimePoint(std::chrono::system_clock::now());
    const double apart = (DateTime::UtcNow() - system).TotalSeconds();
    EXPECT_LT(apart < 0 ? -apart : apart, 60.0) << "back on the system clock";
}

TEST(WallClock, DifferencesSplitIntoPartsWithTheSignOfTheWhole) {
    const TimeSpan span =
        DateTime::FromCivil(2026, 1, 2, 15, 4, 5).AddSeconds(0.25) - DateTime::FromCivil(2026, 1, 1);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 15);
    EXPECT_EQ(span.Minutes(), 4);
    EXPECT_EQ(span.Seconds(), 5);
    EXPECT_EQ(span.Milliseconds(), 250);
    // Midnight minus 00:01:30 is -90 seconds, which splits into -1 minute and -30 seconds, not -2
    // minutes and +30 seconds.
    const TimeSpan back = DateTime::FromCivil(2026, 1, 1) - DateTime::FromCivil(2026, 1, 1, 0, 1, 30);
    EXPECT_EQ(back.Minutes(), -1);
    EXPECT_EQ(back.Seconds(), -30);
}

TEST(WallClock, ParsesTheStartTimesTheCommandLineTakes) {
    struct Case {
        const char* text;
        const char* expected; // empty: rejected
    };
    for (const Case c :
         {Case{"2026-01-01 12:00:00", "2026-01-01 12:00:00"}, Case{"2026-01-01", "2026-01-01 00:00:00"},
          Case{"2030-06-15T08:30", "2030-06-15 08:30:00"},
          Case{"2024-02-29T23:59:59Z", "2024-02-29 23:59:59"}, Case{"2026-02-30", ""}, Case{"2026-13-01", ""},
          Case{"2026-01-01 24:00", ""}, Case{"2026-1-1", ""}, Case{"2026-01-01 12", ""}, Case{"tomorrow", ""},
          Case{"", ""}, Case{"2026-01-01 12:00:00junk", ""}}) {
        const auto parsed = DateTime::Parse(c.text);
        // An hour without minutes is rejected, while "T08:30" passes with its seconds taken as 0.
        if (*c.expected == '\0') {
            EXPECT_FALSE(parsed.has_value()) << c.text;
        } else {
            ASSERT_TRUE(parsed.has_value()) << c.text;
            EXPECT_EQ(parsed->ToString(), c.expected) << c.text;
        }
    }
}

} // namespace
} // namespace Quillon
