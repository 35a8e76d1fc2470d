#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillon {

namespace internal {
class NavWorldCore;
}

// A box that closes the navmesh under it while enabled (a gate, a barricade). The bake gives the
// box polygons of their own, so closing it never closes the ground around it; an obstacle made or
// moved after the bake takes effect with the next bake.
class NavObstacle {
public:
    NavObstacle(const NavObstacle&) = delete;
    NavObstacle& operator=(const NavObstacle&) = delete;

    glm::vec3 center() const { return _center; }
    void center(glm::vec3 value) { _center = value; }
    glm::vec3 size() const { return _size; }
    void size(glm::vec3 value) { _size = value; }
    glm::quat rotation() const { return _rotation; }
    void rotation(glm::quat value) { _rotation = value; }

    bool enabled() const { return _enabled; }
    void enabled(bool value);

    // The polygons the last bake gave this obstacle.
    std::size_t polygonCount() const { return _polygons.size(); }

private:
    friend class internal::NavWorldCore;
    explicit NavObstacle(internal::NavWorldCore& world) : _world(&world) {}

    internal::NavWorldCore* _world;
    glm::vec3 _center{0.0f};
    glm::vec3 _size{1.0f};
    glm::quat _rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool _enabled = true;
    std::vector<std::uint32_t> _polygons;
};

} // namespace Quillon
