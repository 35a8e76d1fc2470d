/*
 * Builds a Detour navmesh from level geometry with Recast. The sources become one triangle list
 * plus volumes where nothing is walkable; the grid is then cut into tiles that worker threads
 * voxelise and turn into polygons independently, reading shared data and writing only their own
 * job. Closable volumes are given areas of their own, which keeps their polygons apart from the
 * surrounding ground. After the threads are joined, the calling thread reports the first error or
 * adds the tiles to one mesh, which takes over their data.
 */
#include "platform/navigation/internal/NavMeshBaker.h"

#include "platform/navigation/internal/NavGeometry.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quillon::internal {

namespace {

// Keeps Recast's error lines so a failed bake can say why.
class BakeContext final : public rcContext {
public:
    // The argument turns on both logging and timers in Recast; the timers are switched off again.
    BakeContext() : rcContext(true) { enableTimer(false); }
    std::string errors;

protected:
    void doLog(const rcLogCategory category, const char* message, const int length) override {
        if (category == RC_LOG_ERROR) {
            // Several errors are joined as "first; second", with no separator before the first.
            errors.append(errors.empty() ? "" : "; ").append(message, static_cast<std::size_t>(length));
        }
    }
};

// Never returns, so the code after a failed check can rely on the checked step having worked.
// Inside BakeTile the exception is caught and becomes the job's error.
[[noreturn]] void Fail(const std::string& what, const BakeContext& context) {
    std::string message = "navmesh bake: " + what;
    if (!context.errors.empty()) {
        message += " (" + context.errors + ")";
    }
    throw std::runtime_error(message);
}

// Must run before the settings are used, because the cell sizes are divisors later. Each check is
// written as the accepted range, so NaN fails it too.
void CheckSettings(const NavMeshBakeSettings& s) {
    auto require = [](bool ok, const char* field, float value) {
        if (!ok) {
            throw std::runtime_error("navmesh bake: setting \"" + std::string(field) +
                                     "\" is out of range: " + std::to_string(value));
        }
    };
    require(s.cellSize > 0.0f, "cellSize", s.cellSize);
    require(s.cellHeight > 0.0f, "cellHeight", s.cellHeight);
    require(s.agentHeight > 0.0f, "agentHeight", s.agentHeight);
    require(s.agentRadius >= 0.0f, "agentRadius", s.agentRadius);
    require(s.agentMaxClimb >= 0.0f, "agentMaxClimb", s.agentMaxClimb);
    require(s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f, "agentMaxSlope", s.agentMaxSlope);
    require(s.minRegionArea >= 0.0f, "minRegionArea", s.minRegionArea);
    require(s.maxEdgeLength >= 0.0f, "maxEdgeLength", s.maxEdgeLength);
}

// A volume whose walkable spans are set to one area after the compact heightfield exists.
struct AreaVolume {
    std::vector<glm::vec3> footprint;
    float minY = 0.0f;
    float maxY = 0.0f;
    unsigned char area = RC_NULL_AREA;
};

// Each triangle has three entries in `triangles` and one in `triangleAreas`, so both must grow
// together.
struct BakeGeometry {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> triangleAreas;
    std::vector<AreaVolume> nullVolumes;
};

BakeGeometry GatherGeometry(std::span<const NavMeshBuildSource> sources, const NavMeshBakeSettings& settings,
                            BakeContext& context) {
    BakeGeometry geometry;
    // A volume that sits on the ground must also take the ground span just under its bottom.
    const float below = settings.cellHeight * 2.0f;
    for (const NavMeshBuildSource& source : sources) {
        // Remembers where this source's triangles begin, so that the marking below touches no
        // other source.
        const std::size_t firstTriangle = geometry.triangles.size() / 3;
        if (source.shape == NavMeshSourceShape::Box) {
            const auto corners = BoxCorners(source.transform, source.center, source.size);
            AppendBoxTriangles(corners, geometry.vertices, geometry.triangles);
            float minY = std::numeric_limits<float>::max();
            float maxY = std::numeric_limits<float>::lowest();
            for (glm::vec3 c : corners) {
                minY = std::min(minY, c.y);
                maxY = std::max(maxY, c.y);
            }
            // Recast sees triangles as surfaces: without this, ground inside a closed box is an
            // unreachable island.
            std::vector<glm::vec3> points(corners.begin(), corners.end());
            if (source.kind == NavMeshSourceKind::Solid) {
                // The whole height of the box is closed, from two cells under its bottom to its
                // top.
                geometry.nullVolumes.push_back({FootprintHull(points), minY - below, maxY, RC_NULL_AREA});
            } else if (KeepsUpVertical(source.transform) && maxY - minY > settings.agentMaxClimb) {
                // The volume stops one climb below the top so that the top stays ground: a box
                // from 0 to 1 with the default settings is closed from -0.2 to 0.6. A tilted box
                // is left out, since its sloping top would reach down into that range.
                geometry.nullVolumes.push_back(
                    {FootprintHull(points), minY - below, maxY - settings.agentMaxClimb, RC_NULL_AREA});
            }
        } else {
            const glm::vec3 half = source.size * 0.5f;
            std::array<glm::vec3, 4> corners;
            // Goes round the edge of the quad, the order AppendQuadTriangles needs. size.y plays
            // no part in a plane.
            const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
            for (int i = 0; i < 4; ++i) {
                const glm::vec3 local =
                    source.center + glm::vec3{signs[i].x * half.x, 0.0f, signs[i].y * half.z};
                corners[i] = glm::vec3(source.transform * glm::vec4(local, 1.0f));
            }
            // A w of 0 turns the direction without adding the transform's translation.
            const glm::vec3 up = glm::vec3(source.transform * glm::vec4(0.0f, 1.0f, 0.0f, 0.0f));
            AppendQuadTriangles(corners, up, geometry.vertices, geometry.triangles);
        }
        const std::size_t triangleCount = geometry.triangles.size() / 3 - firstTriangle;
        // New triangles start as unwalkable. Solid ones keep that area but are still voxelised, so
        // they block the space they fill.
        geometry.triangleAreas.resize(geometry.triangles.size() / 3, RC_NULL_AREA);
        if (source.kind == NavMeshSourceKind::Walkable) {
            // Marks triangles by the slope of their normal, which makes the winding matter: a
            // level box's top qualifies, its sides and bottom do not.
            rcMarkWalkableTriangles(
                &context, settings.agentMaxSlope, geometry.vertices.data(),
                static_cast<int>(geometry.vertices.size() / 3), geometry.triangles.data() + firstTriangle * 3,
                static_cast<int>(triangleCount), geometry.triangleAreas.data() + firstTriangle);
        }
    }
    return geometry;
}

void MarkVolume(BakeContext& context, const AreaVolume& volume, rcCompactHeightfield& heightfield) {
    // A footprint with fewer than three points has no area, as with a box flattened to a line; it
    // marks nothing.
    if (volume.footprint.size() < 3 || volume.maxY < volume.minY) {
        return;
    }
    std::vector<float> verts;
    for (glm::vec3 p : volume.footprint) {
        // The height of these points is not used; the vertical range comes from minY and maxY.
        verts.insert(verts.end(), {p.x, 0.0f, p.z});
    }
    rcMarkConvexPolyArea(&context, verts.data(), static_cast<int>(volume.footprint.size()), volume.minY,
                         volume.maxY, volume.area, heightfield);
}

// Owns one Recast object and frees it on each way out of a scope, including an early return and
// the exception from Fail. It may hold null after a failed allocation, so `p` is tested before
// use.
template <class T, void (*Free)(T*)>
struct RecastPtr {
    T* p;
    explicit RecastPtr(T* value) : p(value) {}
    ~RecastPtr() { Free(p); }
    RecastPtr(const RecastPtr&) = delete;
    RecastPtr& operator=(const RecastPtr&) = delete;
    T& operator*() const { return *p; }
    T* operator->() const { return p; }
};

} // namespace

