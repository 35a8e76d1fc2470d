#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace Quillon {

// The canned movements an animator state can play on its target (no skinned clips yet).
enum class MotionKind {
    None,  // the rest pose
    Rise,  // from `depth` below the rest position up to it over one cycle, leaning `tilt` at first
    Bob,   // a vertical sine bob of `amplitude` at `rate` cycles per second, rolling `sway`, leaning `lean`
    Lunge, // forward by `distance` and back over one cycle, pitching `pitch` at the peak
    Sink,  // held `depth` below the rest position
    Fall,  // rotating `angle` degrees about `axis` (local) over one cycle, dropping `drop`
};

// "none", "rise", "bob", "lunge", "sink", "fall"
const char* ToString(MotionKind kind);
// False when `name` is not a motion kind.
bool ParseMotionKind(std::string_view name, MotionKind& kind);

// A motion and its parameters, read from the controller (metres, degrees, cycles per second).
struct ProceduralMotion {
    MotionKind kind = MotionKind::None;
    float depth = 0.0f;
    float tilt = 0.0f;
    float rate = 0.0f;
    float amplitude = 0.0f;
    float sway = 0.0f;
    float lean = 0.0f;
    float distance = 0.0f;
    float pitch = 0.0f;
    float angle = 90.0f;
    glm::vec3 axis{1.0f, 0.0f, 0.0f};
    float drop = 0.0f;
};

// An offset from the target's rest pose: added to its local position, applied after its local rotation.
struct MotionPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

// The pose `seconds` into the state, `progress` (0..1) through the current cycle.
MotionPose EvaluateMotion(const ProceduralMotion& motion, float seconds, float progress);

// The pose `weight` (0..1) of the way from `from` to `to`.
MotionPose BlendPoses(const MotionPose& from, const MotionPose& to, float weight);

} // namespace Quillon
