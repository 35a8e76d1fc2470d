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
    Log::SetSink(std::move(previous));
}

} // namespace
} // namespace Quillon
