#pragma once

#ifndef QUILLON_MODULE_NAVIGATION_INTERNAL
#error "navigation/internal/NavMeshBaker.h is private to the navigation module; use its public headers"
#endif

// Internal: the Recast bake.

#include "platform/navigation/NavMeshBakeSettings.h"
#include "platform/navigation/NavMeshBuildSource.h"
#include "platform/navigation/internal/NavMeshRuntime.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <span>

namespace Quillon::internal {

// A volume that gets polygons of its own, so that it can be closed at run time.
struct NavClosableVolume {
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    unsigned char area = 1;
};

// Areas 1 to kMaxClosableArea belong to closable volumes; plain ground has RC_WALKABLE_AREA.
constexpr unsigned char kMaxClosableArea = 62;

// The footprint a closable volume is marked with: its box widened by the agent radius, since an
// agent's centre must stay that far from it.
std::vector<glm::vec3> ClosableFootprint(const NavClosableVolume& volume, float agentRadius);
void ClosableBounds(const NavClosableVolume& volume, float agentRadius, glm::vec3& boundsMin,
                    glm::vec3& boundsMax);

// Returns no mesh for no sources. Throws std::runtime_error with the reason when Recast fails.
std::unique_ptr<NavMeshRuntime> BakeNavMesh(std::span<const NavMeshBuildSource> sources,
                                            std::span<const NavClosableVolume> closables,
                                            const NavMeshBakeSettings& settings);

} // namespace Quillon::internal
