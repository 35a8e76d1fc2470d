/*
 * Checks what casts and overlaps on a physics world return: which colliders, in what order, and
 * with what point, normal and distance. The tests on triggers, layers and enabling share one path:
 * NearAndFar builds a two-collider scene, and its Check runs the queries through RunQuery and
 * compares the ids with Expected, so a single list of accepted colliders serves single-hit casts,
 * the buffered sweep and overlaps alike. The other tests build their own worlds, with shapes
 * placed so that the expected numbers can be worked out by hand.
 */
#include "PhysicsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Quillon {
namespace {

using namespace Testing;

enum class Query { Raycast, SphereCast, SphereCastNonAlloc, OverlapBox, OverlapSphere };
// Kept in step with Query by hand: Check walks this list, so an enumerator missing here is never
// tested.
constexpr Query kQueries[] = {Query::Raycast, Query::SphereCast, Query::SphereCastNonAlloc, Query::OverlapBox,
                              Query::OverlapSphere};

const char* NameOf(Query query) {
    switch (query) {
    case Query::Raycast:
        return "Raycast";
    case Query::SphereCast:
        return "SphereCast";
    case Query::SphereCastNonAlloc:
        return "SphereCastNonAlloc";
    case Query::OverlapBox:
        return "OverlapBoxNonAlloc";
    case Query::OverlapSphere:
        return "OverlapSphereNonAlloc";
    }
    return "?";
}

// These two fill a single PhysicsHit, so of several colliders in reach only the nearest can come
// back. The other queries fill a buffer.
bool FindsNearestOnly(Query query) {
    return query == Query::Raycast || query == Query::SphereCast;
}

// Every query reaches both objects of NearAndFar: the casts run along +x from x = -5, the overlaps
// cover the origin.
std::vector<ColliderId> RunQuery(const PhysicsWorld& world, Query query, int mask,
                                 QueryTriggerInteraction triggers) {
    // With spheres of radius 0.3 at x = -1 and x = 1, the ray meets them after 3.7 and 5.7, both
    // well within the length of 10.
    glm::vec3 origin(-5, 0, 0), direction(1, 0, 0);
    std::vector<ColliderId> found;
    PhysicsHit hit;
    // Eight slots for two colliders, so a full buffer never hides a wrong extra result.
    std::array<PhysicsHit, 8> hits;
    std::array<ColliderId, 8> colliders;
    switch (query) {
    case Query::Raycast:
        if (world.Raycast(origin, direction, hit, 10.0f, mask, triggers)) {
            found.push_back(hit.collider);
        }
        break;
    case Query::SphereCast:
        if (world.SphereCast(origin, 0.2f, direction, hit, 10.0f, mask, triggers)) {
            found.push_back(hit.collider);
        }
        break;
    case Query::SphereCastNonAlloc: {
        int count = world.SphereCastNonAlloc(origin, 0.2f, direction, hits, 10.0f, mask, triggers);
        for (int i = 0; i < count; ++i) {
            found.push_back(hits[i].collider);
        }
        break;
    }
    case Query::OverlapBox: {
        // The box is given by half extents, so it spans -3 to 3 on each axis. The quaternion is w
        // first: no turn.
        int count = world.OverlapBoxNonAlloc(glm::vec3(0), glm::vec3(3), colliders, glm::quat(1, 0, 0, 0),
                                             mask, triggers);
        // Only the first count entries were written by the query; the rest of the array must not
        // be read as results.
        found.assign(colliders.begin(), colliders.begin() + count);
        break;
    }
    case Query::OverlapSphere: {
        int count = world.OverlapSphereNonAlloc(glm::vec3(0), 3.0f, colliders, mask, triggers);
        found.assign(colliders.begin(), colliders.begin() + count);
        break;
    }
    }
    return found;
}

// What a query should find when it accepts the given objects (listed nearest first).
std::vector<ColliderId> Expected(Query query, std::vector<ColliderId> accepted) {
    // The size check also keeps an empty list empty: a bare resize(1) would add a default id and
    // make a correct miss look like a failure.
    if (FindsNearestOnly(query) && accepted.size() > 1) {
        accepted.resize(1);
    }
    return accepted;
}

// Takes its list by value, so the caller's order survives. Sorting by index only lines the lists
// up; comparing them afterwards still compares whole ids.
std::vector<ColliderId> SortedByIndex(std::vector<ColliderId> ids) {
    std::sort(ids.begin(), ids.end(), [](ColliderId a, ColliderId b) { return a.index < b.index; });
    return ids;
}

struct NearAndFar {
    PhysicsWorld world;
    ColliderId nearCollider;
    ColliderId farCollider;