// Widens the box by the radius on each side in its own x and z, before rotating it: 2 m becomes 3
// m at radius 0.5. Closing its polygons then holds an agent's centre about a radius away from the
// box, as the erosion does at walls.
std::vector<glm::vec3> ClosableFootprint(const NavClosableVolume& volume, float agentRadius) {
    const glm::mat4 transform =
        glm::translate(glm::mat4(1.0f), volume.center) * glm::mat4_cast(volume.rotation);
    const glm::vec3 widened = volume.size + glm::vec3{agentRadius * 2.0f, 0.0f, agentRadius * 2.0f};
    const auto corners = BoxCorners(transform, glm::vec3{0.0f}, widened);
    return FootprintHull(std::vector<glm::vec3>(corners.begin(), corners.end()));
}

// Uses the same widened box as ClosableFootprint, and the two must stay in step. On a tilted box
// the widening also stretches the height range.
void ClosableBounds(const NavClosableVolume& volume, float agentRadius, glm::vec3& boundsMin,
                    glm::vec3& boundsMax) {
    const glm::mat4 transform =
        glm::translate(glm::mat4(1.0f), volume.center) * glm::mat4_cast(volume.rotation);
    const glm::vec3 widened = volume.size + glm::vec3{agentRadius * 2.0f, 0.0f, agentRadius * 2.0f};
    // Starts inverted, so the first corner sets both ends.
    boundsMin = glm::vec3{std::numeric_limits<float>::max()};
    boundsMax = glm::vec3{std::numeric_limits<float>::lowest()};
    for (glm::vec3 c : BoxCorners(transform, glm::vec3{0.0f}, widened)) {
        boundsMin = glm::min(boundsMin, c);
        boundsMax = glm::max(boundsMax, c);
    }
}

