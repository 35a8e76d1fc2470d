/*
 * Follows the autoplay bot through the menu, win and lose screens by pulling its tap reports out
 * of the log and comparing the whole sequence.
 */
#include "HarnessRun.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using namespace Quillon::Testing;

namespace {

// The buttons the autoplay bot reports having tapped, in order.
std::vector<std::string> Taps(const std::string& output) {
    // From "autoplay: tapped PLAY on MainMenuWindow" the two groups give "PLAY" and
    // "MainMenuWindow", joined again below as "PLAY on MainMenuWindow".
    static const std::regex tap(R"(autoplay: tapped ([A-Z ]+) on (\w+))");
    std::vector<std::string> taps;
    for (auto it = std::sregex_iterator(output.begin(), output.end(), tap); it != std::sregex_iterator();
         ++it) {
        taps.push_back((*it)[1].str() + " on " + (*it)[2].str());
    }
    return taps;
}

TEST(HarnessFlowScreens, TheBotPassesEveryScreenByTappingItsButtons) {
    struct Case {
        std::vector<std::string> flags;
        std::vector<std::string> taps;
    };
    // Three won levels make three pairs of PLAY and CONTINUE. Without fire the one level is lost,
    // so the bot meets RESTART instead.
    const Case cases[] = {
        {{"--levels", "3"},
         {"PLAY on MainMenuWindow", "CONTINUE on WinWindow", "PLAY on MainMenuWindow",
          "CONTINUE on WinWindow", "PLAY on MainMenuWindow", "CONTINUE on WinWindow"}},
        {{"--levels", "1", "--no-fire"}, {"PLAY on MainMenuWindow", "RESTART on LoseWindow"}},
    };
    for (const Case& c : cases) {
        // Both cases use the same name, so this call removes the first case's data and the second
        // starts with no stored progress.
        auto dir = FreshDirectory("flow-screens");
        std::vector<std::string> arguments = {"--headless", "--autoplay", "--seed",
                                              "3",          "--data-dir", (dir / "data").string()};
        arguments.insert(arguments.end(), c.flags.begin(), c.flags.end());
        HarnessResult run = RunQuillon(arguments, dir);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Joining both streams lets the checks hold whichever one a message was written to.
        const std::string all = run.out + run.err;
        EXPECT_EQ(Taps(all), c.taps) << all;
        EXPECT_EQ(all.find("no play button on screen"), std::string::npos) << all;
        EXPECT_EQ(all.find("no continue button on screen"), std::string::npos) << all;
        EXPECT_EQ(all.find("[error]"), std::string::npos) << all;
    }
}

} // namespace
