#pragma once

#include "platform/physics/Collider.h"

namespace Quillon {

// A capsule along one axis of its object: `height` includes both caps.
class CapsuleCollider final : public Collider {
public:
    float radius() const { return _radius; }
    void radius(float value);
    float height() const { return _height; }
    void height(float value);
    // 0: X, 1: Y, 2: Z.
    int direction() const { return _direction; }
    void direction(int value);

    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;

protected:
    void DescribeShape(ColliderDesc& desc) const override;
};

} // namespace Quillon