    // The casts travel along +x, so the collider at x = -1 is the nearer one whatever the two
    // descriptions are.
    NearAndFar(const ColliderDesc& nearDesc, const ColliderDesc& farDesc) {
        nearCollider = world.CreateCollider(nearDesc, At(-1, 0, 0));
        farCollider = world.CreateCollider(farDesc, At(1, 0, 0));
    }

    // The accepted list must be nearest first: Expected cuts it to its first entry for the
    // single-hit casts, and the sweep is compared in order.
    void Check(int mask, QueryTriggerInteraction triggers, const std::vector<ColliderId>& accepted) const {
        for (Query query : kQueries) {
            SCOPED_TRACE(NameOf(query));
            std::vector<ColliderId> found = RunQuery(world, query, mask, triggers);
            std::vector<ColliderId> expected = Expected(query, accepted);
            // Overlaps have no nearest-first order to rely on, so both sides are sorted and only
            // the set of colliders counts.
            if (query == Query::OverlapBox || query == Query::OverlapSphere) {
                EXPECT_EQ(SortedByIndex(found), SortedByIndex(expected));
            } else {
                EXPECT_EQ(found, expected);
            }
        }
    }
};

TEST(PhysicsWorldQueries, EachQueryReportsOrSkipsTriggersAsAsked) {
    struct Case {
        QueryTriggerInteraction triggers;
        bool globalHitsTriggers;
        bool findsTrigger;
    };
    // In the Ignore and Collide rows the world's own setting says the opposite, which shows that
    // the argument wins over it. With UseGlobal the setting alone decides.
    for (auto [triggers, globalHitsTriggers, findsTrigger] : {
             Case{QueryTriggerInteraction::Ignore, true, false},
             {QueryTriggerInteraction::Collide, false, true},
             {QueryTriggerInteraction::UseGlobal, true, true},
             {QueryTriggerInteraction::UseGlobal, false, false},
         }) {
        // The trigger is the nearer object, so when triggers are skipped a single-hit cast has to
        // carry on to the solid sphere behind it instead of reporting a miss.
        NearAndFar scene(Sphere(0.3f, /*isTrigger*/ true), Sphere(0.3f));
        scene.world.queriesHitTriggers(globalHitsTriggers);
        SCOPED_TRACE("triggers " + std::to_string(static_cast<int>(triggers)) + ", global " +
                     std::to_string(globalHitsTriggers));
        std::vector<ColliderId> accepted{scene.farCollider};
        if (findsTrigger) {
            // Put in front to keep the list nearest first.
            accepted.insert(accepted.begin(), scene.nearCollider);
        }
        scene.Check(kAllLayers, triggers, accepted);
    }
}

TEST(PhysicsWorldQueries, EachQueryFindsOnlyTheLayersOfItsMask) {
    struct Case {
        int mask;
        bool findsNear;
        bool findsFar;
    };
    // Bit n of the mask stands for layer n, so 1 << 8 selects the near sphere and 1 << 9 the far
    // one. A mask of 0 selects no layer and finds nothing, while the default mask includes both
    // layers.
    for (auto [mask, findsNear, findsFar] : {
             Case{1 << 8, true, false},
             {1 << 9, false, true},
             {(1 << 8) | (1 << 9), true, true},
             {0, false, false},
             {kDefaultRaycastLayers, true, true},
         }) {
        NearAndFar scene(Sphere(0.3f, false, 8), Sphere(0.3f, false, 9));
        SCOPED_TRACE("mask " + std::to_string(mask));
        std::vector<ColliderId> accepted;
        if (findsNear) {
            accepted.push_back(scene.nearCollider);
        }
        if (findsFar) {
            accepted.push_back(scene.farCollider);
        }
        // Neither sphere is a trigger, so the trigger setting has no part in the outcome.
        scene.Check(mask, QueryTriggerInteraction::UseGlobal, accepted);
    }
}

TEST(PhysicsWorldQueries, ADisabledColliderIsLeftOutOfEveryQueryUntilEnabledAgain) {
    NearAndFar scene(Sphere(0.3f), Sphere(0.3f));
    // It is the nearer sphere that goes, so the single-hit casts must now answer with the far one.
    scene.world.SetColliderEnabled(scene.nearCollider, false);
    {
        SCOPED_TRACE("disabled");
        scene.Check(kAllLayers, QueryTriggerInteraction::UseGlobal, {scene.farCollider});
    }
    scene.world.SetColliderEnabled(scene.nearCollider, true);
    {
        SCOPED_TRACE("enabled again");
        // The same id is expected back: disabling a collider does not end its life or change its
        // handle.
        scene.Check(kAllLayers, QueryTriggerInteraction::UseGlobal, {scene.nearCollider, scene.farCollider});
    }
}

TEST(PhysicsWorldQueries, ARaycastReportsTheNearestHitWithItsPointNormalAndDistance) {
    PhysicsWorld world;
    // The nearest box is created between the other two, so neither the first nor the last one
    // created is the right answer.
    world.CreateCollider(Box(glm::vec3(1.0f)), At(6, 0, 0));
    ColliderId nearest = world.CreateCollider(Box(glm::vec3(1.0f)), At(2, 0, 0));
    world.CreateCollider(Box(glm::vec3(1.0f)), At(-3, 0, 0)); // behind the origin

    PhysicsHit hit;
    // The direction has length 2 on purpose. A unit box at x = 2 has its face at 1.5, and the
    // distance must be 1.5 in world units, not 0.75 in multiples of the direction.
    ASSERT_TRUE(world.Raycast(glm::vec3(0), glm::vec3(2, 0, 0), hit, 100.0f));
    EXPECT_EQ(hit.collider, nearest);
    EXPECT_NEAR(hit.distance, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.point.x, 1.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-3f);

    // The face lies at 1.5, just beyond a length of 1.4.
    EXPECT_FALSE(world.Raycast(glm::vec3(0), glm::vec3(1, 0, 0), hit, 1.4f)) << "too short";
    // A zero vector cannot be normalized; the query has to answer with a miss.
    EXPECT_FALSE(world.Raycast(glm::vec3(0), glm::vec3(0), hit, 100.0f)) << "no direction";
    EXPECT_FALSE(world.Raycast(glm::vec3(0), glm::vec3(0, 1, 0), hit)) << "nothing above";
}

TEST(PhysicsWorldQueries, ASphereSweepReportsEveryColliderAlongItsLineNearestFirst) {
    PhysicsWorld world;
    std::vector<ColliderId> inLine;
    for (int i = 24; i >= 0; --i) { // created far to near, so slot order is not distance order
        // The loop goes from x = 50 down to x = 2, and inserting at the front leaves inLine[0] as
        // the box at x = 2, so the list reads nearest first.
        inLine.insert(inLine.begin(), world.CreateCollider(Box(glm::vec3(1.0f)), At(2.0f + 2.0f * i, 0, 0)));
    }
    // Its near side is at z = 2.5, far outside the swept radius of 0.3.
    world.CreateCollider(Box(glm::vec3(1.0f)), At(10, 0, 3)); // beside the line
    world.CreateCollider(Box(glm::vec3(1.0f)), At(-4, 0, 0)); // behind the start

    std::array<PhysicsHit, 30> roomy;
    ASSERT_EQ(world.SphereCastNonAlloc(glm::vec3(0), 0.3f, glm::vec3(1, 0, 0), roomy, 100.0f), 25);
    for (int i = 0; i < 25; ++i) {
        EXPECT_EQ(roomy[i].collider, inLine[i]) << "hit " << i;
        // Distance is how far the sphere's centre travels, while the point lies on the box. For i
        // = 0 the face is at 2 - 0.5 = 1.5, so the centre stops at 1.5 - 0.3 = 1.2.
        EXPECT_NEAR(roomy[i].distance, 2.0f + 2.0f * i - 0.5f - 0.3f, 1e-2f) << "hit " << i;
        EXPECT_NEAR(roomy[i].normal.x, -1.0f, 1e-3f) << "hit " << i;
        EXPECT_NEAR(roomy[i].point.x, 2.0f + 2.0f * i - 0.5f, 1e-2f) << "hit " << i;
    }

    std::array<PhysicsHit, 20> buffer;
    // With 25 boxes in line and 20 slots, the count is what was written, not what was hit. The far
    // boxes were created first, so keeping the first 20 in creation order would give the wrong
    // ones.
    ASSERT_EQ(world.SphereCastNonAlloc(glm::vec3(0), 0.3f, glm::vec3(1, 0, 0), buffer, 100.0f), 20);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(buffer[i].collider, inLine[i]) << "a full buffer keeps the nearest; hit " << i;
    }
}

