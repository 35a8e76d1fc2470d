#pragma once

#include "platform/navigation/NavMeshPath.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillon {

namespace internal {
class NavWorldCore;
}

// One agent of a NavigationWorld: walks the corners of its path at its speed, keeps clear of
// other agents and stays on the mesh. Made and destroyed by its world.
class NavAgent {
public:
    NavAgent(const NavAgent&) = delete;
    NavAgent& operator=(const NavAgent&) = delete;

    float speed() const { return _speed; }
    void speed(float value) { _speed = value; }
    float radius() const { return _radius; }
    void radius(float value) { _radius = value; }
    float height() const { return _height; }
    void height(float value) { _height = value; }
    // Arrival is declared this close to the end of the path.
    float stoppingDistance() const { return _stoppingDistance; }
    void stoppingDistance(float value) { _stoppingDistance = value; }

    // A disabled agent is off the mesh, keeps no path and does not move. Enabling places it on the
    // mesh at its position.
    bool enabled() const { return _enabled; }
    void enabled(bool value);

    glm::vec3 position() const { return _position; }
    // Moves the agent to a point at once (its object was moved), keeping its path, and puts it on
    // the mesh there.
    void position(glm::vec3 value);
    glm::vec3 velocity() const { return _velocity; }

    // Moves the agent to a point at once, dropping its path. Returns whether it landed on the mesh.
    bool Warp(glm::vec3 position);

    // Records the request; the path is computed on the next navigation tick and is pending until
    // then. Fails (false, nothing recorded) when the agent is not on the mesh.
    bool SetDestination(glm::vec3 target);
    // Follows a ready path at once. An empty path leaves the agent without a path and with an
    // invalid status (false). A path over polygons closed since it was computed is followed and
    // replanned on the next tick, as after an obstacle change.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    // Computes a path from the agent to a point now, without changing the agent's own path.
    bool CalculatePath(glm::vec3 target, NavMeshPath& path) const;

    NavMeshPath path() const;
    bool hasPath() const { return !_corners.empty() && !_pathPending; }
    bool pathPending() const { return _pathPending; }
    NavMeshPathStatus pathStatus() const { return _status; }
    bool isOnNavMesh() const { return _enabled && _polygon != 0; }
    // The requested point while pending, then the end of the path; the agent's own position when
    // it has neither.
    glm::vec3 destination() const;
    // Distance still to walk along the path; 0 when there is none.
    float remainingDistance() const;
    // Walked its whole path: not pending, and what is left is within its stopping distance or its
    // radius (a crowd at one end point keeps all but one agent a little off it).
    bool hasFinishedPath() const;
    // A stopped agent keeps its path but does not walk it.
    bool isStopped() const { return _isStopped; }
    void isStopped(bool value) { _isStopped = value; }

private:
    friend class internal::NavWorldCore;
    explicit NavAgent(internal::NavWorldCore& world) : _world(&world) {}

    internal::NavWorldCore* _world;
    float _speed = 3.5f;
    float _radius = 0.5f;
    float _height = 2.0f;
    float _stoppingDistance = 0.0f;
    bool _enabled = true;
    bool _isStopped = false;

    glm::vec3 _position{0.0f};
    glm::vec3 _velocity{0.0f};
    std::uint32_t _polygon = 0; // the mesh polygon under the agent; 0 when off the mesh

    bool _pathPending = false;
    glm::vec3 _requestedDestination{0.0f};
    bool _hasRequestedDestination = false;
    std::vector<glm::vec3> _corners; // the whole path; the agent heads for _corners[_nextCorner]
    std::size_t _nextCorner = 0;
    // A point on the path to walk to first, when the path was handed over away from the agent.
    bool _hasApproach = false;
    glm::vec3 _approach{0.0f};
    NavMeshPathStatus _status = NavMeshPathStatus::PathComplete;
};

} // namespace Quillon
