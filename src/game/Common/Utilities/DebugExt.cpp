/*
 * Breaks wireframe shapes into straight lines for DebugDraw. Boxes and crosses are computed
 * directly, while circles and circle segments first turn their normal into a unit axis, pick a
 * start direction across it and then share DrawArc. Keeping both vectors at unit length and at
 * right angles is what makes the arc round and of the requested radius.
 */
#include "game/Common/Utilities/DebugExt.h"

#include "platform/render/DebugDraw.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillon {

namespace {

// The threshold avoids dividing by a length of zero or nearly zero, which would give unusable
// directions.
glm::vec3 UnitOr(const glm::vec3& v, const glm::vec3& fallback) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : fallback;
}

// A unit vector across `normal` (a unit vector): `hint` with its part along the normal taken out,
// or some other direction across it when `hint` runs along the normal.
glm::vec3 Across(const glm::vec3& normal, const glm::vec3& hint) {
    const glm::vec3 flat = hint - normal * glm::dot(hint, normal);
    if (glm::length(flat) > 1e-6f) {
        return glm::normalize(flat);
    }
    // Takes a world axis that cannot run along the normal: x normally, but z once the normal leans
    // close to x. For the normal (1, 0, 0) the result is (0, 0, 1).
    const glm::vec3 other = std::abs(normal.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
    return glm::normalize(other - normal * glm::dot(other, normal));
}

// The arc from `start` turning `angle` radians about `normal`, both unit vectors across each other.
void DrawArc(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& start, float angle,
             float radius, const Color& color, int segments) {
    // start and side span the circle's plane, so cos and sin of the angle give a point on it. With
    // normal (0, 1, 0) and start (1, 0, 0), side is (0, 0, -1), which is where a quarter turn
    // ends.
    const glm::vec3 side = glm::cross(normal, start);
    auto pointAt = [&](float a) { return center + (start * std::cos(a) + side * std::sin(a)) * radius; };
    glm::vec3 previous = pointAt(0.0f);
    for (int i = 1; i <= segments; ++i) {
        const glm::vec3 next = pointAt(angle * static_cast<float>(i) / static_cast<float>(segments));
        DebugDraw::DrawLine(previous, next, color);
        previous = next;
    }
}

} // namespace

void DebugExt::DrawBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation,
                       const Color& color) {
    const glm::vec3 half = size * 0.5f;
    std::array<glm::vec3, 8> corners;
    // Bits 0, 1 and 2 of the index choose the positive side on x, y and z: corner 5 (binary 101)
    // lies at +x, -y, +z. The rotation applies before the center is added, so the box turns about
    // its own middle.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 local((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y,
                              (i & 4) ? half.z : -half.z);
        corners[static_cast<std::size_t>(i)] = center + rotation * local;
    }
    // Corners whose indices differ in one bit share an edge.
    for (int i = 0; i < 8; ++i) {
        for (int bit : {1, 2, 4}) {
            // Starting only from the corner with the bit clear draws each edge once: 8 corners
            // times 3 bits, halved, gives 12 lines.
            if ((i & bit) == 0) {
                DebugDraw::DrawLine(corners[static_cast<std::size_t>(i)],
                                    corners[static_cast<std::size_t>(i | bit)], color);
            }
        }
    }
}

void DebugExt::DrawCross(const glm::vec3& position, float size, const Color& color) {
    const float half = size * 0.5f;
    for (const glm::vec3 axis : {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)}) {
        DebugDraw::DrawLine(position - axis * half, position + axis * half, color);
    }
}

void DebugExt::DrawCircle(const glm::vec3& center, const glm::vec3& normal, float radius, const Color& color,
                          int segments) {
    const glm::vec3 axis = UnitOr(normal, glm::vec3(0, 1, 0));
    // Any start direction would do for a full turn; x is the hint, and Across replaces it when the
    // normal runs along x.
    DrawArc(center, axis, Across(axis, glm::vec3(1, 0, 0)), glm::two_pi<float>(), radius, color,
            std::max(segments, 3));
}

void DebugExt::DrawCircleSegment(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& from,
                                 float angle, float radius, const Color& color, int segments) {
    const glm::vec3 axis = UnitOr(normal, glm::vec3(0, 1, 0));
    // from is flattened into the circle's plane, so it needs neither unit length nor a right angle
    // to the normal.
    const glm::vec3 start = Across(axis, from);
    const float radians = glm::radians(angle);
    DrawArc(center, axis, start, radians, radius, color, std::max(segments, 1));
    // The same formula as DrawArc's last point, so the closing radius meets the end of the arc. A
    // negative angle turns the other way.
    const glm::vec3 end = start * std::cos(radians) + glm::cross(axis, start) * std::sin(radians);
    DebugDraw::DrawLine(center, center + start * radius, color);
    DebugDraw::DrawLine(center, center + end * radius, color);
}

} // namespace Quillon
