/*
 * Covers paths at three levels: the geometry of a built path, a tween that moves a value along it,
 * and a route component that owns such a tween. A path maps progress from 0 to 1 onto distance
 * travelled, which is why equal steps of progress mean equal distances. The tween adds the current
 * position as starting point and turns time into progress. Here the route is given a local manager
 * and a plain property, so no scene is needed.
 */
#include "TweenTestSupport.h"

#include "platform/tween/PathAnimation.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/TweenPath.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Quillon;
using namespace Quillon::Testing;

namespace {

// Measures the distance between the points, so the tolerance holds for all axes together.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(glm::distance(actual, expected), 0.f, tolerance)
        << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

} // namespace

TEST(TweenPath, ALinearPathIsWalkedAtConstantSpeed) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
    TweenPath path;
    path.Build(points, PathType::Linear, /*closed*/ false);
    EXPECT_FLOAT_EQ(path.length(), 20.f);
    // A quarter of 20 units is 5 along the first leg. Three quarters is 15: the whole first leg
    // and 5 up the second.
    ExpectNear(path.PointAt(0.25f), {5, 0, 0});
    ExpectNear(path.PointAt(0.75f), {10, 5, 0});
    // Progress outside 0 to 1 is held at the ends rather than extended past them.
    ExpectNear(path.PointAt(-1.f), {0, 0, 0});
    ExpectNear(path.PointAt(2.f), {10, 10, 0});
    ExpectNear(path.DirectionAt(0.25f), {1, 0, 0});
    ExpectNear(path.DirectionAt(0.75f), {0, 1, 0});
}

TEST(TweenPath, AClosedPathComesBackToItsStart) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {10, 0, 0}};
    TweenPath path;
    path.Build(points, PathType::Linear, /*closed*/ true);
    EXPECT_FLOAT_EQ(path.length(), 20.f);
    // Closing adds a leg back to the start, so the length is 10 + 10, and 15 units in is 5 units
    // into the way back.
    ExpectNear(path.PointAt(0.75f), {5, 0, 0});
    ExpectNear(path.PointAt(1.f), {0, 0, 0});
}

TEST(TweenPath, ACurvedPathPassesThroughEveryPoint) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {10, 0, 5}, {20, 0, 0}, {30, 5, 0}};
    TweenPath path;
    path.Build(points, PathType::CatmullRom, /*closed*/ false);
    // The ends alone are about 30.4 units apart, so a curve through all the points has to be
    // longer than 30.
    EXPECT_GT(path.length(), 30.f);
    for (const glm::vec3& point : points) {
        float nearest = 1e9f;
        // The straight legs add up to about 33.5 units, so 2000 steps are roughly 0.017 apart,
        // fine enough for the 0.05 limit below.
        for (int i = 0; i <= 2000; ++i) {
            nearest = std::min(nearest, glm::distance(path.PointAt(i / 2000.f), point));
        }
        EXPECT_LT(nearest, 0.05f);
    }
    ExpectNear(path.PointAt(1.f), points.back());
}

TEST(TweenPath, DegeneratePathsStayPut) {
    TweenPath path;
    // Without points there is nothing to interpolate, and the path answers with the origin.
    path.Build({}, PathType::CatmullRom, false);
    ExpectNear(path.PointAt(0.5f), {0, 0, 0});
    const std::vector<glm::vec3> one{{1, 2, 3}};
    // Building again replaces the earlier points. Closing a single point adds no length, and the
    // direction is zero rather than the result of dividing by that length.
    path.Build(one, PathType::Linear, true);
    EXPECT_FLOAT_EQ(path.length(), 0.f);
    ExpectNear(path.PointAt(0.5f), {1, 2, 3});
    ExpectNear(path.DirectionAt(0.5f), {0, 0, 0});
}

