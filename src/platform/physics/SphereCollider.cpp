/*
 * Describes the collider as a sphere; the setter stores the radius before calling ShapeChanged, so
 * a description made then has the new value.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(SphereCollider, base<Collider>(), field("radius", &SphereCollider::_radius))

void SphereCollider::radius(float value) {
    _radius = value;
    ShapeChanged();
}

void SphereCollider::DescribeShape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Sphere;
    desc.radius = _radius;
}

} // namespace Quillon
