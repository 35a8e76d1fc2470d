/*
 * Checks the look of the zombie bodies through their scene objects: where the head is while
 * buried, how the hips turn while running, how many renderers a body has and how dark its skin is.
 * Parts are found by their path under the body, such as View/Head, so renaming them in the
 * templates breaks these tests. The helpers reduce colours and rotations to single numbers that
 * can be compared.
 */
#include "BodyTestWorld.h"

#include "platform/animation/LimbSwing.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <cmath>

namespace Quillon::Testing {
namespace {

float Brightness(const Color& color) {
    // The weights add up to 1, so the result stays within the range of the channels: white gives 1
    // and black 0.
    return 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
}

// Degrees between two rotations.
float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    // The dot product is the cosine of half the angle, hence the factor 2: 0.7071 gives 45 and so
    // 90 degrees. The absolute value is needed because q and -q are the same rotation, and the cap
    // at 1 keeps a rounding excess from turning acos into NaN.
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

TEST(ShippedBodyLook, BuriedBodiesAreUnderTheGroundAndWalkingOnesSwingTheirLegsInTurn) {
    BodyTestWorld body;
    GameEntity& zombie = body.Spawn("Zombie", true);
    GameEntity& big = body.Spawn("BigZombie", true);
    body.world.RunFrames(2);
    for (GameEntity* enemy : {&zombie, &big}) {
        const Transform& head = BodyTestWorld::Child(*enemy, "View/Head").transform();
        EXPECT_LT(head.position().y, BodyTestWorld::BodyOf(*enemy).transform().position().y)
            << "the head is below the ground while buried";
    }

    auto walking = [](GameEntity& enemy) {
        const auto state = BodyTestWorld::AnimatorOf(enemy).currentStateName();
        return state == "Run 1" || state == "Run 2";
    };
    body.RunUntil([&] { return walking(zombie) && walking(big); }, 400);
    body.world.RunFrames(30); // past the blend into the run
    for (GameEntity* enemy : {&zombie, &big}) {
        Transform& left = BodyTestWorld::Child(*enemy, "View/HipLeft").transform();
        Transform& right = BodyTestWorld::Child(*enemy, "View/HipRight").transform();
        // The constructor takes w first, so this is the identity, the pose from which the swing is
        // measured.
        const glm::quat rest = glm::quat(1, 0, 0, 0);
        float largest = 0.0f;
        for (int frame = 0; frame < 40; ++frame) {
            body.world.RunFrame();
            const float l = DegreesBetween(left.localRotation(), rest);
            const float r = DegreesBetween(right.localRotation(), rest);
            largest = std::max(largest, l);
            // Opposite legs: one forward while the other is back, never both out the same way.
            EXPECT_LT(DegreesBetween(left.localRotation(), glm::inverse(right.localRotation())), 0.5f)
                << l << " and " << r;
        }
        // Two legs at rest would also pass the check for opposite poses, so a real swing has to be
        // seen.
        EXPECT_GT(largest, 10.0f) << "the legs swing";
    }
    EXPECT_EQ(body.world.log().errors(), std::vector<std::string>{});
}

TEST(ShippedBodyLook, TheBigZombieIsDarkerAndBothStayWithinEightRenderers) {
    BodyTestWorld body;
    GameEntity& zombie = body.Spawn("Zombie", false);
    GameEntity& big = body.Spawn("BigZombie", false);
    for (GameEntity* enemy : {&zombie, &big}) {
        EXPECT_LE(BodyTestWorld::BodyOf(*enemy).GetComponentsInChildren<MeshRenderer>(true).size(), 8u);
        EXPECT_GE(BodyTestWorld::Child(*enemy, "View").GetComponentsInChildren<LimbSwing>(true).size(), 4u);
    }
    const auto skin = [](GameEntity& enemy) {
        return Brightness(BodyTestWorld::Child(enemy, "View/Head").GetComponent<MeshRenderer>()->color());
    };
    EXPECT_LT(skin(big), skin(zombie));
}

} // namespace
} // namespace Quillon::Testing
