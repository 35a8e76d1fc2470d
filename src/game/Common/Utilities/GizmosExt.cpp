/*
 * Draws wire shapes by passing each call on to DebugExt with one shared colour added. That colour
 * is white until set and is read at each draw, so a colour set by one caller stays in force for
 * the next.
 */
#include "game/Common/Utilities/GizmosExt.h"

#include "game/Common/Utilities/DebugExt.h"

namespace Quillon {

namespace {
// A function-local static is built on first use, so a static initialiser in another file can
// already call this.
Color& GizmoColor() {
    static Color color = Color::white();
    return color;
}
} // namespace

const Color& GizmosExt::color() {
    return GizmoColor();
}

void GizmosExt::color(const Color& value) {
    GizmoColor() = value;
}

void GizmosExt::DrawWireBox(const glm::vec3& center, const glm::vec3& size, const glm::quat& rotation) {
    DebugExt::DrawBox(center, size, rotation, GizmoColor());
}

void GizmosExt::DrawWireCross(const glm::vec3& position, float size) {
    DebugExt::DrawCross(position, size, GizmoColor());
}

void GizmosExt::DrawWireCircle(const glm::vec3& center, const glm::vec3& normal, float radius) {
    DebugExt::DrawCircle(center, normal, radius, GizmoColor());
}

void GizmosExt::DrawWireCircleSegment(const glm::vec3& center, const glm::vec3& normal, const glm::vec3& from,
                                      float angle, float radius) {
    DebugExt::DrawCircleSegment(center, normal, from, angle, radius, GizmoColor());
}

} // namespace Quillon
