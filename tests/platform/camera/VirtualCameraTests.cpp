/*
 * Checks how a camera brain turns several virtual cameras into one view on a real camera, and how
 * tweens drive a camera's field of view. Each frame runs the scene first and then the brains, so
 * the brain works from where the targets ended up. It picks a virtual camera by priority and
 * enabling order, then cuts or blends to it, and the tests read the result off the real camera.
 * Tweens live in a shared manager, which the fixture empties at the end.
 */
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraTweens.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/input/Screen.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "support/SceneLoop.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>

namespace Quillon {
namespace {

// A real camera with a brain (blend time 1 s), two virtual cameras and a target to follow.
struct VirtualCameras : ::testing::Test {
    VirtualCameras() {
        loop.LoadScene("Level", R"({"objects": [
            {"name": "Eye", "components": [{"type": "Camera", "isMain": true},
                                           {"type": "CameraBrain", "defaultBlendTime": 1}]},
            {"name": "Near", "position": [0, 0, 0], "components": [
                {"type": "VirtualCamera", "priority": 10, "fieldOfView": 60}]},
            {"name": "Far", "position": [10, 0, 0], "rotation": [0, 90, 0], "components": [
                {"type": "VirtualCamera", "priority": 0, "fieldOfView": 40}]},
            {"name": "Target", "id": "target", "position": [3, 4, 5]}]})");
    }
    ~VirtualCameras() override { Tween::manager().KillAll(); }

    // A frame, then the brains as the application runs them after LateUpdate.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            loop.RunFrame();
            CameraBrain::UpdateAll(static_cast<float>(Testing::SceneLoop::kFrame));
        }
    }
    Camera& eye() { return loop.Get<Camera>("Eye"); }
    CameraBrain& brain() { return loop.Get<CameraBrain>("Eye"); }
    VirtualCamera& near() { return loop.Get<VirtualCamera>("Near"); }
    VirtualCamera& far() { return loop.Get<VirtualCamera>("Far"); }
    glm::vec3 eyePosition() { return eye().transform().position(); }

    Testing::SceneLoop loop;
};

