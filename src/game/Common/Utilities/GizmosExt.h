#pragma once

#include "platform/reflect/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

// The DebugExt shapes in the current gizmo colour, for views that outline their areas (detection
// spheres, damage boxes) while the game is developed.
class GizmosExt {
public:
    GizmosExt() = delete;

    static const Color& color();
    static void color(const Color& value);

    static void DrawWireBox(const glm::vec3& center, const glm::vec3& size,
                            const glm::quat& rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    static void DrawWireCross(const glm::vec3& position, float size);
    static void DrawWireCircle(const glm::vec3& center, const glm::vec3& normal, float radius);
    static void DrawWireCircleSegment(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& from,
                                      float angle, float radius);
};

} // namespace Quillon
