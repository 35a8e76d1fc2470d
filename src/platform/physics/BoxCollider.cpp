/*
 * Keeps a box's size, hands it to the shape description and reports each change made through the
 * setter to the base class.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/reflect/Reflect.h"

namespace Quillon {

QUILLON_REFLECT(BoxCollider, base<Collider>(), field("size", &BoxCollider::_size))

void BoxCollider::size(glm::vec3 value) {
    _size = value;
    ShapeChanged();
}

void BoxCollider::DescribeShape(ColliderDesc& desc) const {
    desc.shape = ColliderShape::Box;
    desc.size = _size;
}

} // namespace Quillon
