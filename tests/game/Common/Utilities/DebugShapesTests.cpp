/*
 * Checks the debug shapes by the line segments they leave in DebugDraw: how many there are, where
 * they end and which colour they have. That list is shared static state, so the fixture clears it
 * before and after a test, and a test that draws repeatedly clears it in its loop. DebugExt takes
 * the colour as an argument, whereas GizmosExt uses a current colour set beforehand.
 */
#include "game/Common/Utilities/DebugExt.h"
#include "game/Common/Utilities/GizmosExt.h"
#include "platform/render/DebugDraw.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace Quillon {
namespace {

class DebugShapesTest : public ::testing::Test {
protected:
    DebugShapesTest() { DebugDraw::Clear(); }
    ~DebugShapesTest() override { DebugDraw::Clear(); }
    static const std::vector<DebugDraw::Line>& Lines() { return DebugDraw::lines(); }
};

// Coordinates here reach about 13, where neighbouring floats lie roughly 1e-6 apart, so this
// leaves room for the rounding of rotations.
constexpr float kNear = 1e-4f;

TEST_F(DebugShapesTest, ABoxIsItsTwelveEdgesBetweenItsTurnedCorners) {
    const glm::quat quarterTurn = glm::angleAxis(glm::half_pi<float>(), glm::vec3(0, 1, 0));
    DebugExt::DrawBox(glm::vec3(10, 0, 0), glm::vec3(2, 4, 6), quarterTurn, Color::white());
    ASSERT_EQ(Lines().size(), 12u);
    // Turned a quarter about up, the box spans 6 along x and 2 along z.
    std::set<std::tuple<int, int, int>> corners;
    int along[3] = {0, 0, 0};
    for (const DebugDraw::Line& line : Lines()) {
        for (const glm::vec3& end : {line.from, line.to}) {
            // The size given is the full extent, so corners lie half of it from the centre: 3, 2
            // and 1 after the turn swaps x and z.
            EXPECT_NEAR(std::abs(end.x - 10.0f), 3.0f, kNear);
            EXPECT_NEAR(std::abs(end.y), 2.0f, kNear);
            EXPECT_NEAR(std::abs(end.z), 1.0f, kNear);
            // A corner is reduced to its side of the centre on the three axes, so rounding cannot
            // make one corner count twice. Eight different triples mean that all corners are
            // reached.
            corners.insert({end.x > 10.0f, end.y > 0.0f, end.z > 0.0f});
        }
        const glm::vec3 edge = glm::abs(line.to - line.from);
        for (int axis = 0; axis < 3; ++axis) {
            // A diagonal would count on two or three axes and raise the sum above 12. With 4 edges
            // on x and 4 on y, the remaining 4 run along z.
            if (edge[axis] > kNear) {
                ++along[axis];
                EXPECT_NEAR(edge[axis], axis == 0 ? 6.0f : (axis == 1 ? 4.0f : 2.0f), kNear);
            }
        }
    }
    EXPECT_EQ(corners.size(), 8u);
    EXPECT_EQ(along[0] + along[1] + along[2], 12) << "every edge runs along one axis";
    EXPECT_EQ(along[0], 4);
    EXPECT_EQ(along[1], 4);
}

TEST_F(DebugShapesTest, ACrossIsOneLineOfItsSizeAlongEachAxisThroughThePoint) {
    const Color red{1, 0, 0, 1};
    DebugExt::DrawCross(glm::vec3(1, 2, 3), 0.5f, red);
    ASSERT_EQ(Lines().size(), 3u);
    for (int axis = 0; axis < 3; ++axis) {
        const DebugDraw::Line& line = Lines()[static_cast<std::size_t>(axis)];
        // The size is the whole length of a line, so it reaches 0.25 to either side of the point.
        EXPECT_NEAR(glm::distance(line.from, line.to), 0.5f, kNear);
        EXPECT_NEAR(glm::distance((line.from + line.to) * 0.5f, glm::vec3(1, 2, 3)), 0.0f, kNear);
        // The full length lies on this axis, which leaves nothing for the other two. The lines
        // must come in the order x, y, z.
        EXPECT_NEAR(std::abs(line.to[axis] - line.from[axis]), 0.5f, kNear);
        EXPECT_EQ(line.color.r, 1.0f);
        EXPECT_EQ(line.color.g, 0.0f);
    }
}

TEST_F(DebugShapesTest, ACircleIsAClosedRingOfSegmentsOnItsPlane) {
    struct Case {
        glm::vec3 normal;
        int segments;
        std::size_t lines;
    };
    // The second normal is not of unit length, yet the radius must stay 2. In the third case a
    // zero normal falls back to up and one segment is raised to three, the fewest that can enclose
    // an area.
    for (auto [normal, segments, lines] : {Case{{0, 1, 0}, 24, 24}, {{0, 0, 2}, 8, 8}, {{0, 0, 0}, 1, 3}}) {
        DebugDraw::Clear();
        const glm::vec3 center(0, 5, 0);
        DebugExt::DrawCircle(center, normal, 2.0f, Color::white(), segments);
        ASSERT_EQ(Lines().size(), lines) << segments;
        const glm::vec3 axis = glm::length(normal) > 0 ? glm::normalize(normal) : glm::vec3(0, 1, 0);
        for (std::size_t i = 0; i < lines; ++i) {
            const DebugDraw::Line& line = Lines()[i];
            EXPECT_NEAR(glm::distance(line.from, center), 2.0f, kNear);
            EXPECT_NEAR(glm::dot(line.from - center, axis), 0.0f, kNear) << "on the plane across the normal";
            EXPECT_NEAR(glm::distance(line.to, Lines()[(i + 1) % lines].from), 0.0f, kNear) << "joined";
        }
    }
}

TEST_F(DebugShapesTest, ACircleSegmentIsItsArcClosedByTwoRadii) {
    // A quarter seen from above: from +x turning towards -z (counter-clockwise about +y).
    DebugExt::DrawCircleSegment(glm::vec3(0), glm::vec3(0, 1, 0), glm::vec3(1, 0.5f, 0), 90.0f, 3.0f,
                                Color::white(), 6);
    // Six arc lines come first, at 0 to 5, then the two radii. The starting direction (1, 0.5, 0)
    // leans out of the plane; the arc still starts at (3, 0, 0), so its part along the normal is
    // dropped before scaling to the radius.
    ASSERT_EQ(Lines().size(), 8u);
    const DebugDraw::Line& arcStart = Lines().front();
    const DebugDraw::Line& arcEnd = Lines()[5];
    EXPECT_NEAR(glm::distance(arcStart.from, glm::vec3(3, 0, 0)), 0.0f, kNear);
    EXPECT_NEAR(glm::distance(arcEnd.to, glm::vec3(0, 0, -3)), 0.0f, kNear);
    for (const DebugDraw::Line& radius : {Lines()[6], Lines()[7]}) {
        EXPECT_NEAR(glm::length(radius.from), 0.0f, kNear);
        EXPECT_NEAR(glm::length(radius.to), 3.0f, kNear);
    }
    // The radii run outwards from the centre, first to the start of the arc, then to its end.
    EXPECT_NEAR(glm::distance(Lines()[6].to, arcStart.from), 0.0f, kNear);
    EXPECT_NEAR(glm::distance(Lines()[7].to, arcEnd.to), 0.0f, kNear);
}

TEST_F(DebugShapesTest, GizmoShapesTakeTheCurrentGizmoColour) {
    const Color green{0, 1, 0, 1};
    GizmosExt::color(green);
    GizmosExt::DrawWireBox(glm::vec3(0), glm::vec3(1));
    GizmosExt::DrawWireCross(glm::vec3(0), 1.0f);
    GizmosExt::DrawWireCircle(glm::vec3(0), glm::vec3(0, 1, 0), 1.0f);
    GizmosExt::DrawWireCircleSegment(glm::vec3(0), glm::vec3(0, 1, 0), glm::vec3(1, 0, 0), 45.0f, 1.0f);
    // The colour is set by a static call and would outlast this test, so it goes back to white
    // here. Lines already drawn must keep their green.
    GizmosExt::color(Color::white());
    EXPECT_EQ(Lines().size(), 12u + 3u + DebugExt::kCircleSegments + DebugExt::kCircleSegments + 2u);
    for (const DebugDraw::Line& line : Lines()) {
        EXPECT_EQ(line.color.g, 1.0f);
        // White would pass the green check as well; zero red tells the two apart.
        EXPECT_EQ(line.color.r, 0.0f);
    }
}

} // namespace
} // namespace Quillon
