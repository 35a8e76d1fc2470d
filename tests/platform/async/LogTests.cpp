/*
 * Checks how log lines are routed to the one installed sink and to any number of observers. A
 * level filter is part of the sink it wraps, so it disappears when the sink is replaced, while
 * observers stay registered and see lines the sink drops. The sink is global, so both tests put
 * the previous one back.
 */
#include "platform/async/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillon {
namespace {

TEST(Log, ALevelGoesWithItsSinkAndLeavesWithIt) {
    std::vector<std::string> lines;
    Log::Sink collect = [&](LogLevel level, std::string_view text) {
        lines.push_back(std::string(ToString(level)) + " " + std::string(text));
    };
    Log::Sink previous = Log::SetSink(Log::AtLeast(LogLevel::Warning, collect));
    Log::Debug("d");
    Log::Info("i");
    Log::Warning("w");
    Log::Error("e");
    EXPECT_EQ(lines, (std::vector<std::string>{"warning w", "error e"}));

    // A sink installed after it knows nothing of that level.
    lines.clear();
    Log::SetSink(collect);
    Log::Debug("d");
    EXPECT_EQ(lines, std::vector<std::string>{"debug d"});
    // The sink writes to a local vector, so it must be replaced before that vector goes.
    Log::SetSink(std::move(previous));
}

TEST(Log, AnObserverSeesEveryLineWhateverTheSinkAndNothingOnceRemoved) {
    std::vector<std::string> sunk;
    std::vector<std::string> observed;
    Log::Sink previous = Log::SetSink(
        Log::AtLeast(LogLevel::Error, [&](LogLevel, std::string_view text) { sunk.emplace_back(text); }));
    const Log::ObserverId first = Log::AddObserver([&](LogLevel level, std::string_view text) {
        observed.push_back(std::string(ToString(level)) + " " + std::string(text));
    });
    int secondCalls = 0;
    // Counts "i", "e", "w" and "after", which makes 4. The first observer is removed before
    // "after" and so sees three lines; "gone" comes after both removals.
    const Log::ObserverId second = Log::AddObserver([&](LogLevel, std::string_view) { ++secondCalls; });
    Log::Info("i");
    Log::Error("e");
    // A test swapping the sink does not take the observers with it.
    Log::SetSink([](LogLevel, std::string_view) {});
    Log::Warning("w");
    Log::RemoveObserver(first);
    Log::Error("after");
    Log::RemoveObserver(second);
    Log::Error("gone");
    Log::SetSink(std::move(previous));

    EXPECT_EQ(sunk, std::vector<std::string>{"e"});
    EXPECT_EQ(observed, (std::vector<std::string>{"info i", "error e", "warning w"}));
    EXPECT_EQ(secondCalls, 4);
}

} // namespace
} // namespace Quillon