TEST(PathTween, StartsWhereTheObjectStandsAndFacesAlongThePath) {
    TweenManager manager;
    Property<glm::vec3> position{glm::vec3(0.f)};
    glm::vec3 facing(0.f);
    PathOptions options;
    options.onDirection = [&](glm::vec3 direction) { facing = direction; };
    manager.ToPath(position.Get(), position.Set(), {{10, 0, 0}, {10, 0, 10}}, 2.f, options)
        .SetEase(Ease::Linear);
    // Now the route is 20 + 10 units long, so half the time is 15 units, at x = 5. A start point
    // read on creation would have given x = 10.
    position.value = glm::vec3(-10, 0, 0); // read when it first plays
    RunFrames(manager, 1, 1.f);
    ExpectNear(position.value, {5, 0, 0});
    ExpectNear(facing, {1, 0, 0});
    RunFrames(manager, 1, 1.f);
    ExpectNear(position.value, {10, 0, 10});
}

TEST(PathTween, ASpeedBasedPathTakesItsLengthOverItsSpeed) {
    TweenManager manager;
    Property<glm::vec3> position{glm::vec3(0.f)};
    PathOptions options;
    options.speedBased = true;
    Tween tween =
        manager.ToPath(position.Get(), position.Set(), {{0, 0, 30}}, /*units per second*/ 10.f, options)
            .SetEase(Ease::Linear)
            .SetAutoKill(false);
    RunFrames(manager, 1, 1.f);
    // Asked for after a frame, because the length depends on the starting point: 30 units at 10
    // per second take 3 seconds.
    EXPECT_FLOAT_EQ(tween.Duration(), 3.f);
    ExpectNear(position.value, {0, 0, 10});
}

TEST(PathAnimation, ARouteIsPausedPlayedAndGlidesThroughItsTweensTimeScale) {
    TweenManager manager;
    Property<glm::vec3> helicopter{glm::vec3(0.f)};
    PathAnimation route;
    route.waypoints = {{100, 0, 0}};
    // 100 units in 100 seconds, so full speed is 1 unit per second.
    route.duration = 100.f;
    route.autoPlay = false;
    route.Create(manager, helicopter.Get(), helicopter.Set());
    RunFrames(manager, 10, 0.1f);
    EXPECT_EQ(helicopter.writes, 0);

    // Entering play: time scale to 0, then animated to 1 over a second, and play.
    const Tween& tween = route.tween();
    tween.timeScale(0.f);
    // An ordinary float tween whose getter and setter reach into the other tween. The lambdas copy
    // the handle, so they do not depend on the local reference.
    manager.To([tween] { return tween.timeScale(); }, [tween](float scale) { tween.timeScale(scale); }, 1.f,
               1.f);
    route.Play();
    RunFrames(manager, 10, 0.1f);
    EXPECT_FLOAT_EQ(tween.timeScale(), 1.f);
    const float glided = helicopter.value.x;
    EXPECT_GT(glided, 0.f);
    // A full second at normal speed would have moved it 1 unit; speeding up from standstill covers
    // less.
    EXPECT_LT(glided, 1.f);

    route.Pause();
    RunFrames(manager, 10, 0.1f);
    EXPECT_FLOAT_EQ(helicopter.value.x, glided);
    route.Play();
    RunFrames(manager, 10, 0.1f);
    // One second at time scale 1 adds 1 unit, which also relies on the route moving evenly when no
    // ease is set.
    EXPECT_NEAR(helicopter.value.x, glided + 1.f, 1e-3f);
}

TEST(PathAnimation, ARouteKeepsItsTweenAfterTheEndAndKillsItWhenDestroyed) {
    TweenManager manager;
    Property<glm::vec3> marker{glm::vec3(0.f)};
    auto route = std::make_unique<PathAnimation>();
    route->waypoints = {{0, 0, 1}};
    route->duration = 0.5f;
    route->Create(manager, marker.Get(), marker.Set());
    // The handle is copied so that it can still be asked after the route is gone.
    const Tween tween = route->tween();
    RunFrames(manager, 2, 0.5f);
    // The first frame already reaches the end. A tween left to its defaults would be removed then,
    // but the route keeps its own so that it can be played again.
    EXPECT_TRUE(tween.IsActive());
    EXPECT_TRUE(tween.IsComplete());
    route.reset();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(manager.activeCount(), 0);
}
