/*
 * Ties a scene object's transform to an agent of the navigation world, which is created on first
 * use and fed the settings kept here. Positions flow both ways: SyncFromTransform passes on a move
 * made by other code, and WriteToTransform copies the agent's position back and turns the object.
 * _writtenPosition holds the last position known to both sides and tells an outside move from the
 * agent's own. Code here that moves the transform must therefore update it as well.
 */
#include "platform/navigation/NavMeshAgent.h"

#include "platform/navigation/Navigation.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon {

// Registered from a member's initialiser, which may name the private fields.
const bool NavMeshAgent::kRegistered = [] {
    using namespace reflection;
    internal::RegisterType<NavMeshAgent>(
        "NavMeshAgent", field("speed", &NavMeshAgent::_speed), field("radius", &NavMeshAgent::_radius),
        field("height", &NavMeshAgent::_height), field("stoppingDistance", &NavMeshAgent::_stoppingDistance),
        field("angularSpeed", &NavMeshAgent::_angularSpeed));
    return true;
}();

NavMeshAgent::~NavMeshAgent() {
    // Tests the pointer and not agent(), which would create an agent just to destroy it. The list
    // entry goes first, so the list holds no component whose agent is gone.
    if (_agent != nullptr) {
        std::erase(Navigation::agents(), this);
        Navigation::world().DestroyAgent(*_agent);
    }
}

NavAgent& NavMeshAgent::agent() const {
    if (_agent == nullptr) {
        _agent = &Navigation::world().CreateAgent(transform().position());
        // Starts disabled, because a getter or setter may create the agent before the component is
        // enabled. OnEnable is what puts it on the mesh.
        _agent->enabled(false);
        _agent->speed(_speed);
        _agent->radius(_radius);
        _agent->height(_height);
        _agent->stoppingDistance(_stoppingDistance);
        Navigation::agents().push_back(const_cast<NavMeshAgent*>(this));
    }
    return *_agent;
}

void NavMeshAgent::OnEnable() {
    NavAgent& navAgent = agent();
    // Warp comes first, while the agent is still disabled, so that enabling places it at the
    // object's current position and not where it was last.
    navAgent.Warp(transform().position());
    navAgent.enabled(true);
    // Enabling puts the agent on the ground under its object; the object follows.
    if (navAgent.isOnNavMesh()) {
        transform().position(navAgent.position());
    }
    _writtenPosition = transform().position();
}

void NavMeshAgent::OnDisable() {
    agent().enabled(false);
}

void NavMeshAgent::SyncFromTransform() const {
    NavAgent& navAgent = agent();
    // A disabled agent needs no sync, since OnEnable warps it to the transform anyway.
    if (!navAgent.enabled()) {
        return;
    }
    const glm::vec3 now = transform().position();
    // The comparison is exact, so even a tiny outside move counts. It uses the position setter and
    // not Warp, which keeps the path.
    if (now != _writtenPosition) {
        navAgent.position(now);
        _writtenPosition = now;
    }
}

void NavMeshAgent::WriteToTransform(float deltaTime) {
    NavAgent& navAgent = agent();
    if (!navAgent.isOnNavMesh()) {
        return;
    }
    Transform& t = transform();
    if (navAgent.position() != _writtenPosition) {
        t.position(navAgent.position());
        // Reads the position back, as a transform may return a slightly rounded value. Storing the
        // agent's own could make the next sync see an outside move.
        _writtenPosition = t.position();
    }
    const glm::vec3 velocity = navAgent.velocity();
    // Below a horizontal speed of 0.001 (its square is 1e-6) the direction means little, so a
    // standing agent keeps its facing.
    if (_angularSpeed <= 0.0f || deltaTime <= 0.0f ||
        velocity.x * velocity.x + velocity.z * velocity.z < 1e-6f) {
        return;
    }
    // Turn about the vertical toward the walking direction, at most angularSpeed this tick.
    const glm::vec3 forward = t.forward();
    const float currentYaw = std::atan2(forward.x, forward.z);
    const float wantedYaw = std::atan2(velocity.x, velocity.z);
    // Brings the difference into half a turn either way, so the object turns the short way round.
    // From 170 to -170 degrees the raw difference is -340, which becomes +20. At an angularSpeed
    // of 120 and a tick of 0.05 s, the clamp then allows 6 degrees of it.
    float turn = std::remainder(wantedYaw - currentYaw, 2.0f * glm::pi<float>());
    const float maxTurn = glm::radians(_angularSpeed) * deltaTime;
    turn = std::clamp(turn, -maxTurn, maxTurn);
    // Built from the yaw alone, so any pitch or roll the object had is lost once it turns.
    t.rotation(glm::angleAxis(currentYaw + turn, glm::vec3{0.0f, 1.0f, 0.0f}));
}

// Like the other setting setters, stores the value here and passes it on, creating the agent if
// there is none yet.
void NavMeshAgent::speed(float value) {
    _speed = value;
    agent().speed(value);
}

void NavMeshAgent::radius(float value) {
    _radius = value;
    agent().radius(value);
}

void NavMeshAgent::height(float value) {
    _height = value;
    agent().height(value);
}

void NavMeshAgent::stoppingDistance(float value) {
    _stoppingDistance = value;
    agent().stoppingDistance(value);
}

bool NavMeshAgent::SetDestination(glm::vec3 target) {
    // Syncs first, so that an object moved since the last write is placed at its new position
    // before the request is checked against the mesh.
    SyncFromTransform();
    return agent().SetDestination(target);
}

glm::vec3 NavMeshAgent::destination() const {
    return agent().destination();
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
    SyncFromTransform();
    return agent().SetPath(path);
}

void NavMeshAgent::ResetPath() {
    agent().ResetPath();
}

bool NavMeshAgent::CalculatePath(glm::vec3 target, NavMeshPath& path) {
    SyncFromTransform();
    return agent().CalculatePath(target, path);
}

NavMeshPath NavMeshAgent::path() const {
    return agent().path();
}

bool NavMeshAgent::hasPath() const {
    return agent().hasPath();
}

bool NavMeshAgent::pathPending() const {
    return agent().pathPending();
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    return agent().pathStatus();
}

bool NavMeshAgent::isOnNavMesh() const {
    SyncFromTransform();
    return agent().isOnNavMesh();
}

float NavMeshAgent::remainingDistance() const {
    return agent().remainingDistance();
}

bool NavMeshAgent::hasFinishedPath() const {
    return agent().hasFinishedPath();
}

bool NavMeshAgent::isStopped() const {
    return agent().isStopped();
}

void NavMeshAgent::isStopped(bool value) {
    agent().isStopped(value);
}

glm::vec3 NavMeshAgent::velocity() const {
    return agent().velocity();
}

bool NavMeshAgent::Warp(glm::vec3 position) {
    NavAgent& navAgent = agent();
    const bool onMesh = navAgent.Warp(position);
    // On the mesh the object takes the agent's position, which may differ from the requested one;
    // off it, the object still goes to the requested point.
    transform().position(onMesh ? navAgent.position() : position);
    _writtenPosition = transform().position();
    return onMesh;
}

} // namespace Quillon
