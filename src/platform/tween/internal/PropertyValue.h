/*
 * Implements the animated value of a tween for any type that can be interpolated, reading and
 * writing it through a getter and a setter. Capture fixes the start value, then Apply blends from
 * it to the end value and hands the result to the setter. SetFrom supplies the start value
 * instead, after which the getter is not consulted.
 */
#pragma once

#ifndef QUILLON_MODULE_TWEEN_INTERNAL
#error "tween/internal/PropertyValue.h is private to the tween module; use its public headers"
#endif

// Internal to the tween module: the animated property of a value tween.

#include "platform/reflect/Color.h"
#include "platform/tween/internal/TweenCore.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <functional>
#include <stdexcept>
#include <utility>

namespace Quillon::internal {

// Progress is not clamped, so an overshooting ease passes the end: from 2 to 10, t = 0.25 gives 4
// and t = 1.1 gives 10.8.
template <class T>
T Interpolate(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Being a non-template, this overload wins over the template for Color; alpha is blended like the
// other channels.
inline Color Interpolate(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

// Slerp turns at a constant rate along the shorter arc, where a component-wise blend would not
// keep the quaternion at unit length.
inline glm::quat Interpolate(const glm::quat& from, const glm::quat& to, float t) {
    return glm::slerp(from, to, t);
}

// Types without a specialization below report Float, so a new value type needs its own entry.
template <class T>
inline constexpr TweenValueType kValueTypeOf = TweenValueType::Float;
template <>
inline constexpr TweenValueType kValueTypeOf<glm::vec2> = TweenValueType::Vec2;
template <>
inline constexpr TweenValueType kValueTypeOf<glm::vec3> = TweenValueType::Vec3;
template <>
inline constexpr TweenValueType kValueTypeOf<glm::vec4> = TweenValueType::Vec4;
template <>
inline constexpr TweenValueType kValueTypeOf<Color> = TweenValueType::Color;
template <>
inline constexpr TweenValueType kValueTypeOf<glm::quat> = TweenValueType::Quat;

template <class T>
class PropertyValue final : public internal::TweenValue {
public:
    // The start equals the end until Capture or SetFrom runs, so an earlier Apply would simply
    // write the end value.
    PropertyValue(std::function<T()> getter, std::function<void(T)> setter, T endValue)
        : _getter(std::move(getter)), _setter(std::move(setter)), _start(endValue), _end(endValue) {}

    TweenValueType valueType() const override { return kValueTypeOf<T>; }
    void Capture() override {
        // A given start value outlasts repeated captures; without one, each call reads the
        // property afresh.
        if (_hasFrom) {
            return;
        }
        if (!_getter) {
            throw std::logic_error("Tween: the tween has neither a getter nor a From value to start from");
        }
        _start = _getter();
    }
    void Apply(float easedProgress) override { _setter(Interpolate(_start, _end, easedProgress)); }
    void SetFrom(T startValue) {
        _start = startValue;
        _hasFrom = true;
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start;
    T _end;
    bool _hasFrom = false;
};

} // namespace Quillon::internal
