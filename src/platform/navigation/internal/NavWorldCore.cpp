/*
 * Moves agents over a navigation mesh while obstacles close and reopen its polygons. Each tick
 * rechecks paths after obstacle changes, computes pending ones, proposes new positions, lets
 * overlapping agents push apart and finally brings the results back onto the mesh. Steer and
 * Constrain share buffers in which one index stands for one agent. Obstacles raise closed and
 * opened flags that the replan sweep consumes, over several ticks if need be. AttachObstacles has
 * to run after the mesh is replaced, since polygon lists and closure counts belong to one mesh.
 */
#include "platform/navigation/internal/NavWorldCore.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace Quillon::internal {

namespace {

// How far from the mesh an agent may stand and still be put on it.
constexpr float kPlacementReach = 2.0f;

// Height is ignored: (0, 5, 0) and (3, 0, 4) are 5 apart.
float GroundDistance(glm::vec3 a, glm::vec3 b) {
    return glm::length(glm::vec2{a.x - b.x, a.z - b.z});
}

// Projects p onto the line and clamps to the ends: a = (0,0,0), b = (4,0,0), p = (6,0,1) gives t =
// 24/16, clamped to 1, so b. Equal ends give a instead of a division by zero.
glm::vec3 ClosestOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    const glm::vec3 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return a + ab * t;
}

// A next corner equal to the count marks a finished path; the corners stay, so the end point can
// still be read.
bool HasWayLeft(std::size_t nextCorner, std::size_t cornerCount, bool hasApproach) {
    return hasApproach || nextCorner < cornerCount;
}

} // namespace

// Agents live on the heap, so the returned reference survives growth of the list until
// DestroyAgent. The position may shift at once, as Place moves it onto the mesh.
NavAgent& NavWorldCore::CreateAgent(glm::vec3 position) {
    agents.push_back(std::unique_ptr<NavAgent>(new NavAgent(*this)));
    NavAgent& agent = *agents.back();
    agent._position = position;
    Place(agent);
    return agent;
}

void NavWorldCore::DestroyAgent(NavAgent& agent) {
    const auto found = std::find_if(agents.begin(), agents.end(),
                                    [&](const std::unique_ptr<NavAgent>& a) { return a.get() == &agent; });
    if (found == agents.end()) {
        return;
    }
    // The replan sweep goes on with the agent that moves into the freed place.
    if (static_cast<std::size_t>(found - agents.begin()) < _replanCursor) {
        // With the cursor at 5, erasing index 2 moves the next unchecked agent from 5 to 4;
        // without this step the sweep would miss it.
        --_replanCursor;
    }
    agents.erase(found);
}

NavObstacle& NavWorldCore::CreateObstacle() {
    obstacles.push_back(std::unique_ptr<NavObstacle>(new NavObstacle(*this)));
    return *obstacles.back();
}

void NavWorldCore::DestroyObstacle(NavObstacle& obstacle) {
    // Disabled while it still exists; the erase below destroys it and ends the caller's reference.
    obstacle.enabled(false);
    std::erase_if(obstacles, [&](const std::unique_ptr<NavObstacle>& o) { return o.get() == &obstacle; });
}

// Polygon 0 means off the mesh. It remains when the agent is disabled, there is no mesh or nothing
// is near enough, and the position is then left alone.
void NavWorldCore::Place(NavAgent& agent) {
    agent._polygon = 0;
    if (!agent._enabled || runtime == nullptr) {
        return;
    }
    glm::vec3 nearest{0.0f};
    if (dtPolyRef polygon = runtime->FindNearest(
            agent._position, {kPlacementReach, settings.agentHeight, kPlacementReach}, nearest)) {
        agent._position = nearest;
        agent._polygon = polygon;
    }
}

// Also cancels a pending request, so the next tick computes nothing for this agent. Its position
// and polygon stay.
void NavWorldCore::ClearPath(NavAgent& agent) {
    agent._corners.clear();
    agent._nextCorner = 0;
    agent._hasApproach = false;
    agent._pathPending = false;
    agent._hasRequestedDestination = false;
    agent._status = NavMeshPathStatus::PathComplete;
    agent._velocity = glm::vec3{0.0f};
}

void NavWorldCore::AssignPath(NavAgent& agent, const std::vector<glm::vec3>& corners,
                              NavMeshPathStatus status) {
    agent._corners = corners;
    agent._status = status;
    agent._hasApproach = false;
    // Corner 0 is where the path starts, so the agent heads for corner 1. A single corner is
    // itself the target, and an empty list leaves index 0 equal to the size, which reads as
    // finished.
    agent._nextCorner = corners.size() > 1 ? 1 : 0;
}

