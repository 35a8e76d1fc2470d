#pragma once

#include "platform/scene/Behaviour.h"

#include <string>

namespace Quillon {

// On one object of a level scene: bakes the navmesh from the scene's NavMeshSources as the scene
// loads (Awake comes before any entity exists, so route agents created at Start path on the new
// mesh) and removes it when the scene goes. A bake that fails leaves no mesh and keeps the reason,
// which the level load turns into a failed load.
class LevelNavMesh final : public Behaviour {
public:
    void Awake() override;
    void OnDestroy() override;

    bool baked() const { return _baked; }
    // Empty unless the bake failed.
    const std::string& failure() const { return _failure; }

private:
    bool _baked = false;
    std::string _failure;
};

} // namespace Quillon