TEST(PhysicsWorldQueries, WhatTheSphereOverlapsAtTheStartIsListedFirstByTheSweepAndSkippedByTheSingleCast) {
    PhysicsWorld world;
    // Created before the surrounding sphere, so creation order cannot be what puts that sphere
    // first.
    ColliderId ahead = world.CreateCollider(Box(glm::vec3(1.0f)), At(5, 0, 0));
    ColliderId around = world.CreateCollider(Sphere(1.0f), At(0, 0, 0));

    std::array<PhysicsHit, 4> hits;
    ASSERT_EQ(world.SphereCastNonAlloc(glm::vec3(0), 0.5f, glm::vec3(1, 0, 0), hits, 10.0f), 2);
    EXPECT_EQ(hits[0].collider, around);
    // A collider already overlapped at the start has no surface to report: distance is exactly 0
    // and the normal is the sweep direction reversed.
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, glm::vec3(0));
    EXPECT_EQ(hits[0].normal, glm::vec3(-1, 0, 0));
    EXPECT_EQ(hits[1].collider, ahead);

    PhysicsHit hit;
    ASSERT_TRUE(world.SphereCast(glm::vec3(0), 0.5f, glm::vec3(1, 0, 0), hit, 10.0f));
    EXPECT_EQ(hit.collider, ahead);
    // The box face is at 4.5 and the sphere's radius is 0.5, so the centre travels 4.0.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-2f);
}