TEST_F(VirtualCameras, TheHighestPriorityIsShownAndARaisedPriorityTakesOver) {
    // With a blend time of 0 a switch completes within its own frame, so one Frame call is enough.
    brain().defaultBlendTime(0);
    Frame();
    EXPECT_EQ(brain().activeVirtualCamera(), &near());
    EXPECT_NEAR(glm::distance(eyePosition(), glm::vec3(0, 0, 0)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(eye().fieldOfView(), 60.0f);

    far().priority(20);
    Frame();
    EXPECT_EQ(brain().activeVirtualCamera(), &far());
    EXPECT_NEAR(glm::distance(eyePosition(), glm::vec3(10, 0, 0)), 0.0f, 1e-5f);
    // Far is turned 90 degrees about y, which takes the unrotated forward +z to +x.
    EXPECT_NEAR(glm::dot(eye().transform().forward(), glm::vec3(1, 0, 0)), 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(eye().fieldOfView(), 40.0f);
}

TEST_F(VirtualCameras, OfEqualPrioritiesTheOneEnabledLastWinsAndADisabledOneNeverShows) {
    brain().defaultBlendTime(0);
    far().priority(10);
    // Both now have priority 10; switching Far off and on makes it the latest enabled, which
    // breaks the tie.
    far().enabled(false);
    far().enabled(true);
    Frame();
    EXPECT_EQ(brain().activeVirtualCamera(), &far());

    near().enabled(false);
    near().enabled(true);
    Frame();
    EXPECT_EQ(brain().activeVirtualCamera(), &near());

    // Even a priority of 100 does not count while the camera is disabled.
    near().priority(100);
    near().enabled(false);
    Frame();
    EXPECT_EQ(brain().activeVirtualCamera(), &far());
}

TEST_F(VirtualCameras, ASwitchBlendsPositionRotationAndFieldOfViewHalfwayAtHalfTheBlendTime) {
    Frame();
    ASSERT_EQ(brain().activeVirtualCamera(), &near()) << "the first view cuts in";
    far().priority(20);
    Frame(); // the switch: the blend starts from the old view
    EXPECT_NEAR(glm::distance(eyePosition(), glm::vec3(0, 0, 0)), 0.0f, 1e-5f);
    // Halfway from Near to Far, x is 5 between 0 and 10, the field of view is 50 between 60 and
    // 40, and the yaw is 45 degrees, which is the direction (1, 0, 1) normalised.
    Frame(30); // 0.5 s of a 1 s blend
    EXPECT_TRUE(brain().isBlending());
    EXPECT_NEAR(glm::distance(eyePosition(), glm::vec3(5, 0, 0)), 0.0f, 1e-3f);
    EXPECT_NEAR(eye().fieldOfView(), 50.0f, 1e-3f);
    const glm::vec3 halfway = glm::normalize(glm::vec3(1, 0, 1));
    EXPECT_NEAR(glm::dot(eye().transform().forward(), halfway), 1.0f, 1e-4f);

    // Sixty frames fill the second; the 61st leaves room for rounding in the summed frame times.
    Frame(31);
    EXPECT_FALSE(brain().isBlending());
    EXPECT_NEAR(glm::distance(eyePosition(), glm::vec3(10, 0, 0)), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(eye().fieldOfView(), 40.0f);
}

TEST_F(VirtualCameras, ASwitchDuringABlendStartsFromWhatIsOnScreen) {
    Frame();
    far().priority(20);
    // The first of the 31 frames makes the switch at progress zero, and the other 30 add 0.5 s, so
    // the eye is at x = 5.
    Frame(31);
    const glm::vec3 onScreen = eyePosition();
    ASSERT_NEAR(onScreen.x, 5.0f, 1e-3f);
    // Near's priority of 10 is on top again. The new blend must start at x = 5; starting from
    // Far's own place would jump to x = 10.
    far().priority(0); // back before the blend ends
    Frame();
    EXPECT_EQ(brain().activeVirtualCamera(), &near());
    EXPECT_NEAR(glm::distance(eyePosition(), onScreen), 0.0f, 1e-4f) << "no jump";
    Frame(61);
    EXPECT_NEAR(glm::distance(eyePosition(), glm::vec3(0, 0, 0)), 0.0f, 1e-5f);
}

TEST_F(VirtualCameras, AFollowingCameraKeepsItsOffsetFromTheTargetAndTurnsToItsLookAt) {
    brain().defaultBlendTime(0);
    Transform& target = loop.Find("Target").transform();
    near().follow(&target);
    near().followOffset({0, 2, -6});
    far().lookAt(&target);
    // Target (3, 4, 5) plus offset (0, 2, -6) gives (3, 6, -1).
    Frame();
    EXPECT_NEAR(glm::distance(eyePosition(), glm::vec3(3, 6, -1)), 0.0f, 1e-5f);

    target.position({-1, 0, 2});
    Frame();
    EXPECT_NEAR(glm::distance(eyePosition(), glm::vec3(-1, 2, -4)), 0.0f, 1e-5f);

    // Far's look-at was set earlier but shows only once Far is active; it turns on the spot at
    // (10, 0, 0).
    far().priority(20);
    Frame();
    const glm::vec3 toTarget = glm::normalize(target.position() - glm::vec3(10, 0, 0));
    EXPECT_NEAR(glm::dot(eye().transform().forward(), toTarget), 1.0f, 1e-5f);
}

TEST_F(VirtualCameras, ADestroyedFollowTargetLeavesTheCameraWhereItWas) {
    brain().defaultBlendTime(0);
    Transform& target = loop.Find("Target").transform();
    near().follow(&target);
    near().lookAt(&target);
    near().followOffset({0, 0, -5});
    Frame();
    const glm::vec3 before = eyePosition();
    const glm::quat rotationBefore = eye().transform().rotation();

    // The local target reference must not be used from here on; the virtual camera has to drop its
    // own pointers and read back null.
    Destroy(loop.Find("Target"));
    Frame(3);
    EXPECT_EQ(near().follow(), nullptr);
    EXPECT_EQ(near().lookAt(), nullptr);
    EXPECT_NEAR(glm::distance(eyePosition(), before), 0.0f, 1e-6f);
    // A quaternion and its negative are the same rotation, so only the size of the dot product
    // counts.
    EXPECT_NEAR(std::abs(glm::dot(eye().transform().rotation(), rotationBefore)), 1.0f, 1e-6f);
}

TEST_F(VirtualCameras, TheLensFieldOfViewIsKeptWithinWhatACameraCanShow) {
    near().fieldOfView(-5);
    EXPECT_GT(near().fieldOfView(), 0.0f);
    near().fieldOfView(500);
    EXPECT_LE(near().fieldOfView(), 179.0f);
    // NaN compares false with everything, so a stored NaN would fail the check below.
    near().fieldOfView(std::nanf(""));
    EXPECT_LE(near().fieldOfView(), 179.0f);
}

TEST_F(VirtualCameras, AFieldOfViewTweenMovesTheCameraAndDiesWithIt) {
    Camera& gun = loop.scenes().CreateObject("Gun").AddComponent<Camera>();
    gun.fieldOfView(60);
    // Linear easing makes half the time half the way: from 60 to 30, that is 45.
    DOFieldOfView(gun, 30, 1.0f).SetEase(Ease::Linear);
    Tween::manager().Update(0.5f, 0.5f);
    EXPECT_NEAR(gun.fieldOfView(), 45.0f, 1e-4f);

    EXPECT_EQ(KillCameraTweens(gun), 1);
    Tween::manager().Update(0.5f, 0.5f);
    EXPECT_NEAR(gun.fieldOfView(), 45.0f, 1e-4f) << "killed tweens stop";

    DOFieldOfView(gun, 10, 1.0f);
    // No kill call here: the frame that follows the destruction has to end the tween.
    Destroy(gun.sceneObject());
    loop.RunFrame();
    EXPECT_EQ(Tween::manager().activeCount(), 0);
    Tween::manager().Update(0.5f, 0.5f); // would write to the destroyed camera
}

} // namespace
} // namespace Quillon
