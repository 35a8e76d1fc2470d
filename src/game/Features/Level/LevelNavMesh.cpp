#include "game/Features/Level/LevelNavMesh.h"

#include "platform/async/Log.h"
#include "platform/navigation/NavMesh.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

QUILLON_REFLECT(LevelNavMesh)

namespace {
// The mesh belongs to the level that baked it last; an older level going later must not take it.
const LevelNavMesh* g_owner = nullptr;

std::string SceneNameOf(const SceneObject& object) {
    const Scene* scene = object.scene();
    return scene != nullptr ? scene->name() : object.path();
}
} // namespace

void LevelNavMesh::Awake() {
    g_owner = this;
    try {
        NavMesh::Bake();
        _baked = true;
    } catch (...) {
        NavMesh::RemoveAllNavMeshData();
        _failure = "the navmesh of the level scene \"" + SceneNameOf(sceneObject()) +
                   "\" could not be baked: " + DescribeException(std::current_exception());
        Log::Error("LevelNavMesh: " + _failure);
    }
}

void LevelNavMesh::OnDestroy() {
    if (g_owner == this) {
        g_owner = nullptr;
        NavMesh::RemoveAllNavMeshData();
    }
}

} // namespace Quillon
