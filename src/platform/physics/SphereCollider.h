/*
 * A sphere-shaped collider, radius 0.5 by default, that supplies its shape through DescribeShape.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace Quillon {

class SphereCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void radius(float value);

    float _radius = 0.5f;

protected:
    void DescribeShape(ColliderDesc& desc) const override;
};

} // namespace Quillon