TEST(PhysicsWorldQueries, ARotatedBoxOverlapReachesWhatOnlyTheRotatedBoxCovers) {
    PhysicsWorld world;
    // Turned 45 degrees about Y, a unit box reaches x = 1.41 on the axis but not its old corners.
    ColliderId onTheAxis = world.CreateCollider(Sphere(0.05f), At(1.3f, 0, 0));
    // Upright, the box ends at 1 on x and z and holds (0.9, 0.9). Turned, it covers |x| + |z| up
    // to 1.41, and 0.9 + 0.9 = 1.8 lies outside.
    ColliderId inTheOldCorner = world.CreateCollider(Sphere(0.05f), At(0.9f, 0, 0.9f));
    glm::quat turned = glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0));

    std::array<ColliderId, 4> found;
    ASSERT_EQ(world.OverlapBoxNonAlloc(glm::vec3(0), glm::vec3(1), found, turned), 1);
    EXPECT_EQ(found[0], onTheAxis);
    // Without a rotation argument the box is upright, and the two answers swap.
    ASSERT_EQ(world.OverlapBoxNonAlloc(glm::vec3(0), glm::vec3(1), found), 1);
    EXPECT_EQ(found[0], inTheOldCorner);
}

TEST(PhysicsWorldQueries, OverlapsListEachColliderOnceAndAFullBufferKeepsTheFirstFound) {
    PhysicsWorld world;
    BodyId body = world.CreateBody(Kinematic(), At(0, 0, 0));
    for (int i = 0; i < 6; ++i) {
        // Six colliders share one body, so a query that reported bodies, or one collider per body,
        // would come up short of the ten expected.
        world.CreateCollider(Box(glm::vec3(0.5f)), At(static_cast<float>(i) - 2.5f, 0, 0), body);
    }
    for (int i = 0; i < 4; ++i) {
        world.CreateCollider(Sphere(0.3f), At(static_cast<float>(i) - 1.5f, 0, 2));
    }
    std::array<ColliderId, 16> roomy;
    int count = world.OverlapSphereNonAlloc(glm::vec3(0), 10.0f, roomy);
    ASSERT_EQ(count, 10);
    // Kept in the order found, because the small buffer is compared with it below. Only the copy
    // is sorted, since adjacent_find sees duplicates only when they are neighbours.
    std::vector<ColliderId> all(roomy.begin(), roomy.begin() + count);
    auto sorted = SortedByIndex(all);
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a collider listed twice";

    std::array<ColliderId, 3> small;
    ASSERT_EQ(world.OverlapSphereNonAlloc(glm::vec3(0), 10.0f, small), 3);
    // The same query on an unchanged world must find colliders in the same order, so three slots
    // hold the first three of the ten.
    EXPECT_TRUE(std::equal(small.begin(), small.end(), all.begin()));
}

