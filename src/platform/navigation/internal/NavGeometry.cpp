/*
 * Turns boxes and quads into triangle lists for the bake and reduces point sets to convex
 * footprints seen from above. Triangles are appended to flat arrays, three floats a vertex and
 * three indices a triangle, and wound by comparing their normal with a wanted direction. The
 * footprint functions ignore y and share Cross2 for their turn tests, so the hull's winding is the
 * one IsInsideConvex expects.
 */
#include "platform/navigation/internal/NavGeometry.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon::internal {

namespace {

// Positive when o, a, b turn from x towards z: (0,0), (1,0), (0,1) in x and z gives 1. Zero means
// they lie on one line.
float Cross2(glm::vec3 o, glm::vec3 a, glm::vec3 b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

void AppendTriangle(glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward, std::vector<float>& vertices,
                    std::vector<int>& triangles) {
    // Swapping two corners flips the normal. For (0,0,0), (1,0,0), (0,0,1) it is (0,-1,0), so with
    // outward pointing up b and c trade places.
    if (glm::dot(glm::cross(b - a, c - a), outward) < 0.0f) {
        std::swap(b, c);
    }
    const int first = static_cast<int>(vertices.size() / 3);
    for (glm::vec3 v : {a, b, c}) {
        vertices.insert(vertices.end(), {v.x, v.y, v.z});
    }
    triangles.insert(triangles.end(), {first, first + 1, first + 2});
}

} // namespace

std::array<glm::vec3, 8> BoxCorners(const glm::mat4& transform, glm::vec3 center, glm::vec3 size) {
    std::array<glm::vec3, 8> corners;
    const glm::vec3 half = size * 0.5f;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the signs, so corner 5 (binary 101) is +x, -y, +z. AppendBoxTriangles
        // relies on this order.
        const glm::vec3 local = center + glm::vec3{(i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                                                   (i & 4) ? half.z : -half.z};
        corners[i] = glm::vec3(transform * glm::vec4(local, 1.0f));
    }
    return corners;
}

void AppendBoxTriangles(const std::array<glm::vec3, 8>& corners, std::vector<float>& vertices,
                        std::vector<int>& triangles) {
    glm::vec3 middle{0.0f};
    for (glm::vec3 c : corners) {
        middle += c * 0.125f;
    }
    // Corner i has bit 0 for +x, bit 1 for +y, bit 2 for +z; each face fixes one bit.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            std::array<glm::vec3, 4> face;
            int n = 0;
            for (int i = 0; i < 8; ++i) {
                // For axis 1 and side 1 this picks corners 2, 3, 6, 7, giving the triangles 2 3 7
                // and 2 7 6.
                if (((i >> axis) & 1) == side) {
                    face[n++] = corners[i];
                }
            }
            // Face corners come as a 2x2 grid: 0 1 / 2 3, so the quad is 0 1 3 2.
            const glm::vec3 faceMiddle = (face[0] + face[1] + face[2] + face[3]) * 0.25f;
            // Taken from the transformed corners, so a mirroring transform still gets outward
            // normals.
            const glm::vec3 outward = faceMiddle - middle;
            AppendTriangle(face[0], face[1], face[3], outward, vertices, triangles);
            AppendTriangle(face[0], face[3], face[2], outward, vertices, triangles);
        }
    }
}

void AppendQuadTriangles(const std::array<glm::vec3, 4>& corners, glm::vec3 up, std::vector<float>& vertices,
                         std::vector<int>& triangles) {
    // The corners must go round the quad's edge, since the split runs from corner 0 to corner 2.
    AppendTriangle(corners[0], corners[1], corners[2], up, vertices, triangles);
    AppendTriangle(corners[0], corners[2], corners[3], up, vertices, triangles);
}

std::vector<glm::vec3> FootprintHull(const std::vector<glm::vec3>& points) {
    std::vector<glm::vec3> sorted;
    sorted.reserve(points.size());
    for (glm::vec3 p : points) {
        sorted.push_back({p.x, 0.0f, p.z});
    }
    std::sort(sorted.begin(), sorted.end(),
              [](glm::vec3 a, glm::vec3 b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // With y dropped, an upright box's eight corners become four; unique needs the sort because it
    // only removes neighbours.
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    if (sorted.size() < 3) {
        return sorted;
    }
    // Andrew's monotone chain.
    std::vector<glm::vec3> hull(sorted.size() * 2);
    std::size_t k = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // Zero counts as a wrong turn, so points along a straight edge are dropped.
        while (k >= 2 && Cross2(hull[k - 2], hull[k - 1], sorted[i]) <= 0.0f) {
            --k;
        }
        hull[k++] = sorted[i];
    }
    // The way back builds the other chain; `lower` keeps it from removing points of the first one.
    for (std::size_t i = sorted.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && Cross2(hull[k - 2], hull[k - 1], sorted[i - 1]) <= 0.0f) {
            --k;
        }
        hull[k++] = sorted[i - 1];
    }
    // The last point repeats the first. Points all on one line end up as two, which IsInsideConvex
    // rejects.
    hull.resize(k - 1);
    return hull;
}

bool IsInsideConvex(const std::vector<glm::vec3>& footprint, glm::vec3 point) {
    if (footprint.size() < 3) {
        return false;
    }
    for (std::size_t i = 0; i < footprint.size(); ++i) {
        // Only a negative turn rejects, so a point on the edge counts as inside.
        if (Cross2(footprint[i], footprint[(i + 1) % footprint.size()], point) < 0.0f) {
            return false;
        }
    }
    return true;
}

bool KeepsUpVertical(const glm::mat4& transform) {
    const glm::vec3 up = glm::vec3(transform * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
    const float length = glm::length(up);
    // Dividing by the length makes the tolerance independent of scale. A zero scale stops before
    // the division, and an upside-down transform fails on up.y.
    return length > 0.0f && std::abs(up.x) / length < 1e-4f && std::abs(up.z) / length < 1e-4f && up.y > 0.0f;
}

} // namespace Quillon::internal
