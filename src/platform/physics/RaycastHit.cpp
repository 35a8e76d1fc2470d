/*
 * Works out a hit's body and transform from its collider at each call instead of storing them; a
 * hit without a collider gives null for both.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/SceneObject.h"

namespace Quillon {

Rigidbody* RaycastHit::rigidbody() const {
    return _collider ? _collider->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
    if (Rigidbody* body = rigidbody()) {
        return &body->transform();
    }
    return _collider ? &_collider->transform() : nullptr;
}

} // namespace Quillon