TEST(PhysicsWorldQueries, ShapesHaveTheirSizeCentreScaleAndDirection) {
    struct Case {
        const char* what;
        ColliderDesc desc;
        float rayX;             // a ray straight down from (rayX, 5, 0)
        float expectedDistance; // negative: misses
    };
    // Works on its own copy of the description, so calls can be nested inside a table row.
    auto scaled = [](ColliderDesc desc, glm::vec3 scale) {
        desc.scale = scale;
        return desc;
    };
    auto centred = [](ColliderDesc desc, glm::vec3 center) {
        desc.center = center;
        return desc;
    };
    // The ray starts at y = 5, so a hit's distance is 5 minus the height of the surface under it.
    // The raised box has its centre scaled too: centre y = 2, half height 1, top 3, distance 2. A
    // capsule's height includes its caps, so height 2 along Y tops out at 1. Along X with radius
    // 0.25 the cap's centre is at x = 0.75, so a ray at 0.8 is 0.05 off it and meets the cap at
    // sqrt(0.0625 - 0.0025).
    const Case cases[] = {
        {"wide box", Box(glm::vec3(2, 1, 1)), 0.9f, 4.5f},
        {"wide box, past its end", Box(glm::vec3(2, 1, 1)), 1.1f, -1},
        {"box raised and doubled", scaled(centred(Box(glm::vec3(1)), glm::vec3(0, 1, 0)), glm::vec3(2)), 0.0f,
         2.0f},
        {"sphere takes the largest scale", scaled(Sphere(0.5f), glm::vec3(1, 3, 1)), 0.0f, 3.5f},
        {"capsule along Y", Capsule(0.25f, 2.0f, 1), 0.0f, 4.0f},
        {"capsule along Y, beside it", Capsule(0.25f, 2.0f, 1), 0.8f, -1},
        {"capsule along X, over its cap", Capsule(0.25f, 2.0f, 0), 0.8f, 5.0f - std::sqrt(0.0625f - 0.0025f)},
        {"capsule shorter than wide is a sphere", Capsule(0.5f, 0.2f, 1), 0.0f, 4.5f},
    };
    for (const Case& c : cases) {
        // A new world for each row, so no earlier shape can catch the ray.
        PhysicsWorld world;
        world.CreateCollider(c.desc, At(0, 0, 0));
        PhysicsHit hit;
        bool hits = world.Raycast(glm::vec3(c.rayX, 5, 0), glm::vec3(0, -1, 0), hit, 10.0f);
        if (c.expectedDistance < 0) {
            EXPECT_FALSE(hits) << c.what;
        } else {
            ASSERT_TRUE(hits) << c.what;
            EXPECT_NEAR(hit.distance, c.expectedDistance, 1e-2f) << c.what;
        }
    }
}

TEST(PhysicsWorldQueries, QueriesSeeCollidersWhereTheyWereLastPlaced) {
    PhysicsWorld world;
    ColliderId moving = world.CreateCollider(Sphere(0.5f), At(0, 0, 0));
    BodyId body = world.CreateBody(Kinematic(), At(0, 0, 10));
    // An identity pose puts the collider right at its body, so it should follow wherever the body
    // is placed.
    ColliderId onBody = world.CreateCollider(Sphere(0.5f), Pose{}, body);
    world.SetColliderPose(moving, At(20, 0, 0));
    // No Simulate follows: both moves, one of a lone collider and one through a body, must show in
    // the very next query.
    world.SetBodyPose(body, At(-20, 0, 0));

    std::array<ColliderId, 4> found;
    // The first sphere began here, so a hit would mean that its old place is still being searched.
    EXPECT_EQ(world.OverlapSphereNonAlloc(glm::vec3(0), 1.0f, found), 0);
    ASSERT_EQ(world.OverlapSphereNonAlloc(glm::vec3(20, 0, 0), 1.0f, found), 1);
    EXPECT_EQ(found[0], moving);
    ASSERT_EQ(world.OverlapSphereNonAlloc(glm::vec3(-20, 0, 0), 1.0f, found), 1);
    EXPECT_EQ(found[0], onBody);
}

TEST(PhysicsWorldQueries, BoundsFollowTheShapeAndAreEmptyWhileDisabled) {
    PhysicsWorld world;
    ColliderId box = world.CreateCollider(Box(glm::vec3(2, 4, 6)), At(1, 2, 3));
    Bounds bounds = world.ColliderBounds(box);
    EXPECT_NEAR(glm::length(bounds.center - glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
    // Box takes full sizes and extents are half of them: (2, 4, 6) gives (1, 2, 3).
    EXPECT_NEAR(glm::length(bounds.extents - glm::vec3(1, 2, 3)), 0.0f, 1e-3f);

    world.SetColliderEnabled(box, false);
    EXPECT_EQ(world.ColliderBounds(box).extents, glm::vec3(0));
}

} // namespace
} // namespace Quillon