// Needs a mesh and at least two corners. A point reachable in a straight line beats any
// unreachable one; within the same kind the nearer wins. If none is reachable, the nearest is used
// anyway.
void NavWorldCore::JoinPath(NavAgent& agent) {
    const auto& corners = agent._corners;
    std::size_t bestSegment = 0;
    glm::vec3 bestPoint = corners[0];
    float bestDistance = std::numeric_limits<float>::max();
    bool bestReachable = false;
    for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
        const glm::vec3 point = ClosestOnSegment(corners[i], corners[i + 1], agent._position);
        const float distance = glm::distance(point, agent._position);
        // Later segments win ties, so an agent on a corner heads on rather than back.
        if (bestReachable && distance > bestDistance) {
            continue;
        }
        const bool reachable = runtime->IsStraightWalkable(agent._polygon, agent._position, point);
        // Distances 1 (blocked), 4 (open) and 4 (open) pick the third segment: open beats blocked,
        // then the later one wins the tie.
        if ((reachable && !bestReachable) || (reachable == bestReachable && distance <= bestDistance)) {
            bestSegment = i;
            bestPoint = point;
            bestDistance = distance;
            bestReachable = reachable;
        }
    }
    agent._nextCorner = bestSegment + 1;
    const bool straightOn =
        runtime->IsStraightWalkable(agent._polygon, agent._position, corners[bestSegment + 1]);
    // The detour to the path is needed only when the next corner cannot be walked to directly and
    // the agent is not already on the path.
    agent._hasApproach = !straightOn && bestDistance > 0.0f;
    agent._approach = bestPoint;
}

NavMeshPathStatus NavWorldCore::ComputeAgentPath(const NavAgent& agent, glm::vec3 target,
                                                 std::vector<glm::vec3>& corners) const {
    if (!agent.isOnNavMesh() || runtime == nullptr) {
        // The caller reuses one buffer for many agents, so corners left from the previous agent
        // must not remain.
        corners.clear();
        return NavMeshPathStatus::PathInvalid;
    }
    return runtime->ComputePath(agent._polygon, agent._position, target, corners);
}

// Counts one closure up or down per polygon, so it must run once per change of the enabled state;
// a repeat would count twice. Two enabled obstacles on a polygon make 2; disabling one leaves 1
// and the polygon closed, and only the step to 0 reopens it.
void NavWorldCore::RefreshObstacle(NavObstacle& obstacle) {
    if (runtime == nullptr) {
        return;
    }
    for (std::uint32_t polygon : obstacle._polygons) {
        int& count = _closedBy[polygon];
        const bool wasClosed = count > 0;
        count = std::max(0, count + (obstacle._enabled ? 1 : -1));
        const bool closed = count > 0;
        if (closed != wasClosed) {
            runtime->mesh().setPolyFlags(polygon, closed ? 0 : kWalkableFlag);
            closed ? ++_closedPolygons : --_closedPolygons;
            (closed ? _polygonsClosed : _polygonsOpened) = true;
        }
    }
}

void NavWorldCore::AttachObstacles() {
    _closedBy.clear();
    _closedPolygons = 0;
    _sweepClosed = false;
    _sweepOpened = false;
    _replanCursor = 0;
    // Every obstacle finds its polygons before any closes them: a closed polygon escapes searches.
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        NavObstacle& obstacle = *obstacles[i];
        obstacle._polygons.clear();
        if (runtime == nullptr) {
            continue;
        }
        // The index determines the area, so obstacles must keep the order they had at the bake.
        const NavClosableVolume volume{obstacle._center, obstacle._size, obstacle._rotation, ClosableArea(i)};
        glm::vec3 boundsMin, boundsMax;
        ClosableBounds(volume, settings.agentRadius, boundsMin, boundsMax);
        // Reaches surfaces slightly under the volume: a climb of 0.4 and cells 0.2 high lower the
        // box by 0.8.
        boundsMin.y -= settings.agentMaxClimb + settings.cellHeight * 2.0f;
        runtime->CollectPolygons(boundsMin, boundsMax, kMaxClosableArea,
                                 ClosableFootprint(volume, settings.agentRadius), obstacle._polygons);
    }
    for (const auto& obstacle : obstacles) {
        if (obstacle->_enabled) {
            RefreshObstacle(*obstacle);
        }
    }
    // A fresh mesh is not a change agents must answer to.
    _polygonsClosed = false;
    _polygonsOpened = false;
}

