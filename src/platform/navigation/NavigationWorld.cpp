/*
 * Wraps the core, which holds the mesh runtime, settings, agents and obstacles. Bake passes the
 * obstacles' boxes to the baker, swaps the new runtime in, attaches the obstacles and places the
 * agents again; ClearNavMesh takes the same last two steps without a mesh. Queries read the
 * runtime and fail while it is null, and the remaining calls go on to the core.
 */
#include "platform/navigation/NavigationWorld.h"

#include "platform/navigation/internal/NavMeshBaker.h"
#include "platform/navigation/internal/NavWorldCore.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <vector>

namespace Quillon {

NavigationWorld::NavigationWorld() : _core(std::make_unique<internal::NavWorldCore>()) {}

// Defined here because the unique_ptr needs the complete NavWorldCore to delete it.
NavigationWorld::~NavigationWorld() = default;

NavMeshBakeReport NavigationWorld::Bake(std::span<const NavMeshBuildSource> sources,
                                        const NavMeshBakeSettings& settings) {
    std::vector<internal::NavClosableVolume> closables;
    closables.reserve(_core->obstacles.size());
    // The area comes from the obstacle's index, so the list must keep its order until
    // AttachObstacles has run.
    for (std::size_t i = 0; i < _core->obstacles.size(); ++i) {
        const NavObstacle& obstacle = *_core->obstacles[i];
        closables.push_back({obstacle.center(), obstacle.size(), obstacle.rotation(),
                             internal::NavWorldCore::ClosableArea(i)});
    }
    // Bakes before touching the world, so a failed bake leaves the old mesh in place.
    std::unique_ptr<internal::NavMeshRuntime> runtime = internal::BakeNavMesh(sources, closables, settings);
    _core->runtime = std::move(runtime);
    _core->settings = settings;
    _core->AttachObstacles();
    for (const auto& agent : _core->agents) {
        _core->Place(*agent);
    }

    NavMeshBakeReport report;
    if (_core->runtime != nullptr) {
        report.polygonCount = _core->runtime->polygonCount();
        report.boundsMin = _core->runtime->boundsMin();
        report.boundsMax = _core->runtime->boundsMax();
    }
    for (const auto& obstacle : _core->obstacles) {
        report.obstaclePolygonCount += obstacle->polygonCount();
    }
    return report;
}

void NavigationWorld::ClearNavMesh() {
    // Reset comes first, so that the obstacles and agents are then updated against a world without
    // a mesh.
    _core->runtime.reset();
    _core->AttachObstacles();
    for (const auto& agent : _core->agents) {
        _core->Place(*agent);
    }
}

bool NavigationWorld::hasNavMesh() const {
    return _core->runtime != nullptr;
}

const NavMeshBakeSettings& NavigationWorld::bakeSettings() const {
    return _core->settings;
}

bool NavigationWorld::CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const {
    std::vector<glm::vec3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    if (_core->runtime != nullptr) {
        glm::vec3 start{0.0f};
        const float reach = 2.0f;
        // Only the start must lie near the mesh, within a reach of 2 across and the baked agent
        // height vertically. Without a start polygon the status stays invalid.
        if (dtPolyRef startRef =
                _core->runtime->FindNearest(from, {reach, _core->settings.agentHeight, reach}, start)) {
            status = _core->runtime->ComputePath(startRef, start, to, corners);
        }
    }
    // Assigned on failure too: with no mesh or no start polygon the caller's path loses its old
    // corners and becomes invalid.
    path.Assign(std::move(corners), status);
    return status != NavMeshPathStatus::PathInvalid;
}

bool NavigationWorld::SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance) const {
    hit = NavMeshHit{};
    if (_core->runtime == nullptr || maxDistance < 0.0f) {
        return false;
    }
    glm::vec3 nearest{0.0f};
    if (_core->runtime->FindNearest(sourcePosition, glm::vec3{maxDistance}, nearest) == 0) {
        return false;
    }
    const float distance = glm::distance(nearest, sourcePosition);
    // The search reach is given per axis, so with maxDistance 1 a point offset by 0.9 in both x
    // and y could come back, though it is about 1.27 away.
    if (distance > maxDistance) {
        return false;
    }
    hit.position = nearest;
    hit.distance = distance;
    hit.hit = true;
    return true;
}

NavAgent& NavigationWorld::CreateAgent(glm::vec3 position) {
    return _core->CreateAgent(position);
}

void NavigationWorld::DestroyAgent(NavAgent& agent) {
    _core->DestroyAgent(agent);
}

std::size_t NavigationWorld::agentCount() const {
    return _core->agents.size();
}

NavObstacle& NavigationWorld::CreateObstacle() {
    return _core->CreateObstacle();
}

void NavigationWorld::DestroyObstacle(NavObstacle& obstacle) {
    _core->DestroyObstacle(obstacle);
}

std::size_t NavigationWorld::replanBudget() const {
    return _core->replanBudget;
}

void NavigationWorld::replanBudget(std::size_t agentsPerTick) {
    // A budget of 0 becomes 1, so waiting agents still get their turn.
    _core->replanBudget = std::max<std::size_t>(agentsPerTick, 1);
}

void NavigationWorld::Tick(float deltaTime) {
    _core->Tick(deltaTime);
}

} // namespace Quillon
