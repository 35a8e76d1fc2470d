/*
 * Connects a collider component to the shared physics scene: enabling, disabling, destroying and
 * shape changes are passed on to it, and spatial queries are answered from its world.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/internal/PhysicsScene.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Transform.h"

namespace Quillon {

QUILLON_REFLECT(Collider, field("isTrigger", &Collider::_isTrigger), field("center", &Collider::_center))

Collider::~Collider() {
    // The scene may already be gone at program exit. The derived part of this object is gone too,
    // so DescribeShape must not be reached from here.
    if (PhysicsScene::isAlive()) {
        PhysicsScene::instance().DestroyCollider(*this);
    }
}

void Collider::isTrigger(bool value) {
    _isTrigger = value;
    ShapeChanged();
}

void Collider::center(glm::vec3 value) {
    _center = value;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (PhysicsScene::isAlive()) {
        PhysicsScene::instance().PushShape(*this);
    }
}

Bounds Collider::bounds() const {
    PhysicsScene& scene = PhysicsScene::instance();
    // Outside the world the handle is not used; a zero-sized box at the object's position is
    // returned instead.
    if (!scene.InWorld(*this)) {
        return Bounds{transform().position(), glm::vec3(0.0f)};
    }
    return scene.world().ColliderBounds(_colliderId);
}

glm::vec3 Collider::ClosestPoint(glm::vec3 position) const {
    PhysicsScene& scene = PhysicsScene::instance();
    return scene.InWorld(*this) ? scene.world().ColliderClosestPoint(_colliderId, position) : position;
}

void Collider::OnEnable() {
    PhysicsScene::instance().EnableCollider(*this);
}
void Collider::OnDisable() {
    PhysicsScene::instance().DisableCollider(*this);
}
void Collider::OnDestroy() {
    PhysicsScene::instance().DestroyCollider(*this);
}

} // namespace Quillon
