/*
 * Counts heap allocations around repeated queries on a small row of boxes. Each case runs once to
 * warm up and then a hundred times more, and the allocation count must not move in between.
 */
#include "PhysicsTestSupport.h"

#include "support/CountingAllocator.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace Quillon::Testing {
namespace {

// Systems query every step for thousands of bodies: once warmed up, a query takes nothing from the
// heap.
TEST(PhysicsQueryAllocation, WarmedUpQueriesAllocateNothing) {
    PhysicsWorld world;
    for (int i = 0; i < 8; ++i) {
        world.CreateCollider(Box(glm::vec3(0.5f)), At(static_cast<float>(i) - 4.0f, 0, 0));
    }
    PhysicsHit hit;
    std::array<ColliderId, 16> colliders;
    struct Case {
        const char* name;
        std::function<int()> query;
    };
    // The std::function objects may allocate when built, so the table is finished before counting
    // starts.
    const std::vector<Case> cases{
        {"Raycast",
         [&] {
             return world.Raycast({-9, 0, 0}, {1, 0, 0}, hit, 20.0f) ? 1 : 0;
         }},
        {"SphereCast",
         [&] {
             return world.SphereCast({-9, 0, 0}, 0.2f, {1, 0, 0}, hit, 20.0f) ? 1 : 0;
         }},
        {"OverlapBoxNonAlloc",
         [&] {
             return world.OverlapBoxNonAlloc(glm::vec3(0), glm::vec3(5), colliders, glm::quat(1, 0, 0, 0));
         }},
        {"OverlapSphereNonAlloc", [&] { return world.OverlapSphereNonAlloc(glm::vec3(0), 5.0f, colliders); }},
    };
    for (const Case& c : cases) {
        // This call has two jobs: it lets buffers that grow on first use do so, and it proves that
        // the query has real hits to handle, since one that finds nothing could pass trivially.
        EXPECT_GT(c.query(), 0) << c.name << " finds something";
        const long before = AllocationCount();
        for (int i = 0; i < 100; ++i) {
            c.query();
        }
        EXPECT_EQ(AllocationCount() - before, 0) << c.name;
    }
}

} // namespace
} // namespace Quillon::Testing
