#pragma once

#include "platform/navigation/NavMeshBakeSettings.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshPath.h"
#include "platform/navigation/NavigationWorld.h"

#include <glm/vec3.hpp>

namespace Quillon {

// The navmesh of the loaded scenes.
class NavMesh {
public:
    // Bakes from every active, enabled NavMeshSource of the loaded scenes; every NavMeshObstacle of
    // them (active or not) gets polygons of its own. Call it when a level scene has loaded.
    static NavMeshBakeReport Bake(const NavMeshBakeSettings& settings = {});
    static void RemoveAllNavMeshData();

    static bool CalculatePath(glm::vec3 sourcePosition, glm::vec3 targetPosition, NavMeshPath& path);
    static bool SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance);
};

} // namespace Quillon
