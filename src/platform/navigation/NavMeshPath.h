#pragma once

#include <glm/vec3.hpp>

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

namespace Quillon {

enum class NavMeshPathStatus {
    PathComplete, // the path reaches the requested point
    PathPartial,  // the path ends at the reachable point nearest to the requested one
    PathInvalid,  // no path: the start is off the mesh, or there is no mesh
};

// A navigation path as a value: the corner points an agent walks through, start to end.
class NavMeshPath {
public:
    NavMeshPath() = default;
    NavMeshPath(std::vector<glm::vec3> corners, NavMeshPathStatus status)
        : _corners(std::move(corners)), _status(status) {}

    const std::vector<glm::vec3>& corners() const { return _corners; }
    NavMeshPathStatus status() const { return _status; }

    // Copies as many corners as fit and returns how many were written.
    std::size_t GetCornersNonAlloc(std::span<glm::vec3> results) const;

    // Empties the path; an empty path is invalid.
    void ClearCorners();

    // Sum of the lengths of the segments between the corners.
    float length() const;

    void Assign(std::vector<glm::vec3> corners, NavMeshPathStatus status);

    bool operator==(const NavMeshPath&) const = default;

private:
    std::vector<glm::vec3> _corners;
    NavMeshPathStatus _status = NavMeshPathStatus::PathInvalid;
};

const char* ToString(NavMeshPathStatus status);

} // namespace Quillon