// Values run from 1 to the maximum and then repeat: with a maximum of 3, indices 0 to 3 give 1, 2,
// 3, 1. Obstacles can therefore share an area, and 0 is never returned.
unsigned char NavWorldCore::ClosableArea(std::size_t obstacleIndex) {
    return static_cast<unsigned char>(1 + obstacleIndex % kMaxClosableArea);
}

// Replans marked by the first step are computed by the second, so agents steer by the new path in
// the same tick. A zero step still handles paths but skips movement, which divides by the time.
void NavWorldCore::Tick(float deltaTime) {
    ReplanAfterObstacleChanges();
    ComputePendingPaths();
    if (deltaTime > 0.0f && runtime != nullptr) {
        Steer(deltaTime);
        Constrain(deltaTime);
    }
}

void NavWorldCore::ReplanAfterObstacleChanges() {
    if (runtime == nullptr) {
        return;
    }
    if (_polygonsClosed || _polygonsOpened) {
        // A change during a sweep starts it again with everything still owed.
        _sweepClosed = _sweepClosed || _polygonsClosed;
        _sweepOpened = _sweepOpened || _polygonsOpened;
        _replanCursor = 0;
        _polygonsClosed = false;
        _polygonsOpened = false;
    }
    if (!_sweepClosed && !_sweepOpened) {
        return;
    }
    // At least one agent is checked per tick, so a budget of 0 cannot stall the sweep. 300 agents
    // at 128 take three ticks, ending at 128, 256 and 300.
    const std::size_t end = std::min(agents.size(), _replanCursor + std::max<std::size_t>(replanBudget, 1));
    for (; _replanCursor < end; ++_replanCursor) {
        NavAgent& agent = *agents[_replanCursor];
        if (!agent.isOnNavMesh() || agent._pathPending || agent._corners.empty()) {
            continue;
        }
        // An opening matters only to partial paths, which might now get further; complete paths
        // are kept even if a shorter way appeared. A closing matters only to paths that cross it.
        const bool replan = (_sweepOpened && agent._status == NavMeshPathStatus::PathPartial) ||
                            (_sweepClosed && PathBlocked(agent));
        if (replan) {
            MarkReplan(agent);
        }
    }
    if (_replanCursor >= agents.size()) {
        _sweepClosed = false;
        _sweepOpened = false;
        _replanCursor = 0;
    }
}

// Each successful leg updates the polygon, so the next leg starts its test where the last one
// ended. A finished path has no legs and is not blocked.
bool NavWorldCore::PathBlocked(const NavAgent& agent) const {
    dtPolyRef polygon = agent._polygon;
    glm::vec3 from = agent._position;
    if (agent._hasApproach) {
        if (!runtime->IsStraightWalkable(polygon, from, agent._approach, &polygon)) {
            return true;
        }
        from = agent._approach;
    }
    for (std::size_t i = agent._nextCorner; i < agent._corners.size(); ++i) {
        if (!runtime->IsStraightWalkable(polygon, from, agent._corners[i], &polygon)) {
            return true;
        }
        from = agent._corners[i];
    }
    return false;
}

void NavWorldCore::MarkReplan(NavAgent& agent) {
    agent._pathPending = true;
    // An existing request is kept because a partial path's last corner may fall short of the real
    // goal. Without one, the corners must not be empty.
    if (!agent._hasRequestedDestination) {
        agent._requestedDestination = agent._corners.back();
        agent._hasRequestedDestination = true;
    }
}

void NavWorldCore::ReplanIfBlocked(NavAgent& agent) {
    if (runtime == nullptr || _closedPolygons == 0 || agent._corners.empty()) {
        return;
    }
    if (PathBlocked(agent)) {
        // Here the end of the path handed over replaces any earlier request.
        agent._requestedDestination = agent._corners.back();
        agent._hasRequestedDestination = true;
        agent._pathPending = true;
    }
}

void NavWorldCore::ComputePendingPaths() {
    for (const auto& owned : agents) {
        NavAgent& agent = *owned;
        if (!agent._pathPending) {
            continue;
        }
        const NavMeshPathStatus status = ComputeAgentPath(agent, agent._requestedDestination, _cornerBuffer);
        AssignPath(agent, _cornerBuffer, status);
        // Cleared even when the path is invalid, so a failed request is not retried every tick.
        // The requested destination stays for later replans.
        agent._pathPending = false;
    }
}

