/*
 * Evaluates a quadratic Bezier curve by blending between two linear blends, for types that can be
 * scaled by a float and added.
 */
#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Quillon {

class Splines {
public:
    // (1 − t)·((1 − t)·p0 + t·p1) + t·((1 − t)·p1 + t·p2)
    template <class T>
    static T QuadraticBezier(const T& p0, const T& p1, const T& p2, float t) {
        const float u = 1.f - t;
        // With points 0, 10, 0 and t = 0.5 both inner blends are 5, so the result is 5. t is not
        // clamped.
        return u * (u * p0 + t * p1) + t * (u * p1 + t * p2);
    }
    static float QuadraticBezier(float p0, float p1, float p2, float t) {
        return QuadraticBezier<float>(p0, p1, p2, t);
    }
    static glm::vec2 QuadraticBezier(glm::vec2 p0, glm::vec2 p1, glm::vec2 p2, float t) {
        return QuadraticBezier<glm::vec2>(p0, p1, p2, t);
    }
    static glm::vec3 QuadraticBezier(glm::vec3 p0, glm::vec3 p1, glm::vec3 p2, float t) {
        return QuadraticBezier<glm::vec3>(p0, p1, p2, t);
    }
};

} // namespace Quillon
