#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/physics/Collider.h"
#include "platform/scene/SceneObject.h"

#include <stdexcept>

namespace Quillon {

class Contexts;

// The collider is the key of an entity index: an object without one is reported rather than
// entered under an empty key.
class AddColliderComponent final : public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& goe) override {
        Collider* collider = goe.sceneObject().GetComponent<Collider>();
        if (collider == nullptr) {
            throw std::runtime_error("object \"" + goe.sceneObject().path() +
                                     "\": AddColliderComponent: the object has no collider");
        }
        goe.Entity()->ReplaceCollider(collider);
    }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override {}
};

} // namespace Quillon
