/*
 * Checks a camera's projection both ways: a screen pixel becomes a ray, and a point on that ray
 * must project back to the same pixel. The fixture sets the global screen size to 800 by 400 and
 * loads one tilted camera away from the origin, so that the expected pixels and angles are known
 * and no axis lines up by chance. It resets the screen afterwards.
 */
#include "platform/camera/Camera.h"
#include "platform/input/Screen.h"
#include "platform/scene/Transform.h"
#include "support/SceneLoop.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace Quillon {
namespace {

struct CameraProjection : ::testing::Test {
    CameraProjection() {
        Screen::SetSize(800, 400);
        loop.LoadScene("Level", R"({"objects": [{"name": "Eye", "position": [1, 2, 3],
            "rotation": [10, 30, 0], "components": [{"type": "Camera", "fieldOfView": 60, "isMain": true}]}]})");
    }
    ~CameraProjection() override { Screen::Reset(); }

    Testing::SceneLoop loop;
};

TEST_F(CameraProjection, TheScreenCentreRayRunsAlongTheCameraForward) {
    auto& camera = loop.Get<Camera>("Eye");
    const Ray ray = camera.ScreenPointToRay({400, 200});
    const glm::vec3 forward = camera.transform().forward();
    EXPECT_NEAR(glm::dot(ray.direction, forward), 1.0f, 1e-5f);
    // The ray starts 0.3 units in front of the camera, not at its position.
    EXPECT_NEAR(glm::distance(ray.origin, camera.transform().position() + forward * 0.3f), 0.0f, 1e-4f);
}

TEST_F(CameraProjection, AWorldPointOnAScreenRayProjectsBackToThatScreenPoint) {
    auto& camera = loop.Get<Camera>("Eye");
    for (glm::vec2 pixel : {glm::vec2(0, 0), glm::vec2(800, 400), glm::vec2(123, 321), glm::vec2(700, 10)}) {
        const glm::vec3 world = camera.ScreenPointToRay(pixel).GetPoint(25.0f);
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.x, pixel.x, 1e-2f);
        EXPECT_NEAR(screen.y, pixel.y, 1e-2f);
        EXPECT_GT(screen.z, 0.0f);
        // The projected z goes back in unchanged, so both directions must agree on what depth
        // means.
        const glm::vec3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_NEAR(glm::distance(back, world), 0.0f, 1e-3f);
    }
}

TEST_F(CameraProjection, TheTopEdgeIsHalfTheVerticalFieldOfViewAboveTheForward) {
    auto& camera = loop.Get<Camera>("Eye");
    // Screen y grows upwards, so 400 is the top edge; half of the 60 degrees is 30.
    const Ray top = camera.ScreenPointToRay({400, 400});
    const float degrees = glm::degrees(std::acos(glm::dot(top.direction, camera.transform().forward())));
    EXPECT_NEAR(degrees, 30.0f, 1e-3f);
    // The angle has no sign, so this tells the top edge from the bottom one.
    EXPECT_GT(glm::dot(top.direction, camera.transform().up()), 0.0f);
}

TEST_F(CameraProjection, TheMainCameraIsTheEnabledOneMarkedMain) {
    EXPECT_EQ(Camera::main(), &loop.Get<Camera>("Eye"));
    loop.Get<Camera>("Eye").enabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace Quillon
