/*
 * Checks that a simulated device replaces the clock, the language and the address opener for as
 * long as it lives, and puts them back when it is destroyed. Each device lives in an inner block,
 * so the effect of its end can be tested.
 */
#include "game/Common/Storage/DateTime.h"
#include "game/Common/Utilities/OpenURL.h"
#include "game/Core/Boot/HostDevice.h"
#include "platform/app/DeviceLanguage.h"
#include "support/SceneTestWorld.h"

#include <gtest/gtest.h>

namespace Quillon {
namespace {

TEST(HostDevice, ASimulatedDeviceStartsItsClockAtTheStartTimeRecordsAddressesAndIsUndoneAfter) {
    Testing::SceneTestWorld world;
    // The world is already 3 s old, which shows that the device's clock counts from its own
    // creation.
    world.RunFor(3.0);
    {
        HostDevice device(world.app(), true, std::nullopt, std::string("2030-05-01 08:00:00"));
        EXPECT_EQ(DateTime::Now().ToString(), "2030-05-01 08:00:00");
        world.app().timeScale(0.0f);
        // 61.5 s after 08:00:00 prints as 08:01:01, the half second being dropped.
        world.RunFor(61.5);
        EXPECT_EQ(DateTime::UtcNow().ToString(), "2030-05-01 08:01:01") << "unscaled time, paused or not";
        EXPECT_EQ(DeviceLanguage::Current(), "en");
        OpenURL::RateUs("com.example.quillon");
        EXPECT_EQ(device.openedUrls(), std::vector<std::string>{"market://details?id=com.example.quillon"});
    }
    EXPECT_FALSE(DeviceLanguage::override().has_value());
    EXPECT_THROW(OpenURL::Open("https://example.org"), std::logic_error) << "the opener went with the device";
    // Up to a minute's difference is allowed, as the two clock readings are taken at separate
    // moments.
    const double apart =
        (DateTime::UtcNow() - DateTime::FromTimePoint(std::chrono::system_clock::now())).TotalSeconds();
    EXPECT_LT(apart < 0 ? -apart : apart, 60.0) << "the system clock again";
}

TEST(HostDevice, TheDefaultStartAndAGivenLanguageAndABadStartTime) {
    Testing::SceneTestWorld world;
    {
        HostDevice device(world.app(), true, std::string("pl"), std::nullopt);
        EXPECT_EQ(DateTime::Now().ToString(), "2026-01-01 12:00:00");
        EXPECT_EQ(DeviceLanguage::Current(), "pl");
    }
    EXPECT_THROW(HostDevice(world.app(), true, std::nullopt, std::string("noon")), std::invalid_argument);
}

} // namespace
} // namespace Quillon
