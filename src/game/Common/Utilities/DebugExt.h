#pragma once

#include "platform/reflect/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

// Debug-line shapes for development, drawn through DebugDraw (the renderer shows them; headless
// they wait in DebugDraw's list).
class DebugExt {
public:
    static constexpr int kCircleSegments = 24;

    DebugExt() = delete;

    // The 12 edges of a box of full size `size` around `center`, turned by `rotation`.
    static void DrawBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation,
                        const Color& color);
    // Three lines of length `size` through `position`, one along each world axis.
    static void DrawCross(const glm::vec3& position, float size, const Color& color);
    // A circle in the plane across `normal` (up when zero), as `segments` lines (at least 3).
    static void DrawCircle(const glm::vec3& center, const glm::vec3& normal, float radius, const Color& color,
                           int segments = kCircleSegments);
    // A slice of a circle: the arc from direction `from` turning `angle` degrees about `normal`
    // (counter-clockwise seen from the normal's tip) as `segments` lines (at least 1), and the two
    // radii that close it. A `from` along the normal starts from a direction across it.
    static void DrawCircleSegment(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& from,
                                  float angle, float radius, const Color& color,
                                  int segments = kCircleSegments);
};

} // namespace Quillon
