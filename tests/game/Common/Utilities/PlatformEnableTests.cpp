/*
 * Checks that a PlatformEnable component switches its object on or off when a scene loads, from a
 * list of platform names and a flag. Scenes are written as JSON text, loaded into a SceneTestWorld
 * and judged by the object's own active state. Platform names are derived from the running
 * platform, so the cases hold wherever the tests run.
 */
#include "game/Common/Utilities/PlatformEnable.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillon {
namespace {

// A platform this build does not run on.
RuntimePlatform Elsewhere() {
    // IPhone stands in when the tests run on Android itself, so the answer always differs from the
    // current platform.
    return Platform::Current() == RuntimePlatform::Android ? RuntimePlatform::IPhone
                                                           : RuntimePlatform::Android;
}

TEST(PlatformEnable, ShowsItsObjectWhenTheRunningPlatformIsListedAsEnableSays) {
    const std::string here(Platform::Name(Platform::Current()));
    const std::string other(Platform::Name(Elsewhere()));
    struct Case {
        std::string platforms;
        bool enable;
        bool active;
    };
    // The object is active exactly when "is listed" equals `enable`. An empty list counts as not
    // listed: hidden with true, shown with false.
    for (const auto& [platforms, enable, active] : {
             Case{"[\"" + here + "\"]", true, true},
             {"[\"" + other + "\", \"" + here + "\"]", true, true},
             {"[\"" + other + "\"]", true, false},
             {"[]", true, false},
             {"[\"" + here + "\"]", false, false},
             {"[\"" + other + "\"]", false, true},
             {"[]", false, true},
         }) {
        Testing::SceneTestWorld world;
        world.LoadScene("Test", R"({"objects": [{"name": "Badge", "components": [
            {"type": "PlatformEnable", "platforms": )" +
                                    platforms + R"(, "enable": )" + (enable ? "true" : "false") + R"(}]}]})");
        EXPECT_EQ(world.Find("Badge").activeSelf(), active) << platforms << " enable " << enable;
    }
}

TEST(PlatformEnable, ThisBuildRunsOnTheLinuxDesktop) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Android also defines __linux__, hence the second half of the condition.
    EXPECT_EQ(Platform::Current(), RuntimePlatform::LinuxDesktop);
#endif
    EXPECT_EQ(Platform::Name(RuntimePlatform::LinuxDesktop), "LinuxDesktop");
}

TEST(PlatformEnable, AnUnknownPlatformNameFailsTheLoadNamingTheField) {
    Testing::SceneTestWorld world;
    try {
        world.LoadScene("Test", R"({"objects": [{"name": "Badge", "components": [
            {"type": "PlatformEnable", "platforms": ["Amiga"]}]}]})");
        // FAIL returns from the test without throwing, so the handler below does not catch it.
        FAIL() << "loaded an unknown platform";
    } catch (const std::exception& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("platforms"), std::string::npos) << message;
        EXPECT_NE(message.find("Amiga"), std::string::npos) << message;
    }
}

} // namespace
} // namespace Quillon
