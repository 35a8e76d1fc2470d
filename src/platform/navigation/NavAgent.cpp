/*
 * Holds one agent's path, request and position, and leaves the work on the mesh to its world:
 * placing the agent, clearing or joining a path, and computing one. SetDestination only marks a
 * request as pending, while SetPath installs its corners at once. While a request is pending, the
 * destination and remaining distance answer for it and not for the corners still stored.
 */
#include "platform/navigation/NavAgent.h"

#include "platform/navigation/internal/NavWorldCore.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Quillon {

void NavAgent::enabled(bool value) {
    // Setting the current value again must not reach ClearPath, or it would drop the path being
    // walked.
    if (value == _enabled) {
        return;
    }
    _enabled = value;
    _world->ClearPath(*this);
    _world->Place(*this);
}

void NavAgent::position(glm::vec3 value) {
    _position = value;
    _world->Place(*this);
}

bool NavAgent::Warp(glm::vec3 position) {
    _position = position;
    _world->ClearPath(*this);
    _world->Place(*this);
    return isOnNavMesh();
}

bool NavAgent::SetDestination(glm::vec3 target) {
    // An enabled agent off the mesh gets one more try at being placed, as a mesh may have been
    // baked under it since.
    if (_enabled && _polygon == 0) {
        _world->Place(*this);
    }
    if (!isOnNavMesh()) {
        return false;
    }
    _pathPending = true;
    _requestedDestination = target;
    _hasRequestedDestination = true;
    return true;
}

bool NavAgent::SetPath(const NavMeshPath& path) {
    if (!isOnNavMesh()) {
        return false;
    }
    // The old path goes even if the new one is rejected just below.
    _world->ClearPath(*this);
    if (path.corners().empty() || path.status() == NavMeshPathStatus::PathInvalid) {
        _status = NavMeshPathStatus::PathInvalid;
        return false;
    }
    const auto& corners = path.corners();
    _corners = corners;
    _status = path.status();
    _requestedDestination = corners.back();
    _hasRequestedDestination = true;
    // A single corner has no segment to join, so the agent heads straight for it.
    if (corners.size() == 1) {
        _nextCorner = 0;
        return true;
    }
    _world->JoinPath(*this);
    // A stored path may cross polygons closed since it was computed: replan as an obstacle change does.
    _world->ReplanIfBlocked(*this);
    return true;
}

void NavAgent::ResetPath() {
    _world->ClearPath(*this);
}

bool NavAgent::CalculatePath(glm::vec3 target, NavMeshPath& path) const {
    std::vector<glm::vec3> corners;
    const NavMeshPathStatus status = _world->ComputeAgentPath(*this, target, corners);
    path.Assign(std::move(corners), status);
    return status != NavMeshPathStatus::PathInvalid;
}

NavMeshPath NavAgent::path() const {
    return NavMeshPath(_corners, _status);
}

glm::vec3 NavAgent::destination() const {
    if (_pathPending) {
        return _requestedDestination;
    }
    if (!_corners.empty()) {
        return _corners.back();
    }
    return _hasRequestedDestination ? _requestedDestination : _position;
}

// A pending request is never finished. An agent without a path has 0 left and counts as finished.
// With stopping distance 0 and radius 0.5, the path ends within 0.5 of its last corner.
bool NavAgent::hasFinishedPath() const {
    return !_pathPending && remainingDistance() <= std::max(_stoppingDistance, _radius);
}

float NavAgent::remainingDistance() const {
    if (_pathPending || _nextCorner >= _corners.size()) {
        return _pathPending ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    glm::vec3 from = _position;
    float distance = 0.0f;
    if (_hasApproach) {
        distance += glm::distance(from, _approach);
        from = _approach;
    }
    // Sums only the corners still ahead: from (0,0,0) with (3,0,0) and (3,0,4) left, the result is
    // 3 + 4 = 7.
    for (std::size_t i = _nextCorner; i < _corners.size(); ++i) {
        distance += glm::distance(from, _corners[i]);
        from = _corners[i];
    }
    return distance;
}

} // namespace Quillon
