/*
 * Turns linear progress into eased progress with one closed formula per curve, and converts curves
 * to and from their text names. EvaluateEase picks the formula in a switch and calls helpers for
 * the bounce and elastic shapes, which are written once in their Out form. An In curve is its Out
 * curve turned about the centre, 1 - f(1 - t), and an InOut curve joins a half-size In to a
 * half-size Out at t = 0.5. EaseName and ParseEase search the same constant table, so the two
 * directions agree. Nothing here keeps state between calls.
 */
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Quillon {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Sets how far the back curves swing past their ends. With 1.70158, InBack stays below 0 until t =
// 1.70158 / 2.70158, about 0.63, and dips to about -0.1 near t = 0.42.
constexpr float kBackOvershoot = 1.70158f;
// Length of one oscillation as a fraction of the whole tween, so a little over three swings fit
// between 0 and 1.
constexpr float kElasticPeriod = 0.3f;

// Four parabolas of equal steepness, each later one moved to its own lowest point and lifted.
// 7.5625 is 2.75 squared, so the first arc reaches exactly 1 at t = 1 / 2.75. The second bottoms
// out at 0.75 when t = 1.5 / 2.75 and is back at 1 when t = 2 / 2.75 (0.25 + 0.75). Changing a
// single constant breaks the joins between arcs.
float OutBounce(float t) {
    if (t < 1.f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float OutElastic(float t) {
    // The decaying sine has not quite died out at t = 1, where the formula gives about 1.0005, so
    // the ends are returned exactly.
    if (t <= 0.f || t >= 1.f) {
        return t <= 0.f ? 0.f : 1.f;
    }
    // A quarter period of shift starts the sine at -1, which makes the curve leave from 0: 1 * -1
    // + 1.
    const float shift = kElasticPeriod / 4.f;
    return std::pow(2.f, -10.f * t) * std::sin((t - shift) * (2.f * kPi) / kElasticPeriod) + 1.f;
}

// Inherits the exact ends from OutElastic: t = 0 gives 1 - 1 and t = 1 gives 1 - 0.
float InElastic(float t) {
    return 1.f - OutElastic(1.f - t);
}

struct EaseEntry {
    Ease ease;
    std::string_view name;
};

// Lookups compare the ease field and never use the position as an index, so the order is free. A
// new curve needs a row here as well as a case in EvaluateEase; without the row it is named
// "Linear" and its own name does not parse.
constexpr std::array kEaseNames{
    EaseEntry{Ease::Linear, "Linear"},
    EaseEntry{Ease::InSine, "InSine"},
    EaseEntry{Ease::OutSine, "OutSine"},
    EaseEntry{Ease::InOutSine, "InOutSine"},
    EaseEntry{Ease::InQuad, "InQuad"},
    EaseEntry{Ease::OutQuad, "OutQuad"},
    EaseEntry{Ease::InOutQuad, "InOutQuad"},
    EaseEntry{Ease::InCubic, "InCubic"},
    EaseEntry{Ease::OutCubic, "OutCubic"},
    EaseEntry{Ease::InOutCubic, "InOutCubic"},
    EaseEntry{Ease::InQuart, "InQuart"},
    EaseEntry{Ease::OutQuart, "OutQuart"},
    EaseEntry{Ease::InOutQuart, "InOutQuart"},
    EaseEntry{Ease::InQuint, "InQuint"},
    EaseEntry{Ease::OutQuint, "OutQuint"},
    EaseEntry{Ease::InOutQuint, "InOutQuint"},
    EaseEntry{Ease::InExpo, "InExpo"},
    EaseEntry{Ease::OutExpo, "OutExpo"},
    EaseEntry{Ease::InOutExpo, "InOutExpo"},
    EaseEntry{Ease::InCirc, "InCirc"},
    EaseEntry{Ease::OutCirc, "OutCirc"},
    EaseEntry{Ease::InOutCirc, "InOutCirc"},
    EaseEntry{Ease::InElastic, "InElastic"},
    EaseEntry{Ease::OutElastic, "OutElastic"},
    EaseEntry{Ease::InOutElastic, "InOutElastic"},
    EaseEntry{Ease::InBack, "InBack"},
    EaseEntry{Ease::OutBack, "OutBack"},
    EaseEntry{Ease::InOutBack, "InOutBack"},
    EaseEntry{Ease::InBounce, "InBounce"},
    EaseEntry{Ease::OutBounce, "OutBounce"},
    EaseEntry{Ease::InOutBounce, "InOutBounce"},
};

} // namespace

// Expects t in [0, 1] and does not clamp it. Outside that range many curves simply extrapolate,
// but the circular ones take the root of a negative number: InCirc at t = 1.1 yields NaN.
float EvaluateEase(Ease ease, float t) {
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1.f - std::cos(t * kPi / 2.f);
    case Ease::OutSine:
        return std::sin(t * kPi / 2.f);
    case Ease::InOutSine:
        return -(std::cos(kPi * t) - 1.f) / 2.f;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1.f - (1.f - t) * (1.f - t);
    case Ease::InOutQuad:
        // Both halves give 0.5 at t = 0.5, so there is no jump. At t = 0.75 the second half gives
        // 1 - 0.5 * 0.5 / 2 = 0.875. The cubic, quartic and quintic versions are built alike, with
        // first factors 4, 8 and 16 so that they also meet at 0.5.
        return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
    case Ease::InCubic:
        return t * t * t;
    case Ease::OutCubic:
        return 1.f - std::pow(1.f - t, 3.f);
    case Ease::InOutCubic:
        return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
    case Ease::InQuart:
        return t * t * t * t;
    case Ease::OutQuart:
        return 1.f - std::pow(1.f - t, 4.f);
    case Ease::InOutQuart:
        return t < 0.5f ? 8.f * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
    case Ease::InQuint:
        return t * t * t * t * t;
    case Ease::OutQuint:
        return 1.f - std::pow(1.f - t, 5.f);
    case Ease::InOutQuint:
        return t < 0.5f ? 16.f * t * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 5.f) / 2.f;
    case Ease::InExpo:
        // The power alone would start at 2^-10, about 0.001, instead of 0, hence the exact value
        // at the start; OutExpo needs the same at its end.
        return t <= 0.f ? 0.f : std::pow(2.f, 10.f * t - 10.f);
    case Ease::OutExpo:
        return t >= 1.f ? 1.f : 1.f - std::pow(2.f, -10.f * t);
    case Ease::InOutExpo:
        if (t <= 0.f || t >= 1.f) {
            return t <= 0.f ? 0.f : 1.f;
        }
        return t < 0.5f ? std::pow(2.f, 20.f * t - 10.f) / 2.f
                        : (2.f - std::pow(2.f, -20.f * t + 10.f)) / 2.f;
    case Ease::InCirc:
        return 1.f - std::sqrt(1.f - t * t);
    case Ease::OutCirc:
        return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
    case Ease::InOutCirc:
        return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) / 2.f
                        : (std::sqrt(1.f - std::pow(-2.f * t + 2.f, 2.f)) + 1.f) / 2.f;
    case Ease::InElastic:
        return InElastic(t);
    case Ease::OutElastic:
        return OutElastic(t);
    case Ease::InOutElastic:
        return t < 0.5f ? InElastic(2.f * t) / 2.f : (OutElastic(2.f * t - 1.f) + 1.f) / 2.f;
    case Ease::InBack:
        return t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot);
    case Ease::OutBack: {
        const float u = t - 1.f;
        return u * u * ((kBackOvershoot + 1.f) * u + kBackOvershoot) + 1.f;
    }
    case Ease::InOutBack: {
        // The larger constant, about 2.59, deepens the overshoot, since each half is drawn at half
        // height.
        const float s = kBackOvershoot * 1.525f;
        if (t < 0.5f) {
            const float u = 2.f * t;
            return u * u * ((s + 1.f) * u - s) / 2.f;
        }
        const float u = 2.f * t - 2.f;
        return (u * u * ((s + 1.f) * u + s) + 2.f) / 2.f;
    }
    case Ease::InBounce:
        return 1.f - OutBounce(1.f - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) / 2.f : (1.f + OutBounce(2.f * t - 1.f)) / 2.f;
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

std::string_view EaseName(Ease ease) {
    for (const EaseEntry& entry : kEaseNames) {
        if (entry.ease == ease) {
            return entry.name;
        }
    }
    return "Linear";
}

// The match is exact and case-sensitive: "OutQuad" parses, while "outquad" and an empty name give
// nullopt, leaving the fallback to the caller.
std::optional<Ease> ParseEase(std::string_view name) {
    for (const EaseEntry& entry : kEaseNames) {
        if (entry.name == name) {
            return entry.ease;
        }
    }
    return std::nullopt;
}

} // namespace Quillon
