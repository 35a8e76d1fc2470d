/*
 * Computes procedural poses as pure functions of a motion's parameters and the time, and converts
 * motion kinds to and from their names. EvaluateMotion gives one state's offset from rest, and
 * BlendPoses mixes two such offsets. No state is kept between calls, so the same input gives the
 * same pose.
 */
#include "platform/animation/ProceduralMotion.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Quillon {
namespace {

// Both name conversions search this table, so a new kind needs its row here to be read or printed.
constexpr struct {
    MotionKind kind;
    const char* name;
} kMotionNames[] = {
    {MotionKind::None, "none"},   {MotionKind::Rise, "rise"}, {MotionKind::Bob, "bob"},
    {MotionKind::Lunge, "lunge"}, {MotionKind::Sink, "sink"}, {MotionKind::Fall, "fall"},
};

glm::quat AboutAxis(float degrees, const glm::vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), axis);
}

const glm::vec3 kRight{1.0f, 0.0f, 0.0f};
const glm::vec3 kForward{0.0f, 0.0f, 1.0f};

} // namespace

const char* ToString(MotionKind kind) {
    for (const auto& entry : kMotionNames) {
        if (entry.kind == kind) {
            return entry.name;
        }
    }
    return "?";
}

// `kind` is written only on a match; after a false return it holds what the caller put there.
bool ParseMotionKind(std::string_view name, MotionKind& kind) {
    for (const auto& entry : kMotionNames) {
        if (name == entry.name) {
            kind = entry.kind;
            return true;
        }
    }
    return false;
}

MotionPose EvaluateMotion(const ProceduralMotion& motion, float seconds, float progress) {
    // Progress beyond the cycle holds the end pose of Rise, Lunge and Fall.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    MotionPose pose;
    switch (motion.kind) {
    case MotionKind::None:
        break;
    case MotionKind::Rise: {
        // Fast out of the ground, settling at the top.
        const float left = (1.0f - p) * (1.0f - p);
        pose.position.y = -motion.depth * left;
        pose.rotation = AboutAxis(motion.tilt * left, kRight);
        break;
    }
    case MotionKind::Bob: {
        // Uses `seconds`, not `p`, because the roll spans two bobs and would be cut off at each
        // cycle. At rate 1, 0.5 s gives a phase of pi and the full `amplitude`; 1 s is back at
        // rest height.
        const float phase = glm::two_pi<float>() * motion.rate * seconds;
        // Starts at the rest height, so entering the state does not jump.
        pose.position.y = motion.amplitude * 0.5f * (1.0f - std::cos(phase));
        // One roll per two bobs: a step to each side.
        pose.rotation =
            AboutAxis(motion.lean, kRight) * AboutAxis(motion.sway * std::sin(0.5f * phase), kForward);
        break;
    }
    case MotionKind::Lunge: {
        // Zero at both ends and 1 at p = 0.5, so the lunge starts and finishes at rest.
        const float out = std::sin(glm::pi<float>() * p);
        pose.position.z = motion.distance * out;
        pose.rotation = AboutAxis(motion.pitch * out, kRight);
        break;
    }
    case MotionKind::Sink:
        pose.position.y = -motion.depth;
        break;
    case MotionKind::Fall: {
        // Gathers speed as it goes over.
        const float fallen = p * p;
        const float length = glm::length(motion.axis);
        // Normalised because angleAxis needs a unit axis; a zero axis falls back to `kRight`
        // instead of dividing by zero.
        const glm::vec3 axis = length > 0.0f ? motion.axis / length : kRight;
        pose.rotation = AboutAxis(motion.angle * fallen, axis);
        pose.position.y = -motion.drop * fallen;
        break;
    }
    }
    return pose;
}

MotionPose BlendPoses(const MotionPose& from, const MotionPose& to, float weight) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    return {from.position + (to.position - from.position) * w, glm::slerp(from.rotation, to.rotation, w)};
}

} // namespace Quillon
