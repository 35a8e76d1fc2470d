#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/PathAnimation.h"

namespace Quillon {

class Contexts;

// AutoPath: the path animation on the binding's own object. An object without one gets no AutoPath
// (the route systems then leave it alone; --validate names it).
class AddAutoPathComponent final : public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& goe) override {
        if (auto* path = goe.sceneObject().GetComponent<PathAnimation>()) {
            goe.Entity()->ReplaceAutoPath(path);
        }
    }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity& goe) override {
        if (goe.Entity()->hasAutoPath()) {
            goe.Entity()->RemoveAutoPath();
        }
    }
};

} // namespace Quillon
