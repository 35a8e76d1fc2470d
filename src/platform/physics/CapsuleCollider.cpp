/*
 * Holds a capsule's radius, height and axis, and copies them into the shape description on
 * request. Each setter stores its value before calling ShapeChanged, so a description built during
 * that call already has the new value.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(CapsuleCollider, base<Collider>(), field("radius", &CapsuleCollider::_radius),
                field("height", &CapsuleCollider::_height), field("direction", &CapsuleCollider::_direction))

void CapsuleCollider::radius(float value) {
    _radius = value;
    ShapeChanged();
}

void CapsuleCollider::height(float value) {
    _height = value;
    ShapeChanged();
}

void CapsuleCollider::direction(int value) {
    _direction = value;
    ShapeChanged();
}

void CapsuleCollider::DescribeShape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Capsule;
    desc.radius = _radius;
    desc.height = _height;
    desc.direction = _direction;
}

} // namespace Quillon
