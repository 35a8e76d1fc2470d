// Exact closest distances between boxes, spheres and capsules, for trigger overlaps.

#include "platform/physics/internal/ShapeReach.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillon {

namespace {

// std::clamp passes a NaN through unchanged, so each caller tests its divisor against kTiny before
// dividing.
btScalar Clamp01(btScalar value) {
    return std::clamp(value, btScalar(0), btScalar(1));
}

// Squared distance between segments p0-p1 and q0-q1 (either may have no length).
btScalar SegmentSegmentDistance2(const btVector3& p0, const btVector3& p1, const btVector3& q0,
                                 const btVector3& q1) {
    // Compared with a and e this is a squared length, so a segment shorter than about 1e-6 counts
    // as a point. Further down it is scaled by a * e and becomes a relative test for parallel
    // segments.
    constexpr btScalar kTiny = btScalar(1e-12);
    btVector3 d1 = p1 - p0;
    btVector3 d2 = q1 - q0;
    btVector3 r = p0 - q0;
    btScalar a = d1.dot(d1);
    btScalar e = d2.dot(d2);
    btScalar f = d2.dot(r);
    btScalar s = 0;
    btScalar t = 0;
    if (a <= kTiny && e <= kTiny) {
        return r.length2();
    }
    if (a <= kTiny) {
        t = Clamp01(f / e);
    } else {
        btScalar c = d1.dot(r);
        if (e <= kTiny) {
            s = Clamp01(-c / a);
        } else {
            btScalar b = d1.dot(d2);
            btScalar denominator = a * e - b * b;
            // The denominator is a * e times the squared sine of the angle between the segments,
            // so it vanishes when they are parallel. Any s is then a valid start, and 0 is taken.
            s = denominator > kTiny * a * e ? Clamp01((b * f - c * e) / denominator) : btScalar(0);
            // t is the point of the second line nearest to the chosen s. If it falls off the
            // segment it is pinned to that end, and s must be solved again for the end. With p
            // 0,0,0 to 2,0,0 and q 3,1,0 to 3,4,0, s clamps from 1.5 to 1, t comes out at -1/3 and
            // is pinned to 0, s stays 1, and the result is 2.
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Clamp01((b - c) / a);
            }
        }
    }
    return ((p0 + d1 * s) - (q0 + d2 * t)).length2();
}

// Squared distance from the point to an axis-aligned box around the origin.
btScalar PointBoxDistance2(const btVector3& point, const btVector3& half) {
    // An axis on which the point lies between the faces adds nothing, so a point inside the box
    // gives 0. For half extents 1,1,1 the point 3,0,-2 gives 4 + 0 + 1 = 5.
    btScalar sum = 0;
    for (int axis = 0; axis < 3; ++axis) {
        btScalar outside = std::abs(point[axis]) - half[axis];
        if (outside > 0) {
            sum += outside * outside;
        }
    }
    return sum;
}

// Squared distance from segment p0-p1 to an axis-aligned box around the origin. Along the segment
// it is a quadratic between the points where the segment crosses a face plane; each piece is
// minimised in closed form.
btScalar SegmentBoxDistance2(const btVector3& p0, const btVector3& p1, const btVector3& half) {
    btVector3 d = p1 - p0;
    // Eight slots are the most that can be used: the two ends plus two face planes on each of
    // three axes.
    std::array<btScalar, 8> cuts{};
    int count = 0;
    cuts[count++] = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // No movement along this axis means no plane is crossed, and the division below would be
        // by zero.
        if (d[axis] == 0) {
            continue;
        }
        for (btScalar plane : {-half[axis], half[axis]}) {
            btScalar t = (plane - p0[axis]) / d[axis];
            if (t > 0 && t < 1) {
                cuts[count++] = t;
            }
        }
    }
    cuts[count++] = 1;
    std::sort(cuts.begin(), cuts.begin() + count);
    btScalar best = PointBoxDistance2(p0, half);
    for (int i = 0; i + 1 < count && best > 0; ++i) {
        btScalar lo = cuts[i];
        btScalar hi = cuts[i + 1];
        // Crossing two planes at once, as through a box edge, leaves equal cuts and an empty
        // piece.
        if (hi <= lo) {
            continue;
        }
        // Within the piece every axis stays on one side of the box (or within it).
        btVector3 middle = p0 + d * ((lo + hi) * btScalar(0.5));
        btScalar numerator = 0;
        btScalar denominator = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(middle[axis]) > half[axis]) {
                btScalar face = middle[axis] > 0 ? half[axis] : -half[axis];
                // Setting the derivative of the squared distance to zero gives t = -numerator /
                // denominator, summed over the axes that are outside. For half extents of 1 and a
                // segment from 3,0,0 to 0,3,0, the cuts are 0, 1/3, 2/3 and 1; the middle piece
                // has numerator -9 and denominator 18, so t = 0.5 and the squared distance is 0.5.
                numerator += (p0[axis] - face) * d[axis];
                denominator += d[axis] * d[axis];
            }
        }
        // A zero denominator means no outside axis changes along the piece, so the distance is
        // constant there and lo serves as well as any other point.
        btScalar t = denominator > 0 ? std::clamp(-numerator / denominator, lo, hi) : lo;
        best = std::min(best, PointBoxDistance2(p0 + d * t, half));
    }
    return std::min(best, PointBoxDistance2(p1, half));
}

} // namespace

// The casts are unchecked, so `kind` must match the real class of `shape`.
PlacedShape PlaceShape(ColliderShape kind, const btCollisionShape& shape, const btTransform& transform) {
    PlacedShape placed;
    placed.transform = transform;
    switch (kind) {
    case ColliderShape::Box:
        placed.isBox = true;
        placed.half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
        break;
    case ColliderShape::Sphere:
        placed.from = placed.to = transform.getOrigin();
        placed.radius = static_cast<const btSphereShape&>(shape).getRadius();
        break;
    case ColliderShape::Capsule: {
        const auto& capsule = static_cast<const btCapsuleShape&>(shape);
        // The basis column is the capsule's long axis in world space. The half height covers only
        // the straight part, without the round caps, so the ends are the cap centres.
        btVector3 axis = transform.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        placed.from = transform.getOrigin() - axis;
        placed.to = transform.getOrigin() + axis;
        placed.radius = capsule.getRadius();
        break;
    }
    }
    return placed;
}

bool CanMeasureReach(const PlacedShape& a, const PlacedShape& b) {
    return !(a.isBox && b.isBox);
}

// The distance is measured between the core segment and the other shape's core or box, and the
// radii are moved into the limit. Two boxes must not get here, because `round` would then be a
// box, whose from and to are not filled in.
bool WithinReach(const PlacedShape& a, const PlacedShape& b, float reach) {
    const PlacedShape& round = a.isBox ? b : a;
    const PlacedShape& other = a.isBox ? a : b;
    btScalar distance2;
    btScalar limit;
    if (other.isBox) {
        // Moving the segment into the box's frame lets the box be treated as axis-aligned at the
        // origin. Lengths are kept because the transform is rigid.
        distance2 = SegmentBoxDistance2(other.transform.invXform(round.from),
                                        other.transform.invXform(round.to), other.half);
        limit = round.radius + reach;
    } else {
        distance2 = SegmentSegmentDistance2(round.from, round.to, other.from, other.to);
        limit = round.radius + other.radius + reach;
    }
    // The sign is tested first because squaring would lose it: a limit of -2 would otherwise act
    // like 2. The comparison is strict, so shapes exactly `reach` apart are not within it.
    return limit > 0 && distance2 < limit * limit;
}

} // namespace Quillon
