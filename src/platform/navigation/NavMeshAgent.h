#pragma once

#include "platform/navigation/NavMeshPath.h"
#include "platform/scene/Behaviour.h"

#include <glm/vec3.hpp>

namespace Quillon {

class NavAgent;

// Moves its object along navmesh paths: each navigation tick it walks the corners of its path at
// its speed, keeps clear of other agents, stays on the mesh and turns to face where it goes. A
// disabled agent is off the mesh; enabling it puts it on the mesh where its object stands. Moving
// the object's transform from code takes the agent along, keeping its path.
class NavMeshAgent final : public Behaviour {
public:
    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    void OnEnable() override;
    void OnDisable() override;

    // Metres per second.
    float speed() const { return _speed; }
    void speed(float value);
    float radius() const { return _radius; }
    void radius(float value);
    float height() const { return _height; }
    void height(float value);
    float stoppingDistance() const { return _stoppingDistance; }
    void stoppingDistance(float value);
    // Degrees per second; 0 leaves the object's rotation alone.
    float angularSpeed() const { return _angularSpeed; }
    void angularSpeed(float value) { _angularSpeed = value; }

    // Records the request; the path is computed on the next navigation tick and pending until then.
    // False (nothing recorded) when the agent is not on the mesh.
    bool SetDestination(glm::vec3 target);
    glm::vec3 destination() const;
    void destination(glm::vec3 target) { SetDestination(target); }
    // Follows a ready path at once; an agent off the mesh refuses it (false). A path over polygons
    // closed since it was computed is replanned on the next tick.
    bool SetPath(const NavMeshPath& path);
    void ResetPath();
    // A path from the agent to a point, computed now; the agent's own path does not change.
    bool CalculatePath(glm::vec3 target, NavMeshPath& path);
    // A copy of the whole current path.
    NavMeshPath path() const;
    bool hasPath() const;
    bool pathPending() const;
    NavMeshPathStatus pathStatus() const;
    bool isOnNavMesh() const;
    float remainingDistance() const;
    // Walked its whole path: not pending, and within its stopping distance or radius of the end.
    bool hasFinishedPath() const;
    bool isStopped() const;
    void isStopped(bool value);
    glm::vec3 velocity() const;
    // Moves agent and object to a point at once, dropping the path; true when it landed on the mesh.
    bool Warp(glm::vec3 position);

private:
    friend class Navigation;
    static const bool kRegistered;

    // Made on first use, so templates and never-active objects own none.
    NavAgent& agent() const;
    void SyncFromTransform() const;
    void WriteToTransform(float deltaTime);

    float _speed = 3.5f;
    float _radius = 0.5f;
    float _height = 2.0f;
    float _stoppingDistance = 0.0f;
    float _angularSpeed = 120.0f;

    mutable NavAgent* _agent = nullptr;
    // Where the agent last put the transform; a different position means the game moved it.
    mutable glm::vec3 _writtenPosition{0.0f};
};

} // namespace Quillon
