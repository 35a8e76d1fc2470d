#pragma once

#ifndef QUILLON_MODULE_PHYSICS_INTERNAL
#error "physics/internal/ShapeReach.h is private to the physics module; use its public headers"
#endif

// Internal to the physics module: whether two collider shapes come within a distance of each other,
// answered exactly for the shapes triggers meet most (no contact points, no iteration).

#include "platform/physics/ColliderDesc.h"

#include <LinearMath/btTransform.h>

class btCollisionShape;

namespace Quillon {

// A collider shape placed in the world: a box, or a segment swept by a radius (a sphere is a
// segment of no length).
struct PlacedShape {
    bool isBox = false;
    btTransform transform; // box: its frame
    btVector3 half;        // box: half extents
    btVector3 from, to;    // segment ends, world space
    float radius = 0.0f;
};

// The shape of a box, sphere or capsule collider at `transform` (the shape's centre and axes).
PlacedShape PlaceShape(ColliderShape kind, const btCollisionShape& shape, const btTransform& transform);

// Whether the exact answer is available: every pair but two boxes.
bool CanMeasureReach(const PlacedShape& a, const PlacedShape& b);

// Whether the shapes are closer than `reach` (overlapping shapes always are). Needs CanMeasureReach.
bool WithinReach(const PlacedShape& a, const PlacedShape& b, float reach);

} // namespace Quillon
