#pragma once

#include "platform/navigation/NavigationWorld.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <vector>

// Small purpose-made levels: a 40 x 40 m ground around the origin with solid walls on it.
namespace Quillon::Testing {

struct WallBox {
    glm::vec3 center;
    glm::vec3 size;

    bool Contains(glm::vec3 p) const {
        return std::abs(p.x - center.x) < size.x * 0.5f && std::abs(p.z - center.z) < size.z * 0.5f;
    }
};

inline NavMeshBuildSource Ground(float side = 40.0f) {
    return {NavMeshSourceShape::Plane, NavMeshSourceKind::Walkable, glm::mat4(1.0f), glm::vec3{0.0f},
            glm::vec3{side, 0.0f, side}};
}

inline NavMeshBuildSource Solid(const WallBox& wall) {
    return {NavMeshSourceShape::Box, NavMeshSourceKind::Solid, glm::translate(glm::mat4(1.0f), wall.center),
            glm::vec3{0.0f}, wall.size};
}

// A wall across the middle with a way round at both ends.
inline const WallBox kMiddleWall{{0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 24.0f}};

// A barrier from edge to edge with one 4 m gap at z = 0.
inline const WallBox kBarrierNorth{{0.0f, 1.0f, 11.0f}, {2.0f, 2.0f, 18.0f}};
inline const WallBox kBarrierSouth{{0.0f, 1.0f, -11.0f}, {2.0f, 2.0f, 18.0f}};
inline const WallBox kGap{{0.0f, 1.0f, 0.0f}, {2.0f, 2.0f, 4.0f}};

inline std::vector<NavMeshBuildSource> WallLevel() {
    return {Ground(), Solid(kMiddleWall)};
}
inline std::vector<NavMeshBuildSource> BarrierLevel() {
    return {Ground(), Solid(kBarrierNorth), Solid(kBarrierSouth)};
}

// Whether a straight segment crosses a box seen from above (sampled finely enough for the tests).
inline bool SegmentEntersBox(glm::vec3 a, glm::vec3 b, const WallBox& box) {
    for (int i = 0; i <= 200; ++i) {
        if (box.Contains(a + (b - a) * (static_cast<float>(i) / 200.0f))) {
            return true;
        }
    }
    return false;
}

inline bool PathEntersBox(const NavMeshPath& path, const WallBox& box) {
    for (std::size_t i = 1; i < path.corners().size(); ++i) {
        if (SegmentEntersBox(path.corners()[i - 1], path.corners()[i], box)) {
            return true;
        }
    }
    return false;
}

constexpr float kFrame = 1.0f / 60.0f;

} // namespace Quillon::Testing
