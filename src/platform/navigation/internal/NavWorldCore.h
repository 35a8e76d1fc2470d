#pragma once

#ifndef QUILLON_MODULE_NAVIGATION_INTERNAL
#error "navigation/internal/NavWorldCore.h is private to the navigation module; use its public headers"
#endif

// Internal: the state behind NavigationWorld, NavAgent and NavObstacle.

#include "platform/navigation/NavAgent.h"
#include "platform/navigation/NavMeshBakeSettings.h"
#include "platform/navigation/NavObstacle.h"
#include "platform/navigation/internal/NavMeshBaker.h"
#include "platform/navigation/internal/NavMeshRuntime.h"
#include "platform/navigation/internal/NavSeparation.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Quillon::internal {

class NavWorldCore {
public:
    std::unique_ptr<NavMeshRuntime> runtime;
    NavMeshBakeSettings settings;
    // Creation order, which is also the order of every per-agent pass.
    std::vector<std::unique_ptr<NavAgent>> agents;
    std::vector<std::unique_ptr<NavObstacle>> obstacles;

    NavAgent& CreateAgent(glm::vec3 position);
    void DestroyAgent(NavAgent& agent);
    NavObstacle& CreateObstacle();
    void DestroyObstacle(NavObstacle& obstacle);

    // Puts the agent on the mesh polygon nearest to its position, or takes it off the mesh.
    void Place(NavAgent& agent);
    void ClearPath(NavAgent& agent);
    void AssignPath(NavAgent& agent, const std::vector<glm::vec3>& corners, NavMeshPathStatus status);
    // Picks where an agent joins a path handed to it: the nearest point of the path it can walk to
    // straight, heading on for the corner after it.
    void JoinPath(NavAgent& agent);
    NavMeshPathStatus ComputeAgentPath(const NavAgent& agent, glm::vec3 target,
                                       std::vector<glm::vec3>& corners) const;

    // After JoinPath: a path that crosses closed polygons is computed again on the next tick.
    void ReplanIfBlocked(NavAgent& agent);

    // Agents checked per tick after an obstacle change, so a gate closing in front of a crowd
    // spreads its replans over several ticks.
    std::size_t replanBudget = 128;

    // Re-reads which polygons are closed after an obstacle changed.
    void RefreshObstacle(NavObstacle& obstacle);
    // Hands the polygons of the new mesh to the obstacles and closes those of enabled ones.
    void AttachObstacles();
    // The bake area of the obstacle at this index of `obstacles`.
    static unsigned char ClosableArea(std::size_t obstacleIndex);

    void Tick(float deltaTime);

private:
    void ReplanAfterObstacleChanges();
    // Whether the rest of the agent's path, leg by leg, leaves the open mesh.
    bool PathBlocked(const NavAgent& agent) const;
    static void MarkReplan(NavAgent& agent);
    void ComputePendingPaths();
    void Steer(float deltaTime);
    void Constrain(float deltaTime);

    // How many enabled obstacles close each polygon.
    std::unordered_map<std::uint32_t, int> _closedBy;
    std::size_t _closedPolygons = 0;
    bool _polygonsClosed = false;
    bool _polygonsOpened = false;
    // The sweep that answers obstacle changes, `replanBudget` agents a tick from `_replanCursor`.
    bool _sweepClosed = false;
    bool _sweepOpened = false;
    std::size_t _replanCursor = 0;

    // Per-tick buffers, kept between ticks.
    std::vector<glm::vec3> _cornerBuffer;
    std::vector<NavAgent*> _moving;
    std::vector<glm::vec3> _wanted;
    std::vector<bool> _arrived;
    NavSeparation _separation;
};

} // namespace Quillon::internal
