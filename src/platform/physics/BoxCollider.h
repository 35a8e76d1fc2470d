/*
 * A collider shaped as a box, adding only a size to what the base class holds.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace Quillon {

class BoxCollider final : public Collider {
public:
    glm::vec3 size() const { return _size; }
    void size(glm::vec3 value);

    glm::vec3 _size{1.0f};

protected:
    void DescribeShape(ColliderDesc& desc) const override;
};

} // namespace Quillon
