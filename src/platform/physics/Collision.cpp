/*
 * Looks up the other collider's object and transform on demand, giving null when the report holds
 * no collider, as after default construction.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

SceneObject* Collision::sceneObject() const {
    return _collider ? &_collider->sceneObject() : nullptr;
}
Transform* Collision::transform() const {
    return _collider ? &_collider->transform() : nullptr;
}

} // namespace Quillon