namespace {

// Tiles are baked side by side on worker threads; a tile is this many cells a side.
constexpr int kTileCells = 128;
// At a cell size of 0.2 this allows about 1638 m a side, or 64 by 64 tiles.
constexpr int kMaxCells = 8192;

// One worker fills each job. `data` is a Detour allocation that the job owns until the mesh takes
// it, so it is released with dtFree.
struct TileJob {
    int x = 0;
    int z = 0;
    unsigned char* data = nullptr;
    int dataSize = 0;
    std::string error;
};

// Read by all workers at once and written by none. It holds references, so what it points to must
// outlive the threads.
struct SharedBake {
    const BakeGeometry& geometry;
    std::span<const NavClosableVolume> closables;
    const NavMeshBakeSettings& settings;
    rcConfig base; // grid-wide values; bounds and sizes are set per tile
};

// Builds one tile's Detour data; leaves data null for a tile without ground.
void BakeTile(const SharedBake& shared, TileJob& job) {
    // A context for each tile keeps the workers from writing to one error string.
    BakeContext context;
    const BakeGeometry& geometry = shared.geometry;
    const NavMeshBakeSettings& settings = shared.settings;
    rcConfig config = shared.base;
    config.tileSize = kTileCells;
    // The border lets erosion and region building see the ground next door, so that edges of
    // neighbouring tiles agree. With radius 0.5 and cells of 0.2 the radius is 3 cells, the border
    // 6 and the width 140.
    config.borderSize = config.walkableRadius + 3;
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.width;
    const float tileLength = config.tileSize * config.cs;
    // The box includes the border: tile 1 with those values runs from 24.4 to 52.4 m past the
    // grid's minimum. The y bounds stay those of the whole grid, so heights are rounded alike in
    // every tile.
    config.bmin[0] = shared.base.bmin[0] + job.x * tileLength - config.borderSize * config.cs;
    config.bmin[2] = shared.base.bmin[2] + job.z * tileLength - config.borderSize * config.cs;
    config.bmax[0] = shared.base.bmin[0] + (job.x + 1) * tileLength + config.borderSize * config.cs;
    config.bmax[2] = shared.base.bmin[2] + (job.z + 1) * tileLength + config.borderSize * config.cs;

    // Only the triangles that reach into this tile.
    std::vector<int> triangles;
    std::vector<unsigned char> areas;
    for (std::size_t t = 0; t < geometry.triangleAreas.size(); ++t) {
        float lowX = std::numeric_limits<float>::max(), highX = std::numeric_limits<float>::lowest();
        float lowZ = lowX, highZ = highX;
        for (int k = 0; k < 3; ++k) {
            const float* v = &geometry.vertices[geometry.triangles[t * 3 + k] * 3];
            lowX = std::min(lowX, v[0]);
            highX = std::max(highX, v[0]);
            lowZ = std::min(lowZ, v[2]);
            highZ = std::max(highZ, v[2]);
        }
        // Compares bounding rectangles in x and z, so a slanted triangle may be kept without
        // touching the tile. Touching an edge counts as overlap.
        if (highX < config.bmin[0] || lowX > config.bmax[0] || highZ < config.bmin[2] ||
            lowZ > config.bmax[2]) {
            continue;
        }
        // Only the indices are copied; they still point into the shared vertex array, which is why
        // that array is passed whole to the rasteriser.
        triangles.insert(triangles.end(), &geometry.triangles[t * 3], &geometry.triangles[t * 3] + 3);
        areas.push_back(geometry.triangleAreas[t]);
    }
    if (triangles.empty()) {
        return;
    }

    // An exception leaving a worker's function would end the program, so a failure in these steps
    // is stored as text for BakeNavMesh to throw after the join.
    try {
        RecastPtr<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
        if (solid.p == nullptr || !rcCreateHeightfield(&context, *solid, config.width, config.height,
                                                       config.bmin, config.bmax, config.cs, config.ch)) {
            Fail("cannot allocate the voxel grid", context);
        }
        if (!rcRasterizeTriangles(&context, geometry.vertices.data(),
                                  static_cast<int>(geometry.vertices.size() / 3), triangles.data(),
                                  areas.data(), static_cast<int>(areas.size()), *solid,
                                  config.walkableClimb)) {
            Fail("cannot rasterize the geometry", context);
        }
        // This filter can make spans walkable, such as a low kerb beside ground, so it runs before
        // the two that take away ledges and spans without headroom.
        rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
        rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
        rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

        RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> compact(rcAllocCompactHeightfield());
        if (compact.p == nullptr || !rcBuildCompactHeightfield(&context, config.walkableHeight,
                                                               config.walkableClimb, *solid, *compact)) {
            Fail("cannot build the compact heightfield", context);
        }
        // Done before the erosion, so that ground also shrinks back by the agent radius from these
        // volumes.
        for (const AreaVolume& volume : geometry.nullVolumes) {
            MarkVolume(context, volume, *compact);
        }
        if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact)) {
            Fail("cannot erode the walkable area", context);
        }
        // Marked after the erosion so that a closable volume keeps its full size.
        for (const NavClosableVolume& closable : shared.closables) {
            // The volumes are marked in list order, so where two overlap the later area wins.
            // Ground already closed or eroded stays unwalkable.
            glm::vec3 boundsMin, boundsMax;
            ClosableBounds(closable, settings.agentRadius, boundsMin, boundsMax);
            // The range reaches two cells below the box, as in GatherGeometry, to catch the ground
            // it stands on.
            MarkVolume(context,
                       {ClosableFootprint(closable, settings.agentRadius), boundsMin.y - config.ch * 2.0f,
                        boundsMax.y, closable.area},
                       *compact);
        }
        // The regions grow from the distance field, so it comes first. A region holds one area
        // only, which gives each closable volume polygons separate from the ground around it.
        if (!rcBuildDistanceField(&context, *compact) ||
            !rcBuildRegions(&context, *compact, config.borderSize, config.minRegionArea,
                            config.mergeRegionArea)) {
            Fail("cannot build regions", context);
        }
        RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
        if (contours.p == nullptr ||
            !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours,
                             RC_CONTOUR_TESS_WALL_EDGES)) {
            Fail("cannot build contours", context);
        }
        RecastPtr<rcPolyMesh, rcFreePolyMesh> polyMesh(rcAllocPolyMesh());
        if (polyMesh.p == nullptr ||
            !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polyMesh)) {
            Fail("cannot build polygons", context);
        }
        // Having no polygons is not an error: the job keeps null data and BakeNavMesh skips the
        // tile.
        if (polyMesh->npolys == 0) {
            return;
        }
        // Adds height samples to the polygons, so that their surface follows slopes and bumps
        // within the set error.
        RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detailMesh(rcAllocPolyMeshDetail());
        if (detailMesh.p == nullptr ||
            !rcBuildPolyMeshDetail(&context, *polyMesh, *compact, config.detailSampleDist,
                                   config.detailSampleMaxError, *detailMesh)) {
            Fail("cannot build the detail mesh", context);
        }
        for (int i = 0; i < polyMesh->npolys; ++i) {
            // The areas of closable volumes are not null either, so their polygons start out
            // walkable like the rest.
            polyMesh->flags[i] = polyMesh->areas[i] != RC_NULL_AREA ? kWalkableFlag : 0;
        }

        dtNavMeshCreateParams params{};
        params.verts = polyMesh->verts;
        params.vertCount = polyMesh->nverts;
        params.polys = polyMesh->polys;
        params.polyAreas = polyMesh->areas;
        params.polyFlags = polyMesh->flags;
        params.polyCount = polyMesh->npolys;
        params.nvp = polyMesh->nvp;
        params.detailMeshes = detailMesh->meshes;
        params.detailVerts = detailMesh->verts;
        params.detailVertsCount = detailMesh->nverts;
        params.detailTris = detailMesh->tris;
        params.detailTriCount = detailMesh->ntris;
        // These three are in metres, unlike the values of the same names in config, which count
        // cells.
        params.walkableHeight = settings.agentHeight;
        params.walkableRadius = settings.agentRadius;
        params.walkableClimb = settings.agentMaxClimb;
        params.tileX = job.x;
        // Detour's second tile axis is the level's z.
        params.tileY = job.z;
        params.tileLayer = 0;
        rcVcopy(params.bmin, polyMesh->bmin);
        rcVcopy(params.bmax, polyMesh->bmax);
        params.cs = config.cs;
        params.ch = config.ch;
        params.buildBvTree = true;
        // Packs copies into a new buffer, so the Recast objects can be freed when this scope ends.
        if (!dtCreateNavMeshData(&params, &job.data, &job.dataSize)) {
            Fail("cannot pack tile " + std::to_string(job.x) + "," + std::to_string(job.z) + " (" +
                     std::to_string(polyMesh->nverts) + " vertices, " + std::to_string(polyMesh->npolys) +
                     " polygons)",
                 context);
        }
    } catch (const std::exception& e) {
        job.error = e.what();
    }
}

