/*
 * Puts the Rigidbody of the binding's own object on its entity.
 */
#pragma once

#include "game/Core/Entities/Generated/Game/GameEntity.h"
#include "game/Core/SceneBinding/ISceneObjectExtender.h"
#include "game/Core/SceneBinding/SceneObjectEntity.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

class Contexts;

class AddRigidBodyComponent final : public ISceneObjectExtender {
public:
    void OnEntityCreated(Contexts&, SceneObjectEntity& goe) override {
        // An object without a body is skipped without an error, so readers of the component must
        // allow for its absence.
        if (Rigidbody* body = goe.sceneObject().GetComponent<Rigidbody>()) {
            goe.Entity()->ReplaceRigidBody(body);
        }
    }
    void OnEntityDestroyed(Contexts&, SceneObjectEntity&) override {}
};

} // namespace Quillon
