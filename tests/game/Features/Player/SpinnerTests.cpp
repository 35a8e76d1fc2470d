/*
 * Runs Spinner components in a small scene and measures how far they turn. Rotations are compared
 * as the turn from a sampled start, inverse(start) * now, which DegreesAbout converts to degrees
 * about one axis. The single test carries the same world through turning, stopping and resuming at
 * half speed, so its steps depend on their order.
 */
#include "game/Features/Player/Spinner.h"
#include "platform/scene/Transform.h"
#include "support/SceneTestWorld.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace Quillon::Testing {
namespace {

// Degrees turned about `axis` from the identity, in (-180, 180].
float DegreesAbout(const glm::quat& rotation, const glm::vec3& axis) {
    // A unit quaternion holds cos(angle / 2) in w and axis * sin(angle / 2) in x, y, z. For 90
    // degrees about y both w and y are 0.707, atan2 gives 45 degrees, and doubling gives 90.
    // `axis` must have unit length.
    const glm::quat q = glm::normalize(rotation);
    return glm::degrees(2.0f * std::atan2(glm::dot(glm::vec3(q.x, q.y, q.z), axis), q.w));
}

TEST(Spinner, TurnsAboutItsAxisAtItsSpeedInScaledTimeAndHoldsWhenStopped) {
    SceneTestWorld world;
    // Main's axis has length 2 but must still turn 90 degrees per second, so the length may not
    // affect the speed. NoAxis has no direction at all and must keep a valid, unchanged rotation.
    world.LoadScene("Rotors", R"({"objects": [
        {"name": "Main", "components": [{"type": "Spinner", "axis": [0, 2, 0], "speed": 90}]},
        {"name": "Tail", "rotation": [0, 0, 30], "components": [{"type": "Spinner", "axis": [1, 0, 0], "speed": -45}]},
        {"name": "Idle", "components": [{"type": "Spinner", "spinning": false}]},
        {"name": "NoAxis", "components": [{"type": "Spinner", "axis": [0, 0, 0]}]}]})");
    world.RunFrame(); // starts (and turns for that frame)
    // Sampled after the first frame, so the second measured below does not include the turn made
    // while starting.
    const glm::quat mainStart = world.Find("Main").transform().localRotation();
    const glm::quat tailStart = world.Find("Tail").transform().localRotation();
    world.RunFor(1.0);
    EXPECT_NEAR(
        DegreesAbout(glm::inverse(mainStart) * world.Find("Main").transform().localRotation(), {0, 1, 0}),
        90.0f, 0.5f);
    // Tail starts tilted by 30 degrees about z. Taking the start off on the left leaves the turn
    // in Tail's own frame, so a spin about the world's x axis would not pass.
    const glm::quat tailTurn = glm::inverse(tailStart) * world.Find("Tail").transform().localRotation();
    EXPECT_NEAR(DegreesAbout(tailTurn, {1, 0, 0}), -45.0f, 0.5f) << "about its own local axis";
    EXPECT_EQ(world.Find("Idle").transform().localRotation(), glm::quat(1, 0, 0, 0));
    EXPECT_EQ(world.Find("NoAxis").transform().localRotation(), glm::quat(1, 0, 0, 0));

    Spinner& main = world.Get<Spinner>("Main");
    main.Stop();
    const glm::quat held = main.transform().localRotation();
    world.RunFor(0.5);
    EXPECT_EQ(main.transform().localRotation(), held) << "stopped";

    main.Play();
    // RunFor counts unscaled time: one second at scale 0.5 is half a second for the spinner, and
    // 90 * 0.5 = 45 degrees.
    world.app().timeScale(0.5f);
    world.RunFor(1.0);
    EXPECT_NEAR(DegreesAbout(glm::inverse(held) * main.transform().localRotation(), {0, 1, 0}), 45.0f, 0.5f)
        << "half a second of scaled time more";
}

} // namespace
} // namespace Quillon::Testing
