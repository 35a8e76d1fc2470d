#pragma once

#ifndef QUILLON_MODULE_NAVIGATION_INTERNAL
#error "navigation/internal/NavMeshRuntime.h is private to the navigation module; use its public headers"
#endif

// Internal: included by the module's .cpp files only.

#include "platform/navigation/NavMeshBakeSettings.h"
#include "platform/navigation/NavMeshPath.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <vector>

namespace Quillon::internal {

// Polygon flags: an open polygon is walkable; a closed one (under an enabled obstacle) is not.
constexpr unsigned short kWalkableFlag = 0x01;

struct NavMove {
    glm::vec3 position{0.0f};
    dtPolyRef polygon = 0;
};

// A baked Detour mesh with its query object and the searches the world runs on it.
class NavMeshRuntime {
public:
    NavMeshRuntime(dtNavMesh* mesh, const NavMeshBakeSettings& settings, glm::vec3 boundsMin,
                   glm::vec3 boundsMax);
    ~NavMeshRuntime();
    NavMeshRuntime(const NavMeshRuntime&) = delete;
    NavMeshRuntime& operator=(const NavMeshRuntime&) = delete;

    dtNavMesh& mesh() { return *_mesh; }
    const dtNavMeshQuery& query() const { return *_query; }
    const dtQueryFilter& filter() const { return _filter; }
    const NavMeshBakeSettings& settings() const { return _settings; }
    glm::vec3 boundsMin() const { return _boundsMin; }
    glm::vec3 boundsMax() const { return _boundsMax; }

    // Nearest open polygon within the box, or 0.
    dtPolyRef FindNearest(glm::vec3 point, glm::vec3 halfExtents, glm::vec3& nearest) const;
    // Like FindNearest, widening the search until it covers the whole mesh.
    dtPolyRef FindNearestAnywhere(glm::vec3 point, glm::vec3& nearest) const;

    // Fills corners and returns the status; startRef must hold start.
    NavMeshPathStatus ComputePath(dtPolyRef startRef, glm::vec3 start, glm::vec3 target,
                                  std::vector<glm::vec3>& corners) const;
    // Whether an agent can walk straight from a to b over open polygons; endRef (optional) gets
    // the polygon that holds b.
    bool IsStraightWalkable(dtPolyRef startRef, glm::vec3 a, glm::vec3 b, dtPolyRef* endRef = nullptr) const;
    // Slides from a toward b along the open mesh, on the ground.
    NavMove MoveAlongSurface(dtPolyRef startRef, glm::vec3 from, glm::vec3 to) const;
    bool IsOpen(dtPolyRef polygon) const;

    // Polygons of the closable areas (1 to lastClosableArea) whose centre lies inside a footprint:
    // an obstacle's own polygons, and those of obstacles marked over it later.
    void CollectPolygons(glm::vec3 boundsMin, glm::vec3 boundsMax, unsigned char lastClosableArea,
                         const std::vector<glm::vec3>& footprint, std::vector<std::uint32_t>& out) const;
    std::size_t polygonCount() const;

private:
    static constexpr int kMaxPathPolygons = 1024;
    static constexpr int kMaxCorners = 256;
    static constexpr int kMaxVisited = 16;

    dtNavMesh* _mesh;
    dtNavMeshQuery* _query;
    dtQueryFilter _filter;
    NavMeshBakeSettings _settings;
    glm::vec3 _boundsMin;
    glm::vec3 _boundsMax;

    // Search buffers, reused by every query.
    mutable std::array<dtPolyRef, kMaxPathPolygons> _pathPolygons{};
    mutable std::array<float, kMaxCorners * 3> _straightPath{};
    mutable std::array<dtPolyRef, kMaxVisited> _visited{};
};

} // namespace Quillon::internal
