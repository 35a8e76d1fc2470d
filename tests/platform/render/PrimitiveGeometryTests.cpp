/*
 * Builds the geometry of each primitive mesh in its near and far detail and checks the numbers
 * that drawing and scaling rely on. Cases pairs every primitive with both details, and the size
 * and winding tests walk that list. One test compares triangle counts between the details, one
 * checks extent, centring and index range, and one checks the winding and the normals. Failures
 * name the mesh and mark the far detail, since many cases share each check.
 */
#include "platform/render/PrimitiveGeometry.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

namespace Quillon {
namespace {

// The name is only there to label failures.
struct PrimitiveCase {
    PrimitiveMesh mesh;
    const char* name;
    glm::vec3 size; // the extent the templates scale from
};

// Cylinder and capsule are two units high where the others are one, and the plane has no height at
// all. A template's scale multiplies these extents, so changing one here means that placed objects
// change size too.
const PrimitiveCase kPrimitives[] = {
    {PrimitiveMesh::Box, "Box", {1, 1, 1}},           {PrimitiveMesh::Sphere, "Sphere", {1, 1, 1}},
    {PrimitiveMesh::Cylinder, "Cylinder", {1, 2, 1}}, {PrimitiveMesh::Capsule, "Capsule", {1, 2, 1}},
    {PrimitiveMesh::Plane, "Plane", {1, 0, 1}},       {PrimitiveMesh::Cone, "Cone", {1, 1, 1}},
};

// Every mesh in both details.
std::vector<std::pair<PrimitiveCase, MeshDetail>> Cases() {
    std::vector<std::pair<PrimitiveCase, MeshDetail>> cases;
    for (const PrimitiveCase& c : kPrimitives) {
        cases.emplace_back(c, MeshDetail::Near);
        cases.emplace_back(c, MeshDetail::Far);
    }
    return cases;
}

TEST(PrimitiveGeometry, TheFarDetailOfRoundMeshesHasFewerTriangles) {
    for (const PrimitiveCase& c : kPrimitives) {
        const std::size_t near = BuildPrimitiveGeometry(c.mesh, MeshDetail::Near).indices.size();
        const std::size_t far = BuildPrimitiveGeometry(c.mesh, MeshDetail::Far).indices.size();
        // Boxes and planes have no curve to simplify, so both details must have the same number of
        // indices.
        if (c.mesh == PrimitiveMesh::Box || c.mesh == PrimitiveMesh::Plane) {
            EXPECT_EQ(far, near) << c.name;
        } else {
            // Indices come three to a triangle, so comparing index counts compares triangle
            // counts: 600 near indices would allow at most 300 far ones.
            EXPECT_LE(far * 2, near) << c.name << ": at most half the triangles";
        }
    }
}

TEST(PrimitiveGeometry, EveryMeshIsCentredAndHasTheDocumentedSize) {
    for (const auto& [c, detail] : Cases()) {
        const MeshGeometry geometry = BuildPrimitiveGeometry(c.mesh, detail);
        ASSERT_FALSE(geometry.indices.empty()) << c.name << (detail == MeshDetail::Far ? " (far)" : "");
        // Both corners start at the opposite extreme, so the first vertex replaces them. The upper
        // one needs lowest(), as min() of a float is the smallest positive value and would hide a
        // mesh lying wholly below zero.
        glm::vec3 low(std::numeric_limits<float>::max());
        glm::vec3 high(std::numeric_limits<float>::lowest());
        for (const auto& vertex : geometry.vertices) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(high[axis] - low[axis], c.size[axis], 1e-3f)
                << c.name << (detail == MeshDetail::Far ? " (far)" : "") << " axis " << axis;
            // The sum of both ends is zero only when they lie equally far from the origin: a
            // cylinder from -1 to 1 in height gives a size of 2 and a sum of 0.
            EXPECT_NEAR(high[axis] + low[axis], 0.0f, 1e-3f)
                << c.name << (detail == MeshDetail::Far ? " (far)" : "") << " is off centre on axis " << axis;
        }
        for (std::uint32_t index : geometry.indices) {
            // An index equal to the vertex count is already out of range, hence the strict
            // comparison.
            ASSERT_LT(index, geometry.vertices.size())
                << c.name << (detail == MeshDetail::Far ? " (far)" : "");
        }
    }
}

// Back faces are culled: a triangle wound against its normal would vanish when seen from outside,
// and a normal pointing inwards would light the wrong side.
TEST(PrimitiveGeometry, TrianglesWindCounterClockwiseSeenFromOutsideWithOutwardUnitNormals) {
    for (const auto& [c, detail] : Cases()) {
        const MeshGeometry geometry = BuildPrimitiveGeometry(c.mesh, detail);
        // Counted over the whole mesh and checked once after the loops, so a mesh that is inside
        // out gives one failure instead of one per triangle.
        int wrongWinding = 0;
        int inwardNormals = 0;
        for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
            const auto& a = geometry.vertices[geometry.indices[i]];
            const auto& b = geometry.vertices[geometry.indices[i + 1]];
            const auto& d = geometry.vertices[geometry.indices[i + 2]];
            // The cross product points towards the side from which a, b, d run counter-clockwise,
            // so it must agree with the outward normals. For a = (0,0,0), b = (1,0,0), d = (0,1,0)
            // it is (0,0,1).
            const glm::vec3 face = glm::cross(b.position - a.position, d.position - a.position);
            if (glm::length(face) < 1e-9f) {
                continue; // a sliver at a pole
            }
            // The sum is left unnormalised because only the sign of the dot product counts.
            const glm::vec3 normal = a.normal + b.normal + d.normal;
            if (glm::dot(face, normal) <= 0.0f) {
                ++wrongWinding;
            }
        }
        for (const auto& vertex : geometry.vertices) {
            EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-4f)
                << c.name << (detail == MeshDetail::Far ? " (far)" : "");
            // Every mesh is convex around its centre (the plane: its normal is up).
            if (c.mesh != PrimitiveMesh::Plane && glm::dot(vertex.normal, vertex.position) < -1e-4f) {
                ++inwardNormals;
            }
        }
        EXPECT_EQ(wrongWinding, 0) << c.name << (detail == MeshDetail::Far ? " (far)" : "");
        EXPECT_EQ(inwardNormals, 0) << c.name << (detail == MeshDetail::Far ? " (far)" : "");
    }
}

} // namespace
} // namespace Quillon
