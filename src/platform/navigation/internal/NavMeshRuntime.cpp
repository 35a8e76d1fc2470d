/*
 * Owns a Detour mesh and its query object, and answers the navigation searches that run on them.
 * The constructor sets one filter that admits polygons carrying kWalkableFlag, so a polygon whose
 * flag is cleared drops out of every search that uses it. Callers usually turn a position into a
 * polygon reference with FindNearest or FindNearestAnywhere, then pass that reference to
 * ComputePath, IsStraightWalkable or MoveAlongSurface. These const methods still write the shared
 * query and the mutable buffers, so two threads must not search the same object at once.
 */
#include "platform/navigation/internal/NavMeshRuntime.h"

#include "platform/navigation/internal/NavGeometry.h"

#include <DetourCommon.h>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <cfloat>
#include <stdexcept>

namespace Quillon::internal {

namespace {

glm::vec3 ToGlm(const float* v) {
    return {v[0], v[1], v[2]};
}

// Collects the polygons a box query touches.
class PolygonCollector final : public dtPolyQuery {
public:
    explicit PolygonCollector(std::vector<std::pair<const dtMeshTile*, dtPolyRef>>& out) : _out(out) {}
    // Detour delivers the polygons of one query in batches, so this can run several times and has
    // to append.
    void process(const dtMeshTile* tile, dtPoly** polys, dtPolyRef* refs, int count) override {
        for (int i = 0; i < count; ++i) {
            _out.emplace_back(tile, refs[i]);
        }
    }

private:
    // Held by reference, so the vector must outlive the query that fills it.
    std::vector<std::pair<const dtMeshTile*, dtPolyRef>>& _out;
};

} // namespace

// Takes ownership of mesh at once, even when it throws, so the caller must not free it after a
// failure.
NavMeshRuntime::NavMeshRuntime(dtNavMesh* mesh, const NavMeshBakeSettings& settings, glm::vec3 boundsMin,
                               glm::vec3 boundsMax)
    : _mesh(mesh), _query(dtAllocNavMeshQuery()), _settings(settings), _boundsMin(boundsMin),
      _boundsMax(boundsMax) {
    // The node limit of 4096 caps how far a path search can spread; one that runs out of nodes
    // yields a partial path. A throwing constructor never reaches the destructor, hence the
    // explicit frees here.
    if (_query == nullptr || dtStatusFailed(_query->init(_mesh, 4096))) {
        dtFreeNavMeshQuery(_query);
        dtFreeNavMesh(_mesh);
        throw std::runtime_error("navmesh: cannot set up the path search");
    }
    _filter.setIncludeFlags(kWalkableFlag);
    _filter.setExcludeFlags(0);
}

NavMeshRuntime::~NavMeshRuntime() {
    // The query keeps a pointer to the mesh, so it goes first.
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
}

dtPolyRef NavMeshRuntime::FindNearest(glm::vec3 point, glm::vec3 halfExtents, glm::vec3& nearest) const {
    dtPolyRef polygon = 0;
    float nearestPoint[3];
    // Detour reports success with reference 0 when the box holds no matching polygon, so both
    // tests are needed. On a miss, nearest keeps the caller's value.
    if (dtStatusFailed(_query->findNearestPoly(&point.x, &halfExtents.x, &_filter, &polygon, nearestPoint)) ||
        polygon == 0) {
        return 0;
    }
    nearest = ToGlm(nearestPoint);
    return polygon;
}

dtPolyRef NavMeshRuntime::FindNearestAnywhere(glm::vec3 point, glm::vec3& nearest) const {
    // Small boxes come first because they visit few polygons; the first hit ends the search.
    for (float reach : {2.0f, 8.0f, 32.0f}) {
        if (dtPolyRef polygon = FindNearest(point, {reach, reach * 2.0f, reach}, nearest)) {
            return polygon;
        }
    }
    // On each axis this is the distance to the farther bound plus a margin of 1, so the box spans
    // the whole mesh even from outside it. With bounds 0 to 100 and a point at -50, the half
    // extent is 151 and the box runs from -201 to 101.
    const glm::vec3 whole = glm::max(glm::abs(point - _boundsMin), glm::abs(point - _boundsMax)) + 1.0f;
    return FindNearest(point, whole, nearest);
}

// Snaps the target to the mesh, finds a corridor of polygons, then pulls it straight into corners.
// corners is emptied first, so PathInvalid always comes with an empty list.
NavMeshPathStatus NavMeshRuntime::ComputePath(dtPolyRef startRef, glm::vec3 start, glm::vec3 target,
                                              std::vector<glm::vec3>& corners) const {
    corners.clear();
    if (startRef == 0) {
        return NavMeshPathStatus::PathInvalid;
    }
    glm::vec3 end{0.0f};
    // A nearby polygon is preferred, within 2 units sideways and twice the agent height up or
    // down; only a miss widens the search to the whole mesh.
    dtPolyRef endRef = FindNearest(target, {2.0f, _settings.agentHeight * 2.0f, 2.0f}, end);
    if (endRef == 0) {
        endRef = FindNearestAnywhere(target, end);
        if (endRef == 0) {
            return NavMeshPathStatus::PathInvalid;
        }
    }
    // A snapped target can be reached in full and still not be the place asked for. With a
    // cellSize of 0.3, a target 0.5 beyond the mesh edge gives PathPartial.
    const glm::vec2 offset{target.x - end.x, target.z - end.z};
    const bool targetOffMesh =
        glm::length(offset) > _settings.cellSize || glm::abs(target.y - end.y) > _settings.agentHeight;

    int polygonCount = 0;
    const dtStatus found = _query->findPath(startRef, endRef, &start.x, &end.x, &_filter,
                                            _pathPolygons.data(), &polygonCount, kMaxPathPolygons);
    if (dtStatusFailed(found) || polygonCount == 0) {
        return NavMeshPathStatus::PathInvalid;
    }
    // When the target is cut off, findPath succeeds with a corridor to the closest polygon it
    // reached. A corridor longer than kMaxPathPolygons is cut short too, so its last polygon also
    // differs from endRef.
    const bool partial =
        dtStatusDetail(found, DT_PARTIAL_RESULT) || _pathPolygons[polygonCount - 1] != endRef;
    if (partial) {
        float closest[3];
        // The end must lie in the corridor's last polygon for the straight path to finish there,
        // so it moves to that polygon's point closest to the target.
        _query->closestPointOnPoly(_pathPolygons[polygonCount - 1], &end.x, closest, nullptr);
        end = ToGlm(closest);
    }

    int cornerCount = 0;
    // Reads the corridor left in _pathPolygons by findPath, so no other search may use that buffer
    // in between.
    const dtStatus straight =
        _query->findStraightPath(&start.x, &end.x, _pathPolygons.data(), polygonCount, _straightPath.data(),
                                 nullptr, nullptr, &cornerCount, kMaxCorners, 0);
    if (dtStatusFailed(straight) || cornerCount == 0) {
        return NavMeshPathStatus::PathInvalid;
    }
    corners.reserve(cornerCount);
    // The buffer packs three floats per corner, and the first corner is the start itself.
    for (int i = 0; i < cornerCount; ++i) {
        corners.push_back(ToGlm(&_straightPath[i * 3]));
    }
    const bool truncated = dtStatusDetail(straight, DT_BUFFER_TOO_SMALL);
    return partial || truncated || targetOffMesh ? NavMeshPathStatus::PathPartial
                                                 : NavMeshPathStatus::PathComplete;
}

bool NavMeshRuntime::IsStraightWalkable(dtPolyRef startRef, glm::vec3 a, glm::vec3 b,
                                        dtPolyRef* endRef) const {
    if (startRef == 0) {
        return false;
    }
    float t = 0.0f;
    float normal[3];
    int visitedCount = 0;
    // The ray is cast over the mesh in the horizontal plane, so the height of b plays no part in
    // the result.
    if (dtStatusFailed(_query->raycast(startRef, &a.x, &b.x, &_filter, &t, normal, _pathPolygons.data(),
                                       &visitedCount, kMaxPathPolygons))) {
        return false;
    }
    // Also written when a wall stops the ray; it then names the last polygon before the wall, not
    // the one holding b.
    if (endRef != nullptr && visitedCount > 0) {
        *endRef = _pathPolygons[visitedCount - 1];
    }
    // Detour sets t to FLT_MAX when the ray meets no wall; a smaller value is the fraction of the
    // way at which it hit.
    return t == FLT_MAX;
}

NavMove NavMeshRuntime::MoveAlongSurface(dtPolyRef startRef, glm::vec3 from, glm::vec3 to) const {
    // The fallback result: on failure the agent stays where it was, in the same polygon.
    NavMove move{from, startRef};
    float result[3];
    int visitedCount = 0;
    if (dtStatusFailed(_query->moveAlongSurface(startRef, &from.x, &to.x, &_filter, result, _visited.data(),
                                                &visitedCount, kMaxVisited)) ||
        visitedCount == 0) {
        return move;
    }
    move.polygon = _visited[visitedCount - 1];
    move.position = ToGlm(result);
    float height = 0.0f;
    // moveAlongSurface does not put its result on the ground, so the height is read from the
    // polygon reached. If that fails, the height from the move stands.
    if (dtStatusSucceed(_query->getPolyHeight(move.polygon, result, &height))) {
        move.position.y = height;
    }
    return move;
}

bool NavMeshRuntime::IsOpen(dtPolyRef polygon) const {
    unsigned short flags = 0;
    // An invalid reference, including 0, makes the lookup fail and counts as not open.
    return dtStatusSucceed(_mesh->getPolyFlags(polygon, &flags)) && (flags & kWalkableFlag) != 0;
}

// Appends to out without clearing it, so several footprints can be gathered in one list.
void NavMeshRuntime::CollectPolygons(glm::vec3 boundsMin, glm::vec3 boundsMax, unsigned char lastClosableArea,
                                     const std::vector<glm::vec3>& footprint,
                                     std::vector<std::uint32_t>& out) const {
    const glm::vec3 center = (boundsMin + boundsMax) * 0.5f;
    const glm::vec3 halfExtents = (boundsMax - boundsMin) * 0.5f;
    dtQueryFilter anyPolygon;
    // Any set flag bit is enough here, so kWalkableFlag is not required as it is in _filter.
    anyPolygon.setIncludeFlags(0xffff);
    std::vector<std::pair<const dtMeshTile*, dtPolyRef>> touched;
    PolygonCollector collector(touched);
    _query->queryPolygons(&center.x, &halfExtents.x, &anyPolygon, &collector);

    for (auto [tile, ref] : touched) {
        const dtMeshTile* polyTile = nullptr;
        const dtPoly* poly = nullptr;
        // With lastClosableArea 3, areas 1, 2 and 3 pass, while plain ground and later areas are
        // skipped.
        if (dtStatusFailed(_mesh->getTileAndPolyByRef(ref, &polyTile, &poly)) || poly->getArea() == 0 ||
            poly->getArea() > lastClosableArea) {
            continue;
        }
        // The box query also returns polygons that merely overlap its edge. Testing the average of
        // the vertices settles each one as in or out; a convex polygon always contains that point.
        glm::vec3 centroid{0.0f};
        for (int i = 0; i < poly->vertCount; ++i) {
            centroid += ToGlm(&polyTile->verts[poly->verts[i] * 3]);
        }
        centroid /= static_cast<float>(poly->vertCount);
        if (IsInsideConvex(footprint, centroid)) {
            out.push_back(ref);
        }
    }
}

std::size_t NavMeshRuntime::polygonCount() const {
    // The const reference selects the public getTile overload; the non-const one is private to
    // dtNavMesh.
    const dtNavMesh& mesh = *_mesh;
    std::size_t count = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Unused tile slots have no header and contribute nothing.
        if (tile != nullptr && tile->header != nullptr) {
            count += static_cast<std::size_t>(tile->header->polyCount);
        }
    }
    return count;
}

} // namespace Quillon::internal
