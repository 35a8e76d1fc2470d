/*
 * Collects build sources from the loaded scenes and hands them to the navigation world, which does
 * the baking and answers the path and position queries. Nothing is stored here. Bake visits every
 * object of each scene, prepares its obstacles, then adds its enabled sources if the object is
 * active, and calls the world once with the whole list.
 */
#include "platform/navigation/NavMesh.h"

#include "platform/navigation/NavMeshObstacle.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

#include <vector>

namespace Quillon {

NavMeshBakeReport NavMesh::Bake(const NavMeshBakeSettings& settings) {
    SceneManager& scenes = ActiveLoop::RequireScenes();
    std::vector<NavMeshBuildSource> sources;
    for (int i = 0; i < scenes.sceneCount(); ++i) {
        for (SceneObject* object : scenes.GetSceneAt(i).allSceneObjects()) {
            // Gates are disabled while the level loads and closed later: they need polygons anyway.
            for (NavMeshObstacle* obstacle : object->GetComponents<NavMeshObstacle>()) {
                obstacle->PrepareForBake();
            }
            // Skips only the sources of an inactive object. Moved above the obstacle loop, this
            // check would leave obstacles on inactive objects unprepared.
            if (!object->activeInHierarchy()) {
                continue;
            }
            for (NavMeshSource* source : object->GetComponents<NavMeshSource>()) {
                if (source->enabled()) {
                    sources.push_back(source->buildSource());
                }
            }
        }
    }
    return Navigation::world().Bake(sources, settings);
}

void NavMesh::RemoveAllNavMeshData() {
    Navigation::world().ClearNavMesh();
}

bool NavMesh::CalculatePath(glm::vec3 sourcePosition, glm::vec3 targetPosition, NavMeshPath& path) {
    return Navigation::world().CalculatePath(sourcePosition, targetPosition, path);
}

bool NavMesh::SamplePosition(glm::vec3 sourcePosition, NavMeshHit& hit, float maxDistance) {
    return Navigation::world().SamplePosition(sourcePosition, hit, maxDistance);
}

} // namespace Quillon
