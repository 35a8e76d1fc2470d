#pragma once

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshBakeSettings.h"
#include "platform/navigation/NavMeshBuildSource.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/NavObstacle.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <memory>
#include <span>

namespace Quillon {

namespace internal {
class NavWorldCore;
}

struct NavMeshBakeReport {
    std::size_t polygonCount = 0;
    std::size_t obstaclePolygonCount = 0; // polygons that obstacles can close
    glm::vec3 boundsMin{0.0f};
    glm::vec3 boundsMax{0.0f};
};

// A navmesh with its obstacles and agents. Single-threaded: everything happens on the caller's
// thread, paths of SetDestination requests on the next Tick.
class NavigationWorld {
public:
    NavigationWorld();
    ~NavigationWorld();
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // Replaces the navmesh with one built from the sources; every obstacle of the world gets
    // polygons of its own. Enabled agents are placed on the new mesh again. An empty source list
    // gives an empty mesh. Throws std::runtime_error when the geometry cannot be baked.
    NavMeshBakeReport Bake(std::span<const NavMeshBuildSource> sources,
                           const NavMeshBakeSettings& settings = {});
    void ClearNavMesh();
    bool hasNavMesh() const;
    const NavMeshBakeSettings& bakeSettings() const;

    // Path from a point near the mesh to another point; the end snaps to the nearest reachable
    // mesh point and the status says how it went. Returns whether a path (complete or partial) was
    // found.
    bool CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const;
    // Nearest mesh point within maxDistance of a point.
    bool SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance) const;

    NavAgent& CreateAgent(glm::vec3 position);
    void DestroyAgent(NavAgent& agent);
    std::size_t agentCount() const;

    NavObstacle& CreateObstacle();
    void DestroyObstacle(NavObstacle& obstacle);

    // Agents checked for a replan per tick after an obstacle opened or closed polygons; the rest
    // wait for the next ticks. At least 1.
    std::size_t replanBudget() const;
    void replanBudget(std::size_t agentsPerTick);

    // Computes the pending paths, then moves every enabled agent along its path, apart from the
    // others and on the mesh.
    void Tick(float deltaTime);

private:
    std::unique_ptr<internal::NavWorldCore> _core;
};

} // namespace Quillon