// Rounds up to the bits needed to number `value` items: 1 gives 0, 5 gives 3 and 8 gives 3.
int IntegerLog2(unsigned value) {
    int bits = 0;
    while ((1u << bits) < value) {
        ++bits;
    }
    return bits;
}

} // namespace

std::unique_ptr<NavMeshRuntime> BakeNavMesh(std::span<const NavMeshBuildSource> sources,
                                            std::span<const NavClosableVolume> closables,
                                            const NavMeshBakeSettings& settings) {
    // Settings and geometry are checked before any thread starts, so these failures throw straight
    // to the caller.
    CheckSettings(settings);
    BakeContext context;
    const BakeGeometry geometry = GatherGeometry(sources, settings, context);
    if (geometry.triangles.empty()) {
        // Null stands for an empty mesh, not for a failure; failures throw.
        return nullptr;
    }

    rcConfig config{};
    config.cs = settings.cellSize;
    config.ch = settings.cellHeight;
    config.walkableSlopeAngle = settings.agentMaxSlope;
    // Height and radius round up and climb rounds down, so the grid is never more generous than
    // the settings: a radius of 0.5 with cells of 0.2 is 2.5 cells and becomes 3.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(settings.maxEdgeLength / config.cs);
    config.maxSimplificationError = 1.3f;
    // Square metres become a count of cells: 2 is about 50 cells of 0.2 by 0.2. Regions below the
    // merge size, about 400 such cells, are joined to a neighbour where possible.
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(16.0f / (config.cs * config.cs));
    config.maxVertsPerPoly = 6;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(geometry.vertices.data(), static_cast<int>(geometry.vertices.size() / 3), config.bmin,
                 config.bmax);
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);
    if (config.width > kMaxCells || config.height > kMaxCells) {
        Fail("the level spans " + std::to_string(config.bmax[0] - config.bmin[0]) + " x " +
                 std::to_string(config.bmax[2] - config.bmin[2]) + " m, more than " +
                 std::to_string(kMaxCells) + " cells of size " + std::to_string(config.cs) + " a side",
             context);
    }

    // Rounds up so that a partial tile at the far edge is baked too: 300 cells need 3 tiles.
    const int tilesX = (config.width + kTileCells - 1) / kTileCells;
    const int tilesZ = (config.height + kTileCells - 1) / kTileCells;
    std::vector<TileJob> jobs;
    for (int z = 0; z < tilesZ; ++z) {
        for (int x = 0; x < tilesX; ++x) {
            // All jobs are added before the threads start, since growing the vector later would
            // move jobs in use.
            TileJob& job = jobs.emplace_back();
            job.x = x;
            job.z = z;
        }
    }
    const SharedBake shared{geometry, closables, settings, config};
    std::atomic<std::size_t> nextJob{0};
    auto work = [&] {
        // The atomic counter gives each index to one thread, so the jobs need no lock, and a
        // thread that finishes early takes the next tile.
        for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
            BakeTile(shared, jobs[i]);
        }
    };
    // hardware_concurrency may return 0, hence the floor of 1. Three tiles on 16 cores give 3
    // threads.
    const std::size_t threadCount =
        std::min<std::size_t>({jobs.size(), std::max(1u, std::thread::hardware_concurrency()), 8});
    std::vector<std::thread> workers;
    // Starts at 1 because the calling thread does its share in work() below.
    for (std::size_t i = 1; i < threadCount; ++i) {
        workers.emplace_back(work);
    }
    work();
    // The jobs may be read only after the join, and the locals that the workers refer to must live
    // until then.
    for (std::thread& worker : workers) {
        worker.join();
    }

    // Releases the tiles the jobs still own. Those given to the mesh have null data, which dtFree
    // ignores.
    auto freeTiles = [&] {
        for (TileJob& job : jobs) {
            dtFree(job.data);
            job.data = nullptr;
        }
    };
    // Goes through the jobs in tile order, so the error reported does not depend on which thread
    // finished first.
    for (const TileJob& job : jobs) {
        if (!job.error.empty()) {
            const std::string error = job.error;
            freeTiles();
            throw std::runtime_error(error);
        }
    }

    // Polygon references are 32 bits: tile, polygon and salt bits share them, the salt needing 10.
    const int tileBits = IntegerLog2(static_cast<unsigned>(jobs.size()));
    // The other 22 bits are split: 100 tiles take 7 bits and leave 15, or 32768 polygons a tile;
    // 4096 tiles leave 10, or 1024. One tile is capped at 16 bits.
    const int polyBits = std::min(16, 22 - tileBits);
    dtNavMeshParams params{};
    rcVcopy(params.orig, config.bmin);
    params.tileWidth = kTileCells * config.cs;
    params.tileHeight = kTileCells * config.cs;
    params.maxTiles = 1 << tileBits;
    params.maxPolys = 1 << polyBits;
    dtNavMesh* mesh = dtAllocNavMesh();
    if (mesh == nullptr || dtStatusFailed(mesh->init(&params))) {
        dtFreeNavMesh(mesh);
        freeTiles();
        Fail("cannot allocate the navmesh", context);
    }
    bool anyTile = false;
    for (TileJob& job : jobs) {
        if (job.data == nullptr) {
            continue;
        }
        // Detour puts this header at the start of the tile data, so the count can be checked
        // before the mesh sees the tile.
        const auto* header = reinterpret_cast<const dtMeshHeader*>(job.data);
        if (header->polyCount > params.maxPolys ||
            dtStatusFailed(mesh->addTile(job.data, job.dataSize, DT_TILE_FREE_DATA, 0, nullptr))) {
            const int polygons = header->polyCount;
            // Frees the tiles added so far along with the mesh; freeTiles then releases the
            // others, including this one, which the mesh did not take.
            dtFreeNavMesh(mesh);
            freeTiles();
            Fail("tile " + std::to_string(job.x) + "," + std::to_string(job.z) + " has " +
                     std::to_string(polygons) + " polygons, more than the mesh can address",
                 context);
        }
        job.data = nullptr; // the mesh owns it now
        anyTile = true;
    }
    // Geometry without any walkable ground ends like an empty source list, with null.
    if (!anyTile) {
        dtFreeNavMesh(mesh);
        return nullptr;
    }
    // The bounds passed on are those of all source geometry, solids included, not just of the
    // walkable ground.
    return std::make_unique<NavMeshRuntime>(mesh, settings,
                                            glm::vec3{config.bmin[0], config.bmin[1], config.bmin[2]},
                                            glm::vec3{config.bmax[0], config.bmax[1], config.bmax[2]});
}

} // namespace Quillon::internal