// Proposes positions without writing them to the agents; only the path progress changes here.
// Constrain relies on these buffers being filled in the same tick.
void NavWorldCore::Steer(float deltaTime) {
    _moving.clear();
    _wanted.clear();
    _arrived.clear();
    auto& bodies = _separation.bodies();
    bodies.clear();
    for (const auto& owned : agents) {
        NavAgent& agent = *owned;
        if (!agent.isOnNavMesh()) {
            agent._velocity = glm::vec3{0.0f};
            continue;
        }
        glm::vec3 position = agent._position;
        bool arrived = false;
        const bool walking = !agent._isStopped && agent._speed > 0.0f &&
                             HasWayLeft(agent._nextCorner, agent._corners.size(), agent._hasApproach);
        if (walking) {
            float step = agent._speed * deltaTime;
            // One step may turn several corners: at speed 5 over 0.4 s the step is 2, and a corner
            // 0.5 away leaves 1.5 for the next leg.
            while (step > 0.0f && HasWayLeft(agent._nextCorner, agent._corners.size(), agent._hasApproach)) {
                const glm::vec3 target =
                    agent._hasApproach ? agent._approach : agent._corners[agent._nextCorner];
                const float distance = glm::distance(position, target);
                if (distance <= step) {
                    position = target;
                    step -= distance;
                    if (agent._hasApproach) {
                        agent._hasApproach = false;
                    } else if (++agent._nextCorner == agent._corners.size()) {
                        arrived = true;
                    }
                } else {
                    position += (target - position) * (step / distance);
                    step = 0.0f;
                }
            }
            // Tested only on the last leg, so a path that bends past its end early does not stop
            // there. The arrival flag stays false, so Constrain will not snap the agent to the
            // end.
            if (!arrived && agent._stoppingDistance > 0.0f &&
                agent._nextCorner + 1 >= agent._corners.size() && !agent._hasApproach &&
                agent._nextCorner < agent._corners.size() &&
                glm::distance(position, agent._corners.back()) <= agent._stoppingDistance) {
                agent._nextCorner = agent._corners.size();
            }
        }
        // Standing agents are added too, so that walkers separate from them.
        _moving.push_back(&agent);
        _wanted.push_back(position);
        _arrived.push_back(arrived);
        bodies.push_back({position, agent._radius, walking && !arrived, 0.0f});
    }
    _separation.Resolve(2);
}

void NavWorldCore::Constrain(float deltaTime) {
    const auto& bodies = _separation.bodies();
    for (std::size_t i = 0; i < _moving.size(); ++i) {
        NavAgent& agent = *_moving[i];
        const glm::vec3 wanted = bodies[i].position;
        // Both values start out identical, so any difference is the work of the separation.
        const bool pushed = wanted != _wanted[i];
        // Someone already stands on the spot this agent is heading for: it has arrived as well.
        // Walkers crowding one end point with nobody on it yet hold each other off it for good, so
        // one pushed within touching reach of its end has arrived too.
        const bool lastLeg = !agent._hasApproach && agent._nextCorner + 1 == agent._corners.size();
        // With radii of 0.5 each, touching a standing body ends the path within 2 of the goal;
        // touching only walkers ends it within 1. The last-leg test also rules out empty corner
        // lists.
        if (pushed && bodies[i].moving && lastLeg) {
            const float toEnd = GroundDistance(wanted, agent._corners.back());
            if ((bodies[i].touchedStanding > 0.0f && toEnd <= bodies[i].touchedStanding * 2.0f) ||
                toEnd <= bodies[i].touched) {
                agent._nextCorner = agent._corners.size();
            }
        }
        const glm::vec3 before = agent._position;
        if (wanted != before) {
            // Starts from the old position on the mesh, since a push may have put the wanted one
            // outside it. Position and polygon are updated together to stay consistent.
            const NavMove move = runtime->MoveAlongSurface(agent._polygon, before, wanted);
            agent._position = move.position;
            agent._polygon = move.polygon;
            if (_arrived[i] && !pushed) {
                // Arrival is exact, so the destination and the position agree.
                agent._position = agent._corners.back();
            }
        }
        // Measured from the real displacement, so pushes and mesh edges show in it and it can
        // differ from the agent's speed.
        agent._velocity = (agent._position - before) / deltaTime;
    }
}

} // namespace Quillon::internal
